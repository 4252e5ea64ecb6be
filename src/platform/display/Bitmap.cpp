/*
 * Brings pictures from several sources to one form, tightly packed premultiplied RGBA, and writes
 * that form out as PNG. Each maker starts from a `blank` of the final size and fills it in place.
 * Only decoding an image and saving one go through `imageLibrary()`, whose first call opens the
 * library for all later ones.
 */
#include "platform/display/Bitmap.hpp"

#include "platform/display/AtfReader.hpp"
#include "platform/runtime/LoadedLibrary.hpp"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace boxcar {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The image library and what is used of it; opened when first needed, since it brings libraries of its own whose
/// loading would hold up the start.
struct ImageLibrary {
    // Must stay the first member: members are initialised in order, and the two below are looked
    // up in it.
    LoadedLibrary library{"libSDL2_image-2.0.so.0"};
    decltype(&IMG_Load_RW) load = library.function<decltype(IMG_Load_RW)>("IMG_Load_RW");
    decltype(&IMG_SavePNG) savePng = library.function<decltype(IMG_SavePNG)>("IMG_SavePNG");
};

const ImageLibrary& imageLibrary() {
    static const ImageLibrary library;
    return library;
}

Bitmap blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
}

} // namespace

Bitmap Bitmap::filled(int width, int height, Color color) {
    Bitmap bitmap = blank(width, height);
    for (std::size_t index = 0; index < bitmap.pixels.size(); ++index)
        bitmap.pixels[index] = index % 4 == 3 ? 0xFF : color >> (16 - 8 * (index % 4)) & 0xFF;
    return bitmap;
}

Bitmap Bitmap::decodeAtf(std::string_view bytes) {
    AtfReader reader(bytes);
    Bitmap bitmap = blank(reader.width(), reader.height());
    reader.read(bitmap.pixels);
    return bitmap;
}

Bitmap Bitmap::decodeImage(std::string_view bytes) {
    const Surface decoded(imageLibrary().load(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                          SDL_FreeSurface);
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    // One check serves both steps, as a failed load leaves `decoded` null and so `rgba` too.
    if (!rgba)
        throw std::runtime_error(SDL_GetError());

    Bitmap bitmap = blank(rgba->w, rgba->h);
    auto* out = bitmap.pixels.data();
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found by the pitch, since SDL may pad them beyond four bytes a pixel.
        const auto* in = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
        // `index | 3` is the alpha byte of the same pixel, and adding 127 rounds to nearest: 200
        // at alpha 128 gives 25727 / 255 = 100.
        for (int index = 0; index < rgba->w * 4; ++index)
            *out++ = index % 4 == 3 ? in[index] : (in[index] * in[index | 3] + 127) / 255;
    }
    return bitmap;
}

Color Bitmap::colorAt(int x, int y) const {
    // The colour comes back still premultiplied, without its alpha.
    const std::size_t index = 4 * (static_cast<std::size_t>(y) * width + x);
    return pixels.at(index) << 16 | pixels.at(index + 1) << 8 | pixels.at(index + 2);
}

void Bitmap::savePng(const std::string& path) const {
    // The surface borrows `pixels` rather than copying them, so it must not outlive this bitmap.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                             32, width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || imageLibrary().savePng(surface.get(), path.c_str()) != 0)
        throw std::runtime_error("Cannot write " + path + ": " + SDL_GetError());
}

} // namespace boxcar
