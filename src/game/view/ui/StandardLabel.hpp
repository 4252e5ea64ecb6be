#pragma once

#include "platform/text/TextField.hpp"

namespace boxcar {

/// How a `StandardLabel` looks. Only its size, colour and font have no usual value.
struct LabelLook {
    static constexpr double NO_LIMIT = -1;

    double size = 0;
    Color color = 0;
    std::string_view font;
    HAlign align = HAlign::CENTER;
    double leading = 0;
    std::vector<TextFilter> filters;
    /// The width to fit the text into, by lowering its size.
    double width = NO_LIMIT;
    /// Only matters to a `MultilineLabel`.
    double height = NO_LIMIT;
    bool isHTML = false;
};

/// A bold one-line label. Given a width, it lowers its font size until the text fits, and keeps the vertical centre
/// that it would have had: the difference is added to every y that is set afterwards.
class StandardLabel : public TextField {
public:
    static constexpr double NO_LIMIT = LabelLook::NO_LIMIT;
    /// A text that does not fit in this size overflows.
    static constexpr double MIN_FONT_SIZE = 6;

    StandardLabel(std::string text, LabelLook look);

    void setY(double y) override { TextField::setY(y + _yOffset); }

    Size measureText() const { return textSize(); }
    /// What the text took up after it was fitted to a width, or to a height; otherwise 0.
    int textWidth() const { return _textWidth; }
    int textHeight() const { return _textHeight; }
    /// How many sizes the last fit laid the text out at.
    int fitLayouts() const { return _fitLayouts; }

    void setColor(Color color) override;
    /// Fits the new text, starting again from the requested size. Set y again afterwards.
    void updateText(std::string text);

protected:
    void onCreate() override { fit(); }

    virtual void fit();
    void shrinkWhile(const std::function<bool()>& isTooLarge);

    const double _labelWidth;
    const double _labelHeight;
    double _yOffset = 0;
    int _textHeight = 0;

private:
    const double _requestedSize;
    int _textWidth = 0;
    int _fitLayouts = 0;
};

} // namespace boxcar
