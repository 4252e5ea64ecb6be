#include "platform/display/CpuPaintBackend.hpp"

#include "platform/display/AtlasDecoder.hpp"
#include "platform/display/BilinearSpan.hpp"
#include "platform/runtime/Window.hpp"

#include <SDL.h>
#include <pixman.h>

#include <array>
#include <atomic>
#include <cmath>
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

/// A new one for each change of a page's pixels, never used before by any page.
std::uint64_t newStamp() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

struct CpuStore final : PaintBackend::Store {
    ~CpuStore() override { pixman_image_unref(image); }

    Image* image = nullptr;
    std::uint64_t stamp = newStamp();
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

/// An image of its own over a page's pixels, for one band: several bands draw from and into one page at once, each with
/// its own transform.
struct PageView {
    explicit PageView(pixman_image_t* page)
        : image(page ? pixman_image_create_bits(pixman_image_get_format(page), pixman_image_get_width(page),
                                                pixman_image_get_height(page), pixman_image_get_data(page),
                                                pixman_image_get_stride(page))
                     : nullptr) {
        if (image) {
            pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
            // As the GPU clamps its textures to their edges.
            pixman_image_set_repeat(image, PIXMAN_REPEAT_PAD);
        }
    }
    PageView(const PageView&) = delete;
    ~PageView() {
        if (image)
            pixman_image_unref(image);
    }
    pixman_image_t* image;
};

struct Solid {
    explicit Solid(pixman_color_t color) : image(pixman_image_create_solid_fill(&color)) {}
    Solid(const Solid&) = delete;
    ~Solid() { pixman_image_unref(image); }
    Image* image;
};

} // namespace

/// Where a quad lies, as its two triangles cover pixels: rows of pixels whose centres lie within. It is worked out from
/// the whole pixel at its first corner, so that a quad moved by whole pixels covers the same pixels, moved.
class CpuPaintBackend::Coverage {
public:
    explicit Coverage(const PaintBackend::Vertex* corners)
        : _base{static_cast<int>(std::floor(corners[0].x)), static_cast<int>(std::floor(corners[0].y))},
          _origin{corners[0].x - _base.x, corners[0].y - _base.y},
          _across{corners[1].x - corners[0].x, corners[1].y - corners[0].y}, _down{corners[2].x - corners[0].x,
                                                                                   corners[2].y - corners[0].y} {}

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
        const double centre = (y - _base.y) + 0.5 - _origin.y;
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
        return between(left + _origin.x, y - _base.y, right + _origin.x, y - _base.y + 1.0);
    }

    /// The whole pixel that it is worked out from.
    int baseX() const { return _base.x; }
    int baseY() const { return _base.y; }
    /// All that tells which pixels it covers, from its base: alike for two quads that cover the same, moved.
    std::array<double, 6> shape() const { return {_origin.x, _origin.y, _across.x, _across.y, _down.x, _down.y}; }

private:
    /// From the base's edges, in the target's pixels.
    PaintBackend::Box between(double left, double top, double right, double bottom) const {
        const auto first = [](double edge) { return static_cast<int>(std::ceil(edge - 0.5)); };
        return {_base.x + first(left), _base.y + first(top), first(right) - first(left), first(bottom) - first(top)};
    }

    struct {
        int x, y;
    } _base;
    Point _origin;
    Point _across;
    Point _down;
};

