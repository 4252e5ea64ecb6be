#pragma once

#include "platform/controls/Button.hpp"

namespace boxcar {

/// A button made of a picture with a text over it.
class ImageButton : public Button {
public:
    /// The text's pivot is put on the middle of the picture.
    ImageButton(Ptr<DisplayObject> image, Ptr<TextField> textField);

    /// The picture's width, even under a wider text.
    double width() const override { return _image->width(); }

    const std::string& text() const;
    /// Centres the new text on the picture.
    void setText(std::string text);
    void setTextColor(Color color);
    double fontSize() const;
    void setFontSize(double size);

private:
    Ptr<DisplayObject> _image;
    Ptr<TextField> _textField;
};

} // namespace boxcar
