/*
 * Draws plain and textured rectangles. An image takes its size from its texture, so assigning a
 * texture overwrites whatever size was set before.
 */
#include "platform/display/Image.hpp"

#include "platform/display/Painter.hpp"

namespace boxcar {

void Quad::render(Painter& painter) {
    painter.fillRect(Rect::of(_size), _color);
}

Image::Image(Ptr<Texture> texture) : Quad(0, 0) {
    setTexture(std::move(texture));
}

void Image::setTexture(Ptr<Texture> texture) {
    // Comes first, so that a null texture throws before the image has changed.
    _size = require(texture).size();
    change(_texture, texture);
}

void Image::render(Painter& painter) {
    _texture->draw(painter, Rect::of(_texture->size()), Rect::of(_size), color());
}

} // namespace boxcar
