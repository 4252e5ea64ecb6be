#pragma once

#include "platform/display/Framebuffer.hpp"

#include <array>
#include <memory>
#include <vector>

struct SDL_Window;
struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_shm;
struct wl_surface;

namespace boxcar {

/// Shared memory of the program's own, shown on SDL's Wayland surface, where SDL's Wayland driver gives no
/// framebuffer. Two buffers take turns: the compositor may read one until it says it is done, so the next frame is
/// drawn into the other, which first takes what the last frame changed. Its objects have an event queue of their own,
/// so that SDL's dispatching neither sees nor delays them.
class WaylandFramebuffer final : public Framebuffer {
public:
    /// Throws where the compositor shares no memory, or the window's pixels are not a whole number of its units.
    WaylandFramebuffer(SDL_Window* window, wl_display* display, wl_surface* surface);
    WaylandFramebuffer(const WaylandFramebuffer&) = delete;
    WaylandFramebuffer& operator=(const WaylandFramebuffer&) = delete;
    ~WaylandFramebuffer() override;

    std::string description() const override { return "shared memory of its own, attached to the Wayland surface"; }
    Pixels pixels() override;
    Area bounds() const override;
    void present(std::span<const Area> areas) override;

    struct Buffer;

private:
    struct Size {
        int width = 0, height = 0, scale = 1;
        bool operator==(const Size&) const = default;
    };

    /// The window's size in pixels and how many of them a unit of the compositor's holds, or a throw.
    Size windowSize() const;
    void makeBuffers(Size size);
    /// Takes the compositor's news of the buffers, without waiting for any.
    void readWaiting();
    void release();
    /// Turns to the other buffer once the compositor has let it go, with what the last frames changed copied into it.
    void turn();

    SDL_Window* _window;
    wl_display* _display;
    wl_surface* _surface;
    wl_event_queue* _queue = nullptr;
    /// The display, with its new objects on our queue.
    wl_display* _displayOnQueue = nullptr;
    wl_registry* _registry = nullptr;
    wl_shm* _shm = nullptr;
    Size _size;
    std::array<std::unique_ptr<Buffer>, 2> _buffers;
    /// Of an earlier size, until the compositor lets them go.
    std::vector<std::unique_ptr<Buffer>> _retired;
    int _drawn = 0;
    /// What the frames presented from the buffer drawn changed, since the other one was drawn.
    std::vector<Area> _changes;
    bool _isWholeChange = false;
    bool _isPresented = false;
    /// A new buffer holds nothing of the last frame, so the whole of it is shown.
    bool _isNew = true;
};

} // namespace boxcar
