#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"

namespace boxcar {

/// An image whose middle stretches while its edges keep their size. It starts at the texture's size; setting the
/// width or height resizes it, before any scale.
class Scale9Image : public DisplayObject {
public:
    /// `grid` is the middle. Throws without a texture.
    Scale9Image(Ptr<Texture> texture, const Rect& grid);

    const Ptr<Texture>& texture() const { return _texture; }

    double width() const override { return _size.width * std::abs(scaleX()); }
    double height() const override { return _size.height * std::abs(scaleY()); }
    void setWidth(double width) override { change(_size.width, width); }
    void setHeight(double height) override { change(_size.height, height); }

    Rect boundsUnder(const Matrix& transform) const override { return transform.apply(Rect::of(_size)); }
    void render(Painter& painter) override;

private:
    Ptr<Texture> _texture;
    Rect _grid;
    Size _size;
};

/// A horizontal three-slice image: the first `first` units are fixed, the next `middle` stretch, the rest is fixed.
class Scale3Image : public Scale9Image {
public:
    Scale3Image(const Ptr<Texture>& texture, double first, double middle)
        : Scale9Image(texture, {first, 0, middle, require(texture).height()}) {}
};

} // namespace boxcar
