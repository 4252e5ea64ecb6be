#pragma once

#include "platform/display/PaintBackend.hpp"

struct SDL_Window;
union pixman_image;

namespace boxcar {

/// Draws with pixman on the processor, into pages in main memory and the window's own framebuffer, which the window
/// system shares with the program (MIT-SHM, wl_shm): where OpenGL is only software, this costs a fraction of its time.
/// Each quad is one composite, its page mapped onto it by the affine transform of its corners, filtered bilinearly
/// and clamped at the page's edges as the GPU's textures are, its alpha and tint a solid mask.
class CpuPaintBackend final : public PaintBackend {
public:
    /// Its framebuffer must be made after SDL was told not to back it with a renderer of its own.
    explicit CpuPaintBackend(SDL_Window* window) : _window(window) {}
    ~CpuPaintBackend() override;

    const char* name() const override { return "the processor, with pixman into the window's shared framebuffer"; }
    bool isOnProcessor() const override { return true; }
    std::unique_ptr<Store> makeStore(int width, int height, bool isTarget) override;
    void write(Store& store, int top, int rows, std::span<const std::uint8_t> pixels) override;
    std::unique_ptr<Store> adopt(PagePixels pixels) override;
    void setTarget(Store* target) override;
    Size targetSize() const override;
    void fill(std::uint32_t argb, const std::optional<Box>& box) override;
    void drawQuads(std::span<const Vertex> corners, Store* page, const std::optional<Box>& clip, Blend blend) override;
    Bitmap readTarget() override;

private:
    using Image = pixman_image;

    /// The window's framebuffer as an image, made anew when SDL makes a new one (after a resize).
    Image* windowImage();
    void drawQuad(const Vertex* corners, Image* page, const Box& bounds, Blend blend);

    SDL_Window* _window;
    Image* _target = nullptr;
    bool _isWindow = true;
    Image* _windowImage = nullptr;
    void* _windowPixels = nullptr;
};

} // namespace boxcar
