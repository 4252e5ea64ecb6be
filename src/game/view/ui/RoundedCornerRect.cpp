/*
 * Draws the shape into a texture whose sides are cut to whole units, and shows it as an image
 * child.
 */
#include "game/view/ui/RoundedCornerRect.hpp"

#include "platform/display/Canvas.hpp"
#include "platform/display/Image.hpp"

namespace boxcar {

RoundedCornerRect::RoundedCornerRect(double width, double height, double round, Color color, double alpha) {
    const Size size{std::trunc(width), std::trunc(height)};
    // The shorter side caps the diameter: a bar of 100 by 10 with a round of 16 gets a radius of
    // 5.
    const double radius = std::min({round, size.width, size.height}) / 2;
    add<Image>(Texture::fromDrawing(
        size, [=](Canvas& canvas) { canvas.fillRoundedRect(Rect::of(size), radius, color, alpha); }));
}

} // namespace boxcar
