/*
 * Paints glyphs and filters through alpha-only masks as large as the canvas's target, or a whole
 * multiple as wide, which let the canvas's current colour through. A filter takes its shape from
 * what the target already holds, so the order in which filters and letters are drawn changes the
 * result. A strong outer glow without an offset is stroked along the canvas's path instead of
 * blurred, so that path must still be the letters' outline when the filter is applied.
 */
#include "platform/text/TextEffects.hpp"

#include "base/Numbers.hpp"
#include "platform/display/Canvas.hpp"

#include <cairo.h>

#include <memory>
#include <numeric>

namespace boxcar {

namespace {

// From this strength on, softMask turns a blurred alpha of 32 or more into 255 (32 × 8 = 256,
// capped), so a glow is an almost solid band and a round stroke can stand in for it.
constexpr double OUTLINE_STRENGTH = 8;
/// The share of a glow's reach that is solid at outline strength.
constexpr double OUTLINE_SHARE = 0.7;

/// Cached glyphs land on whole pixels, which spaces letters unevenly unless the pixels are this much narrower.
constexpr int SUBPIXELS = 3;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Each of the `quality` passes spreads the shape by half the blur: a blur of 4 in 3 passes reaches
// 6 units.
double blurReach(const TextFilter& filter) {
    return filter.blur / 2 * filter.quality;
}

// An inner filter paints only where the canvas has letters, an outer one beneath them. Knockout
// drops the letters themselves and leaves just the filter's paint, inside their shape (IN) or
// outside it (OUT).
cairo_operator_t operatorOf(const TextFilter& filter) {
    if (filter.isInner)
        return filter.isKnockout ? CAIRO_OPERATOR_IN : CAIRO_OPERATOR_ATOP;
    return filter.isKnockout ? CAIRO_OPERATOR_OUT : CAIRO_OPERATOR_DEST_OVER;
}

/// A box blur along one row or column.
void blurLine(std::uint8_t* line, std::ptrdiff_t stride, int length, int radius) {
    // Running sums give each window's total by one subtraction, whatever the radius, and let the
    // line be overwritten in place. Past the ends counts as empty, as the divisor stays whole:
    // with radius 1, 0 0 255 0 0 becomes 0 85 85 85 0.
    std::vector<int> sums(length + 1);
    for (int index = 0; index < length; ++index)
        sums[index + 1] = sums[index] + line[index * stride];
    for (int index = 0; index < length; ++index)
        line[index * stride] =
            (sums[std::min(index + radius + 1, length)] - sums[std::max(index - radius, 0)]) / (2 * radius + 1);
}

Surface blankMask(cairo_surface_t* picture, int stretch = 1) {
    return {cairo_image_surface_create(CAIRO_FORMAT_A8, stretch * cairo_image_surface_get_width(picture),
                                       cairo_image_surface_get_height(picture)),
            cairo_surface_destroy};
}

void paintThrough(cairo_t* cairo, const Surface& mask) {
    // A mask pixel must fall on the same target pixel, so the canvas's own scale is set aside
    // while painting.
    cairo_save(cairo);
    cairo_identity_matrix(cairo);
    cairo_mask_surface(cairo, mask.get(), 0, 0);
    cairo_restore(cairo);
}

Surface softMask(cairo_surface_t* picture, const TextFilter& filter, double pixelsPerUnit) {
    const int width = cairo_image_surface_get_width(picture);
    const int height = cairo_image_surface_get_height(picture);
    Surface mask = blankMask(picture);

    const double distance = filter.distance * pixelsPerUnit;
    const double angle = toRadians(filter.angleDegrees);
    cairo_t* copy = cairo_create(mask.get());
    // Only the alpha survives in the mask. The offset is in pixels with y downwards, so an angle
    // of 90 degrees moves the shape down.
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
    // An inner filter grows from the outside of the letters, hence the inverted alpha. Strength
    // multiplies and is capped: at strength 2, 100 becomes 200 and 200 becomes 255.
    for (auto* pixel = alpha; pixel != alpha + stride * height; ++pixel)
        *pixel = static_cast<std::uint8_t>(std::min(255.0, (filter.isInner ? 255 - *pixel : *pixel) * filter.strength));
    cairo_surface_mark_dirty(mask.get());
    return mask;
}

/// Averages each run of subpixels into one pixel, at the left of the mask.
void joinSubpixels(cairo_surface_t* mask) {
    cairo_surface_flush(mask);
    const int width = cairo_image_surface_get_width(mask) / SUBPIXELS;
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < cairo_image_surface_get_height(mask); ++y) {
        std::uint8_t* const row = cairo_image_surface_get_data(mask) + y * stride;
        // Joining in place works because pixel x is written only after its run, which starts at
        // 3x, has been read. What stays in the right two thirds lies beyond the target's edge when
        // the mask is painted.
        const std::uint8_t* run = row;
        for (int x = 0; x < width; ++x, run += SUBPIXELS)
            row[x] = std::accumulate(run, run + SUBPIXELS, 0U) / SUBPIXELS;
    }
    cairo_surface_mark_dirty(mask);
}

} // namespace

void stampGlyphs(Canvas& canvas, const std::function<void(cairo_t*)>& show) {
    cairo_t* cairo = canvas.cairo();
    const Surface mask = blankMask(cairo_get_target(cairo), SUBPIXELS);
    cairo_matrix_t toPixels;
    cairo_get_matrix(cairo, &toPixels);
    cairo_t* stretched = cairo_create(mask.get());
    // The stretch comes before the canvas's matrix so that it acts last, on pixels: a glyph at
    // 10.4 goes to 31.2, lands on 31 and so ends up at about 10.33 instead of 10.
    cairo_scale(stretched, SUBPIXELS, 1);
    cairo_transform(stretched, &toPixels);
    show(stretched);
    cairo_destroy(stretched);
    joinSubpixels(mask.get());
    paintThrough(cairo, mask);
}

double reachOf(const TextFilter& filter) {
    // An inner filter stays within the letters. The distance may be negative, so its size counts:
    // 6 units of blur and a distance of -2 need 9.
    return filter.isInner ? 0 : blurReach(filter) + std::abs(filter.distance) + 1;
}

void applyFilter(Canvas& canvas, const TextFilter& filter, double pixelsPerUnit) {
    cairo_t* cairo = canvas.cairo();
    cairo_save(cairo);
    cairo_set_operator(cairo, operatorOf(filter));
    canvas.setColor(filter.color, filter.alpha);

    if (filter.strength >= OUTLINE_STRENGTH && !filter.isInner && filter.distance == 0) {
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        // A stroke is centred on the path, so half its width lies outside the letters: a reach of
        // 6 gives a width of 8.4 and an outline of 4.2. The inner half is hidden beneath the
        // letters or cut out by the operator.
        cairo_set_line_width(cairo, 2 * OUTLINE_SHARE * blurReach(filter));
        cairo_stroke_preserve(cairo);
    } else {
        paintThrough(cairo, softMask(cairo_get_target(cairo), filter, pixelsPerUnit));
    }
    cairo_restore(cairo);
}

} // namespace boxcar
