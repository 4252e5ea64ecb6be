/*
 * Draws vector shapes with cairo in the drawing's own units and hands the result over as a
 * `Bitmap`. The constructor sets the scale and offset once, and all later drawing goes through
 * them. Each shape builds its path, sets its colour and paints, which also empties the path for
 * the next one.
 */
#include "platform/display/Canvas.hpp"

#include "base/Numbers.hpp"

#include <cairo.h>

namespace boxcar {

namespace {

constexpr int MAX_SIDE = 8192;

int wholePixels(double length) {
    // The small slack keeps rounding errors from adding a pixel: 100.0000001 gives 100, not 101.
    // An empty length still gets one pixel.
    return std::clamp(toInt(std::ceil(length - 1e-6)), 1, MAX_SIDE);
}

} // namespace

Canvas::Canvas(const Rect& area, Point pixelsPerUnit) {
    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, wholePixels(area.width * pixelsPerUnit.x),
                                               wholePixels(area.height * pixelsPerUnit.y));
    _cairo = cairo_create(surface);
    // The context holds its own reference, so the surface now lives until `cairo_destroy`.
    cairo_surface_destroy(surface);
    cairo_scale(_cairo, pixelsPerUnit.x, pixelsPerUnit.y);
    // Cairo applies the latest change to points first: the area's corner moves to the origin, then
    // units become pixels.
    cairo_translate(_cairo, -area.x, -area.y);
}

Canvas::~Canvas() {
    cairo_destroy(_cairo);
}

void Canvas::setColor(Color color, double alpha) {
    cairo_set_source_rgba(_cairo, (color >> 16 & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0, (color & 0xFF) / 255.0,
                          alpha);
}

void Canvas::fillRoundedRect(const Rect& rect, double radius, Color color, double alpha) {
    // Keeps opposite corners from overlapping: a 40 by 10 rectangle with radius 8 gets 5.
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    const Rect centers = rect.inflated(-radius, -radius);
    // Without this, a line would run from any earlier current point to the first arc.
    cairo_new_sub_path(_cairo);
    cairo_arc(_cairo, centers.right(), centers.bottom(), radius, 0, PI / 2);
    cairo_arc(_cairo, centers.x, centers.bottom(), radius, PI / 2, PI);
    cairo_arc(_cairo, centers.x, centers.y, radius, PI, 1.5 * PI);
    cairo_arc(_cairo, centers.right(), centers.y, radius, 1.5 * PI, 2 * PI);
    setColor(color, alpha);
    cairo_fill(_cairo);
}

void Canvas::drawLine(Point from, Point to, double thickness, Color color, double alpha) {
    cairo_move_to(_cairo, from.x, from.y);
    cairo_line_to(_cairo, to.x, to.y);
    cairo_set_line_width(_cairo, thickness);
    setColor(color, alpha);
    cairo_stroke(_cairo);
}

Bitmap Canvas::toBitmap() const {
    auto* surface = cairo_get_target(_cairo);
    cairo_surface_flush(surface);
    Bitmap bitmap{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), {}};
    bitmap.pixels.resize(std::size_t{4} * bitmap.width * bitmap.height);

    const auto* argb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    // Cairo's pixels are premultiplied already and only change order: 0x80402010 becomes the bytes
    // 40 20 10 80. At four bytes a pixel its rows have no padding, so one pointer runs through
    // them all.
    for (auto *out = bitmap.pixels.data(), *end = out + bitmap.pixels.size(); out != end; out += 4, ++argb) {
        out[0] = *argb >> 16;
        out[1] = *argb >> 8;
        out[2] = *argb;
        out[3] = *argb >> 24;
    }
    return bitmap;
}

} // namespace boxcar
