#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/text/TextLayout.hpp"

namespace boxcar {

class TexturePage;

/// A text or label. It is as large as its text until it is given a width or a height: then the text is aligned in
/// that box. It is rasterised at the density it is shown at, and never cropped.
class TextField : public DisplayObject {
public:
    TextField(std::string text, TextFormat format);

    void dispose() override;

    const std::string& text() const { return _text; }
    virtual void setText(std::string text);

    const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format);
    virtual void setColor(Color color);
    void setFontSize(double size);
    void setHAlign(HAlign align);
    void setVAlign(VAlign align) { change(_vAlign, align); }
    /// Breaks lines at the width that the field was given.
    void setWordWrap(bool wraps);
    /// Draws the text in a smaller size when it would not fit the box.
    void setAutoScale(bool shrinks);

    /// These size the box, before any scale.
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// Puts the field in `area`, with its text halfway down and as much smaller as it takes to stay inside.
    void fitInto(const Rect& area);
    /// Makes the field as large as its text again.
    void clearBox();

    /// What the text takes up, wrapped and shrunk as it is shown.
    Size textSize() const { return layout().size(); }
    /// Where the text lies in the field's own space.
    Rect textBounds() const;
    int lineCount() const { return layout().lineCount(); }
    /// The text as it is laid out now.
    const TextLayout& layout() const;

    Rect boundsUnder(const Matrix& transform) const override;
    void render(Painter& painter) override;

private:
    template <class T>
    void changeLayout(T& field, const std::type_identity_t<T>& value);

    Size boxSize() const;
    bool needsRaster(Point density);
    void rasterise(Point density);

    std::string _text;
    TextFormat _format;
    VAlign _vAlign = VAlign::TOP;
    std::optional<double> _boxWidth;
    std::optional<double> _boxHeight;
    bool _wraps = false;
    bool _shrinks = false;

    mutable std::optional<TextLayout> _layout;
    Ptr<TexturePage> _page;
    Rect _pageArea;
    Point _pageDensity;
    Point _lastDensity;
};

} // namespace boxcar
