#pragma once

#include "game/asset/Theme.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/text/TextFormat.hpp"

namespace boxcar {

class DynamicText;
class UIHelper;

/// A decorative text: a picture seen through the letters, framed by three rings. Set it up, then `draw` it.
class FilledText : public Sprite {
public:
    FilledText(std::string text, double fontSize, Ptr<DisplayObject> fillImage, double qualityScale = 1);

    void setFontSize(double size) { _fontSize = size; }
    /// Only stored: the letters always stand in the middle of their box.
    void setHAlign(HAlign align) { _hAlign = align; }
    HAlign hAlign() const { return _hAlign; }
    /// Sets what `getHeight` answers, without resizing anything.
    void setHeight(double height) override { _actualHeight = toInt(height); }

    /// Only the first call counts.
    void draw();
    int getWidth() const { return _actualWidth; }
    int getHeight() const { return _actualHeight; }

    void dispose() override;

protected:
    void onCreate() override;

    Color _outerRingColor = 0x4F321E;
    Color _innerRingColor = 0xFFF996;
    Color _topRingColor = Theme::BLACK;

private:
    Ptr<DynamicText> createLayer(std::vector<TextFilter> filters = {}) const;
    void addFill(Size size);

    std::string _text;
    double _fontSize;
    Ptr<DisplayObject> _fillImage;
    double _qualityScale;
    HAlign _hAlign = HAlign::LEFT;
    int _actualWidth = 0;
    int _actualHeight = 0;
    Ptr<UIHelper> _UIHelper;
};

} // namespace boxcar
