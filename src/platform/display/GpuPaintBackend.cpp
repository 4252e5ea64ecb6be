/*
 * Carries out the painter's operations as SDL renderer calls, with each store wrapping one
 * texture. setTarget chooses where the following fills, copies and quads land, and targetSize and
 * readTarget refer to that same target. The renderer's clip and blend modes are shared state, so
 * the drawing calls set what they depend on instead of trusting what the last one left.
 */
#include "platform/display/GpuPaintBackend.hpp"

#include "platform/display/AtlasDecoder.hpp"

#include <SDL.h>

#include <stdexcept>

namespace boxcar {

namespace {

// Holds the renderer weakly, so a store neither keeps it alive nor touches its texture once the
// renderer is gone.
struct GpuStore final : PaintBackend::Store {
    GpuStore(const Ptr<SDL_Renderer>& renderer, SDL_Texture* texture) : renderer(renderer), texture(texture) {}
    ~GpuStore() override {
        // A renderer destroyed its textures with it.
        if (!renderer.expired())
            SDL_DestroyTexture(texture);
    }

    std::weak_ptr<SDL_Renderer> renderer;
    SDL_Texture* texture;
};

// OVER adds the source to the target times one minus the source's alpha, so colours must be
// premultiplied: 128 at alpha 128 over 200 gives about 128 + 200 * 127 / 255 = 228. The other mode
// adds no colour and scales the target by the source's alpha. Colour and alpha use the same
// factors.
SDL_BlendMode blendOf(PaintBackend::Blend blend) {
    const auto compose = [](SDL_BlendFactor source, SDL_BlendFactor target) {
        return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                          SDL_BLENDOPERATION_ADD);
    };
    return blend == PaintBackend::Blend::OVER ? compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA)
                                              : compose(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
}

SDL_Rect toSdl(const PaintBackend::Box& box) {
    return {box.x, box.y, box.width, box.height};
}

} // namespace

SDL_Texture* GpuPaintBackend::textureOf(Store* store) {
    // The cast is unchecked, so the store must come from this back end. Null stays null, which SDL
    // takes as the window for a target and as plain colour for quads.
    return store ? static_cast<GpuStore*>(store)->texture : nullptr;
}

std::unique_ptr<PaintBackend::Store> GpuPaintBackend::makeStore(int width, int height, bool isTarget) {
    SDL_Texture* const texture =
        SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                          isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture)
        throw std::runtime_error(std::string("Cannot make a texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_unique<GpuStore>(_renderer, texture);
}

// The rows must be tightly packed at four bytes a pixel, as the pitch comes from the texture's
// width: 16 rows of a texture 256 wide take 16,384 bytes.
void GpuPaintBackend::write(Store& store, int top, int rows, std::span<const std::uint8_t> pixels) {
    SDL_Texture* const texture = textureOf(&store);
    int width = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, nullptr);
    const SDL_Rect band{0, top, width, rows};
    SDL_UpdateTexture(texture, &band, pixels.data(), width * 4);
}

std::unique_ptr<PaintBackend::Store> GpuPaintBackend::adopt(PagePixels pixels) {
    auto store = makeStore(pixels.width(), pixels.height(), false);
    write(*store, 0, pixels.height(), pixels.bytes());
    return store;
}

void GpuPaintBackend::setTarget(Store* target) {
    _target = target;
    SDL_SetRenderTarget(_renderer.get(), textureOf(target));
}

Size GpuPaintBackend::targetSize() const {
    int width = 0;
    int height = 0;
    // While a texture is the target, SDL reports its size here, not the window's.
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return {1.0 * width, 1.0 * height};
}

void GpuPaintBackend::fill(std::uint32_t argb, const std::optional<Box>& box) {
    auto* const context = _renderer.get();
    SDL_SetRenderDrawColor(context, argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF, argb >> 24);
    SDL_RenderSetClipRect(context, nullptr);
    const Size size = targetSize();
    // Clearing ignores the clip and covers the whole target, so it also serves a box that reaches
    // past every edge.
    if (!box ||
        (box->x <= 0 && box->y <= 0 && box->x + box->width >= size.width && box->y + box->height >= size.height))
        return void(SDL_RenderClear(context));
    const SDL_Rect pixels = toSdl(*box);
    // Without blending the colour replaces what is there, alpha included, just as clearing does.
    SDL_SetRenderDrawBlendMode(context, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(context, &pixels);
}

void GpuPaintBackend::copy(Store& from, const Box& box) {
    auto* const context = _renderer.get();
    SDL_Texture* const texture = textureOf(&from);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(context, nullptr);
    const SDL_Rect pixels = toSdl(box);
    // The same rectangle serves as source and destination, so pixels keep their place and are not
    // scaled.
    SDL_RenderCopy(context, texture, &pixels, &pixels);
}

void GpuPaintBackend::drawQuads(std::span<const Vertex> corners, Store* page, const std::optional<Box>& clip,
                                Blend blend) {
    auto* const context = _renderer.get();
    const SDL_BlendMode mode = blendOf(blend);
    // SDL uses the draw blend mode for geometry without a texture and the texture's own mode
    // otherwise, so both are set.
    SDL_SetRenderDrawBlendMode(context, mode);
    SDL_Texture* const texture = textureOf(page);
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    const SDL_Rect pixels = toSdl(clip.value_or(Box{}));
    SDL_RenderSetClipRect(context, clip ? &pixels : nullptr);
    // There must be at least one corner. Without indices, every three corners in a row form a
    // triangle, and the stride of a whole Vertex lets SDL read positions, colours and texture
    // coordinates from the one array.
    const Vertex& first = corners.front();
    SDL_RenderGeometryRaw(context, texture, &first.x, sizeof(Vertex), reinterpret_cast<const SDL_Color*>(first.color),
                          sizeof(Vertex), &first.u, sizeof(Vertex), static_cast<int>(corners.size()), nullptr, 0, 0);
    SDL_RenderSetClipRect(context, nullptr);
}

Bitmap GpuPaintBackend::readTarget() {
    const Size size = targetSize();
    Bitmap bitmap = Bitmap::filled(static_cast<int>(size.width), static_cast<int>(size.height), 0);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             bitmap.width * 4) != 0)
        throw std::runtime_error(std::string("Cannot read the picture: ") + SDL_GetError());
    return bitmap;
}

} // namespace boxcar