namespace {

/// From the target's pixels to the page's texels, as the quad's corners and their places in the page give. Worked out
/// from the pixel (`baseX`, `baseY`) and moved from there exactly, so that a quad moved by whole pixels samples its
/// page as before.
std::optional<pixman_transform_t> texelsOf(const PaintBackend::Vertex* corners, Image* page, int baseX, int baseY) {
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
    const double ox = u0 * width - m00 * (x0 - baseX) - m01 * (y0 - baseY);
    const double oy = v0 * height - m10 * (x0 - baseX) - m11 * (y0 - baseY);
    pixman_transform_t transform;
    pixman_transform_init_identity(&transform);
    auto& m = transform.matrix;
    m[0][0] = pixman_double_to_fixed(m00);
    m[0][1] = pixman_double_to_fixed(m01);
    m[1][0] = pixman_double_to_fixed(m10);
    m[1][1] = pixman_double_to_fixed(m11);
    const auto moved = [&](const pixman_fixed_t* row, double origin) {
        return static_cast<pixman_fixed_t>(std::int64_t{pixman_double_to_fixed(origin)} - std::int64_t{row[0]} * baseX -
                                           std::int64_t{row[1]} * baseY);
    };
    m[0][2] = moved(m[0], ox);
    m[1][2] = moved(m[1], oy);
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
    return store;
}

void CpuPaintBackend::write(Store& store, int top, int rows, std::span<const std::uint8_t> pixels) {
    Image* const image = storeOf(store).image;
    storeOf(store).stamp = newStamp();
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
    return store;
}

CpuPaintBackend::Image* CpuPaintBackend::windowImage() {
    if (!_framebuffer)
        throw std::runtime_error("Cannot draw into a window without one");
    const Framebuffer::Pixels pixels = _framebuffer->pixels();
    if (_windowImage && _windowPixels == pixels.data && pixman_image_get_width(_windowImage) == pixels.width &&
        pixman_image_get_height(_windowImage) == pixels.height)
        return _windowImage;
    if (_windowImage)
        pixman_image_unref(_windowImage);
    _windowImage =
        pixman_image_create_bits(pixels.format == Framebuffer::Format::XRGB ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8,
                                 pixels.width, pixels.height, pixels.data, pixels.pitch);
    _windowPixels = pixels.data;
    return _windowImage;
}

void CpuPaintBackend::setTarget(Store* target) {
    finish();
    if (target)
        storeOf(*target).stamp = newStamp();
    _target = target ? storeOf(*target).image : windowImage();
}

Size CpuPaintBackend::targetSize() const {
    return {1.0 * pixman_image_get_width(_target), 1.0 * pixman_image_get_height(_target)};
}

void CpuPaintBackend::fill(std::uint32_t argb, const std::optional<Box>& box) {
    const Size size = targetSize();
    const Box all{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
    const Box within = box ? box->intersected(all) : all;
    if (within.isEmpty())
        return;
    _commands.push_back({.fill = argb, .box = within});
    _waitingPixels += 1.0 * within.width * within.height;
}

void CpuPaintBackend::copy(Store& from, const Box& box) {
    const Size size = targetSize();
    const Box within = box.intersected({0, 0, static_cast<int>(size.width), static_cast<int>(size.height)});
    if (within.isEmpty())
        return;
    _commands.push_back({.isCopy = true, .box = within, .page = storeOf(from).image});
    _waitingPixels += 1.0 * within.width * within.height;
}

void CpuPaintBackend::drawQuads(std::span<const Vertex> corners, Store* page, const std::optional<Box>& clip,
                                Blend blend) {
    const Size size = targetSize();
    const Box all{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
    const Box bounds = clip ? clip->intersected(all) : all;
    if (bounds.isEmpty())
        return;
    _commands.push_back({.box = bounds,
                         .first = _corners.size(),
                         .count = corners.size(),
                         .page = page ? storeOf(*page).image : nullptr,
                         .pageStamp = page ? storeOf(*page).stamp : 0,
                         .blend = blend});
    _corners.insert(_corners.end(), corners.begin(), corners.end());
    for (std::size_t quad = 0; quad + 6 <= corners.size(); quad += 6)
        if (const Box box = Coverage(&corners[quad]).box().intersected(bounds); !box.isEmpty())
            _waitingPixels += 1.0 * box.width * box.height;
}

void CpuPaintBackend::finish() {
    if (_commands.empty())
        return;
    const Size size = targetSize();
    const int height = static_cast<int>(size.height);
    const int bands = _waitingPixels < LEAST_BANDED_PIXELS
                          ? 1
                          : std::clamp(std::min(Window::usableCores(), MOST_BANDS), 1, std::max(1, height / 16));
    if (bands > 1 && (!_workers || _workers->count() != bands))
        _workers = std::make_unique<BandWorkers>(bands);
    _bands.resize(std::max<std::size_t>(_bands.size(), bands));
    for (int band = 0; band < bands; ++band)
        _bands[band].pixels = {0, height * band / bands, static_cast<int>(size.width),
                               height * (band + 1) / bands - height * band / bands};
    const auto draw = [&](int band) {
        // Of its own, as pixman keeps what it has worked out about an image in it.
        const PageView target(_target);
        _bands[band].target = target.image;
        _bands[band].kept = bands == 1 ? &_kept : nullptr;
        for (const Command& command : _commands)
            run(command, _bands[band]);
    };
    if (bands > 1)
        _workers->run(draw);
    else
        draw(0);
    _commands.clear();
    _corners.clear();
    _waitingPixels = 0;
}

void CpuPaintBackend::run(const Command& command, Band& band) {
    const Box bounds = command.box.intersected(band.pixels);
    if (bounds.isEmpty())
        return;
    if (command.fill) {
        const pixman_color_t color = colorOf(*command.fill);
        const pixman_box32_t pixels{bounds.x, bounds.y, bounds.x + bounds.width, bounds.y + bounds.height};
        pixman_image_fill_boxes(PIXMAN_OP_SRC, band.target, &color, 1, &pixels);
        return;
    }
    const PageView page(command.page);
    if (command.isCopy) {
        // The page's own image may be another band's source at this moment; its view has no transform.
        pixman_image_set_filter(page.image, PIXMAN_FILTER_NEAREST, nullptr, 0);
        pixman_image_composite32(PIXMAN_OP_SRC, page.image, nullptr, band.target, bounds.x, bounds.y, 0, 0, bounds.x,
                                 bounds.y, bounds.width, bounds.height);
        return;
    }
    for (std::size_t quad = command.first; quad + 6 <= command.first + command.count; quad += 6)
        drawQuad(&_corners[quad], command, page.image, bounds, band);
}

void CpuPaintBackend::drawQuad(const Vertex* corners, const Command& command, Image* page, const Box& bounds,
                               Band& band) {
    const Blend blend = command.blend;
    const Coverage coverage(corners);
    if (coverage.isFlat())
        return;
    const Box box = coverage.box().intersected(bounds);
    if (box.isEmpty())
        return;
    const auto [red, green, blue, alpha] = corners[0].color;
    const std::uint32_t argb = std::uint32_t{alpha} << 24 | red << 16 | green << 8 | blue;
    if (argb == 0 && blend == Blend::OVER)
        return;

    std::optional<Solid> colour;
    Image* source = page;
    std::optional<pixman_transform_t> transform;
    if (page) {
        transform = texelsOf(corners, page, coverage.baseX(), coverage.baseY());
        if (!transform)
            return;
        pixman_image_set_transform(page, &*transform);
    } else {
        colour.emplace(colorOf(argb));
        source = colour->image;
    }
    // Beyond a turned quad's edges, keeping only what it covers would clear the target: row by row there.
    if (!coverage.isUpright() && blend == Blend::KEEP_COVERED) {
        const Solid fade(colorOf(argb));
        for (int y = box.y; y < box.y + box.height; ++y)
            if (const Box row = coverage.row(y).intersected(box); !row.isEmpty())
                pixman_image_composite32(PIXMAN_OP_IN_REVERSE, source, page ? fade.image : nullptr, band.target, row.x,
                                         row.y, 0, 0, row.x, row.y, row.width, row.height);
        return;
    }

    const bool isTinted = page && blend == Blend::OVER && (red != alpha || green != alpha || blue != alpha);
    if (page && blend == Blend::OVER && !isTinted && band.kept &&
        drawKept(corners, coverage, *transform, command.pageStamp, page, box, band, alpha))
        return;
    if (BilinearSpan::IS_AVAILABLE && page && blend == Blend::OVER && !isTinted && !coverage.isUpright()) {
        drawTurned(corners, coverage, *transform, page, box, band.target, alpha);
        return;
    }

    // The quad's colour multiplies its page: as a mask, whose alpha fades it, or each channel on its own for a tint.
    // A turned quad's mask also holds where it lies, so that it is one composite rather than one for each row.
    const std::uint32_t maskColor = page ? argb : 0xFFFFFFFF;
    std::optional<Solid> solidMask;
    Image* mask = nullptr;
    if (!coverage.isUpright()) {
        mask = coverageMask(coverage, box, maskColor, isTinted, band.mask);
    } else if (maskColor != 0xFFFFFFFF) {
        solidMask.emplace(colorOf(maskColor));
        mask = solidMask->image;
    }
    const auto composite = [&](pixman_op_t op, bool isPerChannel) {
        if (mask)
            pixman_image_set_component_alpha(mask, isPerChannel);
        pixman_image_composite32(op, source, mask, band.target, box.x, box.y, 0, 0, box.x, box.y, box.width,
                                 box.height);
    };
    // What lies beneath fades by the alpha alone, while a tint multiplies each channel: two steps then.
    if (isTinted) {
        composite(PIXMAN_OP_OUT_REVERSE, false);
        composite(PIXMAN_OP_ADD, true);
    } else {
        composite(blend == Blend::OVER ? PIXMAN_OP_OVER : PIXMAN_OP_IN_REVERSE, false);
    }
    if (mask && !solidMask)
        pixman_image_unref(mask);
}

bool CpuPaintBackend::drawKept(const Vertex* corners, const Coverage& coverage, const pixman_transform_t& transform,
                               std::uint64_t pageStamp, Image* page, const Box& box, Band& band, std::uint8_t alpha) {
    // A page set on whole pixels at its own size is a copy already.
    const auto& m = transform.matrix;
    constexpr pixman_fixed_t ONE = pixman_fixed_1;
    if (m[0][0] == ONE && m[1][1] == ONE && m[0][1] == 0 && m[1][0] == 0 && m[0][2] % ONE == 0 && m[1][2] % ONE == 0)
        return false;
    const Box whole =
        coverage.box().intersected({0, 0, pixman_image_get_width(band.target), pixman_image_get_height(band.target)});
    // From the coverage's base: a quad moved by whole pixels finds what it drew before.
    const int baseX = coverage.baseX(), baseY = coverage.baseY();
    const auto fromBase = [&](const pixman_fixed_t* row) {
        return static_cast<std::int32_t>(row[2] + std::int64_t{row[0]} * baseX + std::int64_t{row[1]} * baseY);
    };
    const KeptQuads::Key key{pageStamp,
                             {m[0][0], m[0][1], fromBase(m[0]), m[1][0], m[1][1], fromBase(m[1])},
                             {whole.x - baseX, whole.y - baseY, whole.width, whole.height},
                             coverage.shape()};
    Image* const picture = band.kept->find(key, [&]() -> Image* {
        // The page as the quad covers it, over nothing: what the quad's own composite would put there at full alpha.
        Image* const made = pixman_image_create_bits(PAGE_FORMAT, whole.width, whole.height, nullptr, 0);
        if (!made)
            return nullptr;
        // Over nothing, our turned rows come out as pixman's composite through the quad's mask would, in under a
        // third of its time.
        if (BilinearSpan::IS_AVAILABLE && !coverage.isUpright()) {
            drawTurned(corners, coverage, transform, page, whole, made, 0xFF, {whole.x, whole.y});
            return made;
        }
        Image* const mask =
            coverage.isUpright() ? nullptr : coverageMask(coverage, whole, 0xFF000000, false, band.mask);
        pixman_image_composite32(PIXMAN_OP_SRC, page, mask, made, whole.x, whole.y, 0, 0, 0, 0, whole.width,
                                 whole.height);
        if (mask)
            pixman_image_unref(mask);
        return made;
    });
    if (!picture)
        return false;
    std::optional<Solid> fade;
    if (alpha != 0xFF)
        fade.emplace(colorOf(std::uint32_t{alpha} * 0x01010101));
    pixman_image_composite32(PIXMAN_OP_OVER, picture, fade ? fade->image : nullptr, band.target, box.x - whole.x,
                             box.y - whole.y, 0, 0, box.x, box.y, box.width, box.height);
    return true;
}

void CpuPaintBackend::drawTurned(const Vertex* corners, const Coverage& coverage, const pixman_transform_t& transform,
                                 Image* page, const Box& box, Image* target, std::uint8_t alpha, Origin origin) {
    const BilinearSpan::Page texels{pixman_image_get_data(page), pixman_image_get_width(page),
                                    pixman_image_get_height(page), pixman_image_get_stride(page) / 4};
    const auto& m = transform.matrix;
    const BilinearSpan::Transform texelsOfPixels{{m[0][0], m[0][1], m[0][2]}, {m[1][0], m[1][1], m[1][2]}};
    std::uint32_t* const pixels = pixman_image_get_data(target);
    const int stride = pixman_image_get_stride(target) / 4;
    // Its samples lie within the part of the page that its corners name, and the texel beyond each side.
    const auto [left, right] =
        std::minmax({corners[0].u, corners[1].u, corners[2].u, corners[3].u, corners[4].u, corners[5].u});
    const auto [top, bottom] =
        std::minmax({corners[0].v, corners[1].v, corners[2].v, corners[3].v, corners[4].v, corners[5].v});
    const auto texel = [](float at, int size) { return static_cast<int>(std::floor(at * size)); };
    const BilinearSpan::Span named{texel(left, texels.width) - 1, texel(top, texels.height) - 1,
                                   texel(right, texels.width) + 1, texel(bottom, texels.height) + 1};
    BilinearSpan::fetchAhead(texels, texelsOfPixels, box.x, box.y, box.width, box.height, named);
    for (int y = box.y; y < box.y + box.height; ++y)
        if (const Box row = coverage.row(y).intersected(box); !row.isEmpty())
            BilinearSpan::drawOver(texels, texelsOfPixels, row.x, y, row.width, alpha,
                                   pixels + std::ptrdiff_t{stride} * (y - origin.y) + (row.x - origin.x));
}

CpuPaintBackend::Image* CpuPaintBackend::coverageMask(const Coverage& coverage, const Box& box, std::uint32_t color,
                                                      bool isPerChannel, std::vector<std::uint32_t>& mask) {
    // A quarter of the bytes where only the alpha counts. Rows are whole words, as pixman wants them.
    const int bytes = isPerChannel ? 4 : 1;
    const std::size_t stride = (std::size_t{1} * bytes * box.width + 3) / 4 * 4;
    mask.resize((stride * box.height + 3) / 4);
    auto* const pixels = reinterpret_cast<std::uint8_t*>(mask.data());
    for (int y = box.y; y < box.y + box.height; ++y) {
        std::uint8_t* const line = pixels + (y - box.y) * stride;
        const Box row = coverage.row(y).intersected(box);
        const int from = row.isEmpty() ? 0 : row.x - box.x;
        const int to = row.isEmpty() ? 0 : from + row.width;
        std::memset(line, 0, bytes * from);
        if (isPerChannel)
            std::fill_n(reinterpret_cast<std::uint32_t*>(line) + from, to - from, color);
        else
            std::memset(line + from, static_cast<int>(color >> 24), to - from);
        std::memset(line + bytes * to, 0, stride - bytes * to);
    }
    return pixman_image_create_bits(isPerChannel ? PIXMAN_a8r8g8b8 : PIXMAN_a8, box.width, box.height, mask.data(),
                                    static_cast<int>(stride));
}

Bitmap CpuPaintBackend::readTarget() {
    finish();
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
