#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"

namespace boxcar {

/// A rectangle of one colour. With alpha 0 it is a touch area.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = 0xFFFFFF) : _size{width, height}, _color(color) {}

    Color color() const { return _color; }
    void setColor(Color color) { change(_color, color); }

    Rect boundsUnder(const Matrix& transform) const override { return transform.apply(Rect::of(_size)); }
    void render(Painter& painter) override;

protected:
    Size _size;

private:
    Color _color;
};

/// Shows a texture, tinted by its colour.
class Image : public Quad {
public:
    /// Throws for null.
    explicit Image(Ptr<Texture> texture);

    const Ptr<Texture>& texture() const { return _texture; }
    /// The image takes the new texture's size.
    void setTexture(Ptr<Texture> texture);

    void render(Painter& painter) override;

private:
    Ptr<Texture> _texture;
};

} // namespace boxcar
