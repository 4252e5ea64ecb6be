#include "platform/text/TextEffects.hpp"

#include "base/Numbers.hpp"
#include "platform/display/Canvas.hpp"

#include <cairo.h>

#include <memory>

namespace boxcar {

namespace {

constexpr double OUTLINE_STRENGTH = 8;
/// The share of a glow's reach that is solid at outline strength.
constexpr double OUTLINE_SHARE = 0.7;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

double blurReach(const TextFilter& filter) {
    return filter.blur / 2 * filter.quality;
}

cairo_operator_t operatorOf(const TextFilter& filter) {
    if (filter.isInner)
        return filter.isKnockout ? CAIRO_OPERATOR_IN : CAIRO_OPERATOR_ATOP;
    return filter.isKnockout ? CAIRO_OPERATOR_OUT : CAIRO_OPERATOR_DEST_OVER;
}

/// A box blur along one row or column.
void blurLine(std::uint8_t* line, std::ptrdiff_t stride, int length, int radius) {
    std::vector<int> sums(length + 1);
    for (int index = 0; index < length; ++index)
        sums[index + 1] = sums[index] + line[index * stride];
    for (int index = 0; index < length; ++index)
        line[index * stride] =
            (sums[std::min(index + radius + 1, length)] - sums[std::max(index - radius, 0)]) / (2 * radius + 1);
}

Surface softMask(cairo_surface_t* picture, const TextFilter& filter, double pixelsPerUnit) {
    const int width = cairo_image_surface_get_width(picture);
    const int height = cairo_image_surface_get_height(picture);
    Surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height), cairo_surface_destroy);

    const double distance = filter.distance * pixelsPerUnit;
    const double angle = toRadians(filter.angleDegrees);
    cairo_t* copy = cairo_create(mask.get());
    cairo_set_source_surface(copy, picture, distance * std::cos(angle), distance * std::sin(angle));
    cairo_paint(copy);
    cairo_destroy(copy);
    cairo_surface_flush(mask.get());

    std::uint8_t* alpha = cairo_image_surface_get_data(mask.get());
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(mask.get());
    const int radius = toInt(roundHalfUp(filter.blur / 2 * pixelsPerUnit));
    for (int pass = 0; pass < filter.quality && radius > 0; ++pass) {
        for (int y = 0; y < height; ++y)
            blurLine(alpha + y * stride, 1, width, radius);
        for (int x = 0; x < width; ++x)
            blurLine(alpha + x, stride, height, radius);
    }
    for (auto* pixel = alpha; pixel != alpha + stride * height; ++pixel)
        *pixel = static_cast<std::uint8_t>(std::min(255.0, (filter.isInner ? 255 - *pixel : *pixel) * filter.strength));
    cairo_surface_mark_dirty(mask.get());
    return mask;
}

} // namespace

double reachOf(const TextFilter& filter) {
    return filter.isInner ? 0 : blurReach(filter) + std::abs(filter.distance) + 1;
}

void applyFilter(Canvas& canvas, const TextFilter& filter, double pixelsPerUnit) {
    cairo_t* cairo = canvas.cairo();
    cairo_save(cairo);
    cairo_set_operator(cairo, operatorOf(filter));
    canvas.setColor(filter.color, filter.alpha);

    if (filter.strength >= OUTLINE_STRENGTH && !filter.isInner && filter.distance == 0) {
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cairo, 2 * OUTLINE_SHARE * blurReach(filter));
        cairo_stroke_preserve(cairo);
    } else {
        const Surface mask = softMask(cairo_get_target(cairo), filter, pixelsPerUnit);
        cairo_identity_matrix(cairo);
        cairo_mask_surface(cairo, mask.get(), 0, 0);
    }
    cairo_restore(cairo);
}

} // namespace boxcar
