/*
 * Draws the dashes once into a texture, which the image then shows.
 */
#include "game/view/ui/theme/tutorial/DottedLine.hpp"

#include "game/asset/Theme.hpp"
#include "platform/display/Canvas.hpp"
#include "platform/display/Texture.hpp"

namespace boxcar {
namespace {

constexpr int PITCH = 10;
constexpr double DASH = 5;
constexpr double THICKNESS = 1.5;

Ptr<Texture> drawDashes(int length) {
    // Where the last dash starts. A length of 21 or 25 gives 20 and a texture 25 wide, so that
    // dash is never cut short; 0 gives a texture 5 wide without a dash.
    const int lastDash = std::max(0, length - 1) / PITCH * PITCH;
    return Texture::fromDrawing({lastDash + DASH, THICKNESS}, [length](Canvas& canvas) {
        for (int x = 0; x < length; x += PITCH) {
            const Point start{static_cast<double>(x), THICKNESS / 2};
            canvas.drawLine(start, start + Point{DASH, 0}, THICKNESS, Theme::BASE_COLOR);
        }
    });
}

} // namespace

DottedLine::DottedLine(int length) : Image(drawDashes(length)) {}

} // namespace boxcar
