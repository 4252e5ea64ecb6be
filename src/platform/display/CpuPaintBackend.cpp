#include "platform/display/CpuPaintBackend.hpp"

#include "platform/display/AtlasDecoder.hpp"

#include <SDL.h>
#include <pixman.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace boxcar {

namespace {

using Image = pixman_image_t;

/// Premultiplied, in the byte order of the window's framebuffer (BGRA), so that pixman's fast paths take both.
constexpr pixman_format_code_t PAGE_FORMAT = PIXMAN_a8r8g8b8;

/// RGBA and BGRA into each other.
void swapRedAndBlue(std::uint8_t* pixels, std::size_t count) {
    auto* words = reinterpret_cast<std::uint32_t*>(pixels);
    for (std::size_t index = 0; index < count; ++index) {
        const std::uint32_t word = words[index];
        words[index] = (word & 0xFF00FF00) | (word >> 16 & 0xFF) | (word & 0xFF) << 16;
    }
}

struct CpuStore final : PaintBackend::Store {
    ~CpuStore() override { pixman_image_unref(image); }

    Image* image = nullptr;
    /// Where the pixels lie, unless pixman keeps them itself.
    std::optional<PagePixels> adopted;
};

CpuStore& storeOf(PaintBackend::Store& store) {
    return static_cast<CpuStore&>(store);
}

pixman_color_t colorOf(std::uint32_t argb) {
    const auto channel = [&](int shift) { return static_cast<std::uint16_t>((argb >> shift & 0xFF) * 0x101); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

struct Solid {
    explicit Solid(pixman_color_t color) : image(pixman_image_create_solid_fill(&color)) {}
    Solid(const Solid&) = delete;
    ~Solid() { pixman_image_unref(image); }
    Image* image;
};

/// Where a quad lies, as its two triangles cover pixels: rows of pixels whose centres lie within.
class Coverage {
public:
    explicit Coverage(const PaintBackend::Vertex* corners)
        : _origin{corners[0].x, corners[0].y}, _across{corners[1].x - _origin.x, corners[1].y - _origin.y},
          _down{corners[2].x - _origin.x, corners[2].y - _origin.y} {}

    bool isFlat() const { return _across.x * _down.y - _across.y * _down.x == 0; }
    bool isUpright() const { return _across.y == 0 && _down.x == 0; }

    PaintBackend::Box box() const {
        const auto [left, right] =
            std::minmax({_origin.x, _origin.x + _across.x, _origin.x + _down.x, _origin.x + _across.x + _down.x});
        const auto [top, bottom] =
            std::minmax({_origin.y, _origin.y + _across.y, _origin.y + _down.y, _origin.y + _across.y + _down.y});
        return between(left, top, right, bottom);
    }

    /// The pixels of one row, for a turned or sheared quad.
    PaintBackend::Box row(int y) const {
        // Where the row's centre line meets the quad, as fractions of its two sides.
        const double det = _across.x * _down.y - _across.y * _down.x;
        const double centre = y + 0.5 - _origin.y;
        double left = -1e9;
        double right = 1e9;
        // side(x) = (a x + b) / det lies within [0, 1).
        const auto within = [&](double a, double b) {
            if (a == 0) {
                const double value = b / det;
                if (value < 0 || value >= 1)
                    right = left;
                return;
            }
            double from = (0 - b / det) * det / a;
            double to = (1 - b / det) * det / a;
            if (from > to)
                std::swap(from, to);
            left = std::max(left, from);
            right = std::min(right, to);
        };
        within(_down.y, -_down.x * centre);
        within(-_across.y, _across.x * centre);
        if (right <= left)
            return {};
        return between(left + _origin.x, y, right + _origin.x, y + 1.0);
    }

private:
    static PaintBackend::Box between(double left, double top, double right, double bottom) {
        const auto first = [](double edge) { return static_cast<int>(std::ceil(edge - 0.5)); };
        return {first(left), first(top), first(right) - first(left), first(bottom) - first(top)};
    }

    Point _origin;
    Point _across;
    Point _down;
};

/// From the target's pixels to the page's texels, as the quad's corners and their places in the page give.
std::optional<pixman_transform_t> texelsOf(const PaintBackend::Vertex* corners, Image* page) {
    const double width = pixman_image_get_width(page);
    const double height = pixman_image_get_height(page);
    const auto& [x0, y0, u0, v0, c0] = corners[0];
    const auto& [x1, y1, u1, v1, c1] = corners[1];
    const auto& [x2, y2, u2, v2, c2] = corners[2];
    const double ax = x1 - x0, ay = y1 - y0, dx = x2 - x0, dy = y2 - y0;
    const double det = ax * dy - ay * dx;
    if (det == 0)
        return std::nullopt;
    const double su = (u1 - u0) * width, sv = (v1 - v0) * height;
    const double tu = (u2 - u0) * width, tv = (v2 - v0) * height;
    // The texel edges over the inverse of the pixel edges.
    const double m00 = (su * dy - tu * ay) / det, m01 = (tu * ax - su * dx) / det;
    const double m10 = (sv * dy - tv * ay) / det, m11 = (tv * ax - sv * dx) / det;
    const double ox = u0 * width - m00 * x0 - m01 * y0;
    const double oy = v0 * height - m10 * x0 - m11 * y0;
    pixman_transform_t transform;
    pixman_transform_init_identity(&transform);
    transform.matrix[0][0] = pixman_double_to_fixed(m00);
    transform.matrix[0][1] = pixman_double_to_fixed(m01);
    transform.matrix[0][2] = pixman_double_to_fixed(ox);
    transform.matrix[1][0] = pixman_double_to_fixed(m10);
    transform.matrix[1][1] = pixman_double_to_fixed(m11);
    transform.matrix[1][2] = pixman_double_to_fixed(oy);
    return transform;
}

} // namespace

CpuPaintBackend::~CpuPaintBackend() {
    if (_windowImage)
        pixman_image_unref(_windowImage);
}

std::unique_ptr<PaintBackend::Store> CpuPaintBackend::makeStore(int width, int height, bool /*isTarget*/) {
    auto store = std::make_unique<CpuStore>();
    store->image = pixman_image_create_bits(PAGE_FORMAT, width, height, nullptr, width * 4);
    if (!store->image)
        throw std::runtime_error("Cannot make a page of " + std::to_string(width) + "x" + std::to_string(height));
    pixman_image_set_filter(store->image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // As the GPU clamps its textures to their edges.
    pixman_image_set_repeat(store->image, PIXMAN_REPEAT_PAD);
    return store;
}

void CpuPaintBackend::write(Store& store, int top, int rows, std::span<const std::uint8_t> pixels) {
    Image* const image = storeOf(store).image;
    const int width = pixman_image_get_width(image);
    auto* const first = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(image)) + std::size_t{4} * width * top;
    const std::size_t count = std::size_t{1} * width * rows;
    std::memcpy(first, pixels.data(), 4 * count);
    swapRedAndBlue(first, count);
}

std::unique_ptr<PaintBackend::Store> CpuPaintBackend::adopt(PagePixels pixels) {
    swapRedAndBlue(pixels.bytes().data(), pixels.bytes().size() / 4);
    auto store = std::make_unique<CpuStore>();
    store->image =
        pixman_image_create_bits(PAGE_FORMAT, pixels.width(), pixels.height(),
                                 reinterpret_cast<std::uint32_t*>(pixels.bytes().data()), pixels.width() * 4);
    store->adopted = std::move(pixels);
    pixman_image_set_filter(store->image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(store->image, PIXMAN_REPEAT_PAD);
    return store;
}

CpuPaintBackend::Image* CpuPaintBackend::windowImage() {
    SDL_Surface* const surface = SDL_GetWindowSurface(_window);
    if (!surface)
        throw std::runtime_error(std::string("Cannot draw into the window: ") + SDL_GetError());
    if (_windowImage && _windowPixels == surface->pixels && pixman_image_get_width(_windowImage) == surface->w &&
        pixman_image_get_height(_windowImage) == surface->h)
        return _windowImage;
    if (_windowImage)
        pixman_image_unref(_windowImage);
    const std::uint32_t format = surface->format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888)
        throw std::runtime_error(std::string("Cannot draw into a window of ") + SDL_GetPixelFormatName(format));
    _windowImage =
        pixman_image_create_bits(format == SDL_PIXELFORMAT_RGB888 ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, surface->w,
                                 surface->h, static_cast<std::uint32_t*>(surface->pixels), surface->pitch);
    _windowPixels = surface->pixels;
    return _windowImage;
}

void CpuPaintBackend::setTarget(Store* target) {
    _isWindow = !target;
    _target = target ? storeOf(*target).image : windowImage();
}

Size CpuPaintBackend::targetSize() const {
    return {1.0 * pixman_image_get_width(_target), 1.0 * pixman_image_get_height(_target)};
}

void CpuPaintBackend::fill(std::uint32_t argb, const std::optional<Box>& box) {
    const pixman_color_t color = colorOf(argb);
    const Size size = targetSize();
    const Box all{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
    const Box within = box ? box->intersected(all) : all;
    if (within.isEmpty())
        return;
    const pixman_box32_t pixels{within.x, within.y, within.x + within.width, within.y + within.height};
    pixman_image_fill_boxes(PIXMAN_OP_SRC, _target, &color, 1, &pixels);
}

void CpuPaintBackend::drawQuads(std::span<const Vertex> corners, Store* page, const std::optional<Box>& clip,
                                Blend blend) {
    const Size size = targetSize();
    const Box all{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
    const Box bounds = clip ? clip->intersected(all) : all;
    if (bounds.isEmpty())
        return;
    Image* const pageImage = page ? storeOf(*page).image : nullptr;
    for (std::size_t quad = 0; quad + 6 <= corners.size(); quad += 6)
        drawQuad(&corners[quad], pageImage, bounds, blend);
}

void CpuPaintBackend::drawQuad(const Vertex* corners, Image* page, const Box& bounds, Blend blend) {
    const Coverage coverage(corners);
    if (coverage.isFlat())
        return;
    const Box box = coverage.box().intersected(bounds);
    if (box.isEmpty())
        return;
    const auto [red, green, blue, alpha] = corners[0].color;
    if (alpha == 0 && blend == Blend::OVER && (!page || (red | green | blue) == 0))
        return;

    std::optional<Solid> colour;
    Image* source = page;
    if (page) {
        const auto transform = texelsOf(corners, page);
        if (!transform)
            return;
        pixman_image_set_transform(page, &*transform);
    } else {
        colour.emplace(colorOf(std::uint32_t{alpha} << 24 | red << 16 | green << 8 | blue));
        source = colour->image;
    }
    // A tint multiplies each channel on its own, while what lies beneath fades by the alpha alone: two steps then.
    const bool isTinted = page && blend == Blend::OVER && (red != alpha || green != alpha || blue != alpha);
    std::optional<Solid> fade;
    if (page && alpha != 255)
        fade.emplace(pixman_color_t{0, 0, 0, static_cast<std::uint16_t>(alpha * 0x101)});
    std::optional<Solid> tint;
    if (isTinted) {
        tint.emplace(colorOf(std::uint32_t{alpha} << 24 | red << 16 | green << 8 | blue));
        pixman_image_set_component_alpha(tint->image, 1);
    }

    const auto composite = [&](const Box& pixels) {
        const Box part = pixels.intersected(box);
        if (part.isEmpty())
            return;
        Image* const mask = fade ? fade->image : nullptr;
        if (isTinted) {
            pixman_image_composite32(PIXMAN_OP_OUT_REVERSE, source, mask, _target, part.x, part.y, 0, 0, part.x, part.y,
                                     part.width, part.height);
            pixman_image_composite32(PIXMAN_OP_ADD, source, tint->image, _target, part.x, part.y, 0, 0, part.x, part.y,
                                     part.width, part.height);
            return;
        }
        const pixman_op_t op = blend == Blend::OVER ? PIXMAN_OP_OVER : PIXMAN_OP_IN_REVERSE;
        pixman_image_composite32(op, source, mask, _target, part.x, part.y, 0, 0, part.x, part.y, part.width,
                                 part.height);
    };
    if (coverage.isUpright())
        return composite(box);
    for (int y = box.y; y < box.y + box.height; ++y)
        composite(coverage.row(y));
}

Bitmap CpuPaintBackend::readTarget() {
    const int width = pixman_image_get_width(_target);
    const int height = pixman_image_get_height(_target);
    const int stride = pixman_image_get_stride(_target);
    const auto* const data = reinterpret_cast<const std::uint8_t*>(pixman_image_get_data(_target));
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    for (int row = 0; row < height; ++row)
        std::memcpy(&bitmap.pixels[std::size_t{4} * width * row], data + std::size_t{1} * stride * row,
                    std::size_t{4} * width);
    swapRedAndBlue(bitmap.pixels.data(), std::size_t{1} * width * height);
    if (pixman_image_get_format(_target) == PIXMAN_x8r8g8b8)
        for (std::size_t at = 3; at < bitmap.pixels.size(); at += 4)
            bitmap.pixels[at] = 255;
    return bitmap;
}

} // namespace boxcar
