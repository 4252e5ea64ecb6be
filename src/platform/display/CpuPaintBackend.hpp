#pragma once

#include "platform/display/BandWorkers.hpp"
#include "platform/display/Framebuffer.hpp"
#include "platform/display/KeptQuads.hpp"
#include "platform/display/PaintBackend.hpp"

#include <memory>
#include <vector>

union pixman_image;
struct pixman_transform;

namespace boxcar {

/// Draws with pixman on the processor, into pages in main memory and the window's own framebuffer, which the window
/// system shares with the program (MIT-SHM, wl_shm): where OpenGL is only software, this costs a fraction of its time.
/// Each quad is one composite, its page mapped onto it by the affine transform of its corners, filtered bilinearly
/// and clamped at the page's edges as the GPU's textures are, its alpha and tint a solid mask. What is drawn waits
/// until the target changes, is read or shown: a frame that draws most of the window is then drawn in bands on several
/// threads, one that draws a little on the caller's alone.
class CpuPaintBackend final : public PaintBackend {
public:
    /// Below this many pixels, waking other threads would cost more than they save.
    static constexpr double LEAST_BANDED_PIXELS = 600'000;
    /// Bands of a busy frame, the caller's among them, where the process may use as many cores.
    static constexpr int MOST_BANDS = 4;

    /// Draws into the window's framebuffer, which must outlive it; only into pages without one.
    explicit CpuPaintBackend(Framebuffer* framebuffer) : _framebuffer(framebuffer) {}
    ~CpuPaintBackend() override;

    const char* name() const override { return "the processor, with pixman into the window's shared framebuffer"; }
    bool isOnProcessor() const override { return true; }
    std::unique_ptr<Store> makeStore(int width, int height, bool isTarget) override;
    void write(Store& store, int top, int rows, std::span<const std::uint8_t> pixels) override;
    std::unique_ptr<Store> adopt(PagePixels pixels) override;
    void setTarget(Store* target) override;
    Size targetSize() const override;
    void fill(std::uint32_t argb, const std::optional<Box>& box) override;
    void copy(Store& from, const Box& box) override;
    void drawQuads(std::span<const Vertex> corners, Store* page, const std::optional<Box>& clip, Blend blend) override;
    Bitmap readTarget() override;
    void finish() override;
    const KeptQuads& kept() const { return _kept; }

private:
    using Image = pixman_image;
    class Coverage;

    /// A fill, a copy from `page`, or quads of `corners` from `first` on.
    struct Command {
        std::optional<std::uint32_t> fill;
        bool isCopy = false;
        Box box;
        std::size_t first = 0;
        std::size_t count = 0;
        Image* page = nullptr;
        /// Its page's pixels as they are.
        std::uint64_t pageStamp = 0;
        Blend blend = Blend::OVER;
    };
    /// What one band draws with.
    struct Band {
        Box pixels;
        Image* target = nullptr;
        std::vector<std::uint32_t> mask;
        /// Where the caller draws the only band.
        KeptQuads* kept = nullptr;
    };

    /// The window's framebuffer as an image, made anew when its pixels move (after a resize, or to another buffer).
    Image* windowImage();
    void run(const Command& command, Band& band);
    void drawQuad(const Vertex* corners, const Command& command, Image* page, const Box& bounds, Band& band);
    /// Copies the quad's kept picture, where it has one.
    static bool drawKept(const Vertex* corners, const Coverage& coverage, const pixman_transform& transform,
                         std::uint64_t pageStamp, Image* page, const Box& box, Band& band, std::uint8_t alpha);
    /// The target pixel at the top left of an image that covers only part of the target.
    struct Origin {
        int x, y;
    };
    /// Row by row where the page is turned or sheared, as pixman would but in a fraction of its time.
    static void drawTurned(const Vertex* corners, const Coverage& coverage, const pixman_transform& transform,
                           Image* page, const Box& box, Image* target, std::uint8_t alpha, Origin origin = {0, 0});
    /// The colour where the quad lies within the box, and nothing elsewhere; only its alpha unless per channel.
    static Image* coverageMask(const Coverage& coverage, const Box& box, std::uint32_t color, bool isPerChannel,
                               std::vector<std::uint32_t>& pixels);

    Framebuffer* _framebuffer;
    Image* _target = nullptr;
    Image* _windowImage = nullptr;
    void* _windowPixels = nullptr;
    std::vector<Command> _commands;
    std::vector<Vertex> _corners;
    /// Of the commands waiting, the pixels they may touch.
    double _waitingPixels = 0;
    std::vector<Band> _bands{1};
    KeptQuads _kept;
    std::unique_ptr<BandWorkers> _workers;
};

} // namespace boxcar
