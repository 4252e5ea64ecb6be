/*
 * Renders an SVG through librsvg and cairo into a pixel vector, cuts off its clear border and
 * copies one picture into another. Trimming returns the offset that places the remainder within
 * the full drawing. Pixel access is unchecked, so the loop bounds and clamps must keep it inside
 * the vector.
 */
#include "Picture.hpp"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace boxcar::atlas {

namespace {

/// A clear pixel is kept around the drawing, so that its edge stays smooth when scaled or turned.
constexpr int TRIM_MARGIN = 1;

// A null object is never released, so a failed load can be wrapped first and tested afterwards.
template <typename T, typename Release>
auto own(T* object, Release release) {
    return std::unique_ptr<T, Release>(object, release);
}

[[noreturn]] void fail(const std::filesystem::path& file, const char* reason) {
    throw std::runtime_error(file.string() + ": " + reason);
}

} // namespace

Drawing Picture::render(const std::filesystem::path& file, double density) {
    GError* error = nullptr;
    const auto svg = own(rsvg_handle_new_from_file(file.c_str(), &error), g_object_unref);
    if (!svg)
        fail(file, error->message);

    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &width, &height) || width < 1 || height < 1)
        fail(file, "the svg element needs a width and a height");

    // Rounding up keeps a partly covered last pixel: 33 units at density 1.5 give 50 pixels, while
    // the returned width stays 49.5.
    const Size size{static_cast<int>(std::ceil(width * density)), static_cast<int>(std::ceil(height * density))};
    Picture picture(size);
    auto* bytes = reinterpret_cast<unsigned char*>(picture._pixels.data());
    const auto surface =
        own(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, size.width, size.height, size.width * 4),
            cairo_surface_destroy);
    const auto context = own(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(context.get(), density, density);
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(svg.get(), context.get(), &viewport, &error))
        fail(file, error->message);
    // Cairo borrows the vector's memory, so it must finish with it before the picture moves out.
    cairo_surface_finish(surface.get());
    return {std::move(picture), width * density, height * density};
}

Point Picture::trim() {
    Point first{_size.width, _size.height};
    Point last;
    for (int y = 0; y < _size.height; ++y) {
        for (int x = 0; x < _size.width; ++x) {
            if (at(x, y) == 0)
                continue;
            first = {std::min(first.x, x), std::min(first.y, y)};
            last = {std::max(last.x, x), y};
        }
    }
    // With no visible pixel, `first` still lies beyond `last`. Both become 0,0 and the margin then
    // leaves at most 2 by 2 clear pixels, not an empty picture.
    if (first.x > last.x)
        first = last;

    first = {std::max(first.x - TRIM_MARGIN, 0), std::max(first.y - TRIM_MARGIN, 0)};
    last = {std::min(last.x + TRIM_MARGIN, _size.width - 1), std::min(last.y + TRIM_MARGIN, _size.height - 1)};
    Picture rest({last.x - first.x + 1, last.y - first.y + 1});
    for (int y = 0; y < rest._size.height; ++y)
        std::copy_n(&at(first.x, first.y + y), rest._size.width, &rest.at(0, y));
    *this = std::move(rest);
    return first;
}

// The border lies outside `position`, so the page needs `padding` free pixels on each side. With
// padding 2, columns -2 and -1 repeat column 0.
void Picture::paste(const Picture& source, Point position, int padding) {
    const auto [width, height] = source._size;
    for (int y = -padding; y < height + padding; ++y)
        for (int x = -padding; x < width + padding; ++x)
            at(position.x + x, position.y + y) = source.at(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

} // namespace boxcar::atlas
