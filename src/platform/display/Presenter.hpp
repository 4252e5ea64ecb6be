#pragma once

#include "base/Geometry.hpp"

#include <string>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;

namespace boxcar {

class Framebuffer;

/// How a frame goes from the back buffer into the window. The way is chosen once for each GPU context, from what the
/// system offers: at best only the changed areas travel, and the back buffer keeps the frame for the next one.
class Presenter {
public:
    enum class Path {
        /// Off screen, the window is a single buffer that presenting leaves as it is.
        SINGLE_BUFFER,
        /// Swapped whole; the system tells how many frames ago the new back buffer was drawn.
        BUFFER_AGE,
        /// Rectangles of the back buffer are copied into the window, and the back buffer is kept.
        COPIED_RECTANGLES,
        /// Swapped, with a back buffer that keeps the frame it held.
        PRESERVED_SWAP,
        /// The processor draws into the window's own framebuffer, which the window system shares, and which keeps the
        /// frame; only the changed rectangles are sent.
        SHARED_FRAMEBUFFER,
        /// Nothing of the back buffer can be trusted after a swap: the frame is kept in a texture of its own and
        /// copied whole into the window each time.
        WHOLE_COPY,
    };

    /// For the context that `renderer` has made current. With `copiesWholeFrames`, the last way is taken whatever
    /// the system offers.
    Presenter(SDL_Window* window, SDL_Renderer* renderer, bool copiesWholeFrames);
    /// For the window's own framebuffer, which must outlive it.
    explicit Presenter(Framebuffer& framebuffer);

    Path path() const { return _path; }
    /// For the log: the way, and the extensions behind it.
    const std::string& description() const { return _description; }
    /// Whether the back buffer still holds the last frame, as far as `backBufferAge` says.
    bool keepsFrames() const { return _path != Path::WHOLE_COPY; }
    /// How many presents ago the back buffer was drawn as it is now: 1 when it holds the frame just presented, 0 when
    /// its contents must be taken as lost.
    int backBufferAge() const;

    /// Before a frame is drawn: gives the back buffer the window's size, where only a swap would.
    void prepareToDraw();
    /// Shows the back buffer: only the areas given, in pixels from the top left, where the way allows; the whole of
    /// it when there are none.
    void present(const std::vector<Rect>& areas) const;

private:
    using Handle = void*;

    void chooseForGlx(bool copiesWholeFrames);
    void presentFramebuffer(const std::vector<Rect>& areas) const;
    void chooseForEgl(bool copiesWholeFrames);

    SDL_Window* _window = nullptr;
    /// Null for the window's own framebuffer.
    SDL_Renderer* _renderer = nullptr;
    Framebuffer* _framebuffer = nullptr;
    Path _path = Path::WHOLE_COPY;
    std::string _description;
    /// The window's size in pixels when a frame was last drawn.
    std::pair<int, int> _drawnSize;

    // Looked up once: the current display and drawable do not change for the context's life.
    Handle _display = nullptr;
    Handle _eglSurface = nullptr;
    unsigned long _glxDrawable = 0;
    void (*_glxQueryDrawable)(Handle, unsigned long, int, unsigned*) = nullptr;
    void (*_glxCopySubBuffer)(Handle, unsigned long, int, int, int, int) = nullptr;
    unsigned (*_eglQuerySurface)(Handle, Handle, int, int*) = nullptr;
    unsigned (*_eglSwapWithDamage)(Handle, Handle, const int*, int) = nullptr;
};

} // namespace boxcar
