/*
 * Puts a picture and a text into one sprite and uses that as the button's icon, so the two move
 * together. The text hangs by its pivot on the picture's middle.
 */
#include "game/view/ui/ImageButton.hpp"

#include "platform/text/TextField.hpp"

namespace boxcar {

ImageButton::ImageButton(Ptr<DisplayObject> image, Ptr<TextField> textField)
    : _image(std::move(image)), _textField(std::move(textField)) {
    const auto icon = create<Sprite>();
    icon->addChild(_image);
    icon->addChild(_textField)->setPosition(toInt(_image->width() / 2), toInt(_image->height() / 2));
    setDefaultIcon(icon);
}

const std::string& ImageButton::text() const {
    return _textField->text();
}

void ImageButton::setText(std::string text) {
    _textField->setText(std::move(text));
    // The new text may have another width. On a picture 100 wide, a text 60 wide gets its pivot at
    // 30 and stands at 50, so it covers 20 to 80.
    _textField->setPivotX(toInt(_textField->localBounds().width / 2));
    _textField->setX(toInt(_image->width() / 2));
}

void ImageButton::setTextColor(Color color) {
    _textField->setColor(color);
}

double ImageButton::fontSize() const {
    return _textField->format().size;
}

void ImageButton::setFontSize(double size) {
    _textField->setFontSize(size);
}

} // namespace boxcar
