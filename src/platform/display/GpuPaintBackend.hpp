#pragma once

#include "base/Object.hpp"
#include "platform/display/PaintBackend.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace boxcar {

/// Draws through SDL's renderer, into textures on the GPU and the window's back buffer.
class GpuPaintBackend final : public PaintBackend {
public:
    explicit GpuPaintBackend(Ptr<SDL_Renderer> renderer) : _renderer(std::move(renderer)) {}

    /// The texture of a store of this back end; null for none.
    static SDL_Texture* textureOf(Store* store);

    const char* name() const override { return "the GPU, through SDL's renderer"; }
    bool isOnProcessor() const override { return false; }
    std::unique_ptr<Store> makeStore(int width, int height, bool isTarget) override;
    void write(Store& store, int top, int rows, std::span<const std::uint8_t> pixels) override;
    std::unique_ptr<Store> adopt(PagePixels pixels) override;
    void setTarget(Store* target) override;
    Size targetSize() const override;
    void fill(std::uint32_t argb, const std::optional<Box>& box) override;
    void copy(Store& from, const Box& box) override;
    void drawQuads(std::span<const Vertex> corners, Store* page, const std::optional<Box>& clip, Blend blend) override;
    Bitmap readTarget() override;

private:
    Ptr<SDL_Renderer> _renderer;
    /// Null: the window.
    Store* _target = nullptr;
};

} // namespace boxcar
