/*
 * Shows frames on a Wayland surface from two shared memory buffers that take turns. `pixels` gives
 * the buffer to draw into, and `present` attaches and commits it, marks it as held and notes what
 * changed. The next `pixels` then turns to the other buffer, waits until the compositor has
 * released it and copies the noted changes across, so that drawing continues from the last frame.
 * A changed window size replaces both buffers and starts afresh. Release events arrive on a
 * private queue, so they are seen only when this code dispatches it.
 */
#include "platform/display/WaylandFramebuffer.hpp"

#include <SDL.h>
#include <wayland-client.h>

#include <climits>
#include <cstring>
#include <poll.h>
#include <stdexcept>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace boxcar {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what);
}

wl_proxy* proxyOf(void* object) {
    return static_cast<wl_proxy*>(object);
}

/// Destroyed only where made, and once: a framebuffer that failed halfway is released too.
template <typename Object, typename Destroy>
void destroyHeld(Object*& object, Destroy destroy) {
    if (object)
        destroy(std::exchange(object, nullptr));
}

} // namespace

struct WaylandFramebuffer::Buffer {
    Buffer(wl_shm* shm, int width, int height) : width(width), height(height), pitch(4 * width) {
        // Widened before multiplying, so the product is not computed as an int. A 1920x1080 buffer
        // has a pitch of 7680 and takes 8294400 bytes.
        bytes = static_cast<std::size_t>(pitch) * height;
        const int file = memfd_create("framebuffer", MFD_CLOEXEC);
        if (file < 0 || ftruncate(file, static_cast<off_t>(bytes)) != 0 ||
            (mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0)) == MAP_FAILED) {
            // The destructor does not run when a constructor throws, so the descriptor is closed
            // by hand.
            if (file >= 0)
                close(file);
            fail("Cannot share " + std::to_string(bytes) + " bytes with the compositor");
        }
        wl_shm_pool* const pool = wl_shm_create_pool(shm, file, static_cast<std::int32_t>(bytes));
        buffer = wl_shm_pool_create_buffer(pool, 0, width, height, pitch, WL_SHM_FORMAT_XRGB8888);
        // Pool and descriptor can go at once: the buffer keeps the pool's memory in use, the
        // mapping outlives the descriptor, and libwayland sends a duplicate of it.
        wl_shm_pool_destroy(pool);
        close(file);
        wl_buffer_add_listener(buffer, &LISTENER, this);
    }
    // The listener holds the address of this object, so it must stay where it is; the framebuffer
    // passes it around by `unique_ptr`.
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() {
        wl_buffer_destroy(buffer);
        munmap(mapped, bytes);
    }

    std::uint32_t* pixels() const { return static_cast<std::uint32_t*>(mapped); }

    // Runs while the private queue is dispatched, in `readWaiting` or in the wait of `turn`.
    static void release(void* data, wl_buffer*) { static_cast<Buffer*>(data)->isHeld = false; }
    static constexpr wl_buffer_listener LISTENER{.release = release};

    int width, height, pitch;
    std::size_t bytes = 0;
    void* mapped = MAP_FAILED;
    wl_buffer* buffer = nullptr;
    /// By the compositor, which may read it until it lets go.
    bool isHeld = false;
};

namespace {

// `data` is the address of the framebuffer's `_shm`, which stays null if the compositor announces
// no such global.
const wl_registry_listener REGISTRY_LISTENER{
    .global =
        [](void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
            if (std::strcmp(interface, wl_shm_interface.name) == 0)
                *static_cast<wl_shm**>(data) =
                    static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
        },
    .global_remove = [](void*, wl_registry*, std::uint32_t) {},
};

} // namespace

WaylandFramebuffer::WaylandFramebuffer(SDL_Window* window, wl_display* display, wl_surface* surface)
    : _window(window), _display(display), _surface(surface) {
    _queue = wl_display_create_queue(display);
    // Objects made through the wrapper start out on the private queue. Setting the queue on the
    // display itself would move the objects that others make from it.
    _displayOnQueue = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(proxyOf(_displayOnQueue), _queue);
    _registry = wl_display_get_registry(_displayOnQueue);
    wl_registry_add_listener(_registry, &REGISTRY_LISTENER, &_shm);
    try {
        // The round trip returns once the globals have been announced, so a null `_shm` after it
        // means that there is none.
        if (wl_display_roundtrip_queue(display, _queue) < 0 || !_shm)
            fail("the Wayland compositor shares no memory (wl_shm)");
        // Called for its checks alone, so that an unsuitable window is refused here and not at the
        // first frame.
        windowSize();
    } catch (...) {
        // The destructor does not run for a constructor that throws.
        release();
        throw;
    }
}

WaylandFramebuffer::~WaylandFramebuffer() {
    release();
}

// The queue goes last, since the buffers, the registry and the wrapper are attached to it. Members
// are emptied on the way, so a second call finds nothing to destroy.
void WaylandFramebuffer::release() {
    _buffers = {};
    _retired.clear();
    destroyHeld(_shm, wl_shm_destroy);
    destroyHeld(_registry, wl_registry_destroy);
    destroyHeld(_displayOnQueue, wl_proxy_wrapper_destroy);
    destroyHeld(_queue, wl_event_queue_destroy);
}

WaylandFramebuffer::Size WaylandFramebuffer::windowSize() const {
    Size size;
    int units = 0, unitRows = 0;
    SDL_GetWindowSizeInPixels(_window, &size.width, &size.height);
    SDL_GetWindowSize(_window, &units, &unitRows);
    // 2560 pixels over 1280 units give a scale of 2. 1920 over 1280 give 1, and the check below
    // then throws because 1920 is not 1280.
    size.scale = units > 0 ? std::max(1, size.width / units) : 1;
    // A buffer's scale is a whole number: a picture of any other size would be shown stretched.
    if (size.width != units * size.scale || size.height != unitRows * size.scale)
        fail("the window's " + std::to_string(size.width) + "x" + std::to_string(size.height) +
             " pixels are not a whole number of the compositor's " + std::to_string(units) + "x" +
             std::to_string(unitRows));
    // A scale of 1 is the default and needs no request, so an older surface will do for it.
    if (size.scale != 1 && wl_proxy_get_version(proxyOf(_surface)) < WL_SURFACE_SET_BUFFER_SCALE_SINCE_VERSION)
        fail("the Wayland surface cannot take a buffer of " + std::to_string(size.scale) + " pixels a unit");
    return size;
}

void WaylandFramebuffer::makeBuffers(Size size) {
    // The compositor may still read those it holds, until the new ones are shown.
    for (auto& buffer : _buffers)
        if (buffer && buffer->isHeld)
            _retired.push_back(std::move(buffer));
    // Buffers that the compositor does not hold are destroyed by this assignment.
    _buffers = {std::make_unique<Buffer>(_shm, size.width, size.height),
                std::make_unique<Buffer>(_shm, size.width, size.height)};
    if (wl_proxy_get_version(proxyOf(_surface)) >= WL_SURFACE_SET_BUFFER_SCALE_SINCE_VERSION)
        wl_surface_set_buffer_scale(_surface, size.scale);
    _size = size;
    // The new buffers take over nothing of the old picture, so the notes of what changed are
    // dropped too.
    _drawn = 0;
    _isPresented = false;
    _isNew = true;
    _changes.clear();
    _isWholeChange = false;
}

void WaylandFramebuffer::readWaiting() {
    // Preparing to read fails while the queue has undispatched events, so those are handled first.
    while (wl_display_prepare_read_queue(_display, _queue) != 0)
        wl_display_dispatch_queue_pending(_display, _queue);
    wl_display_flush(_display);
    // The timeout of 0 keeps this from blocking. A prepared read has to end in either a read or a
    // cancel, or other threads reading the display would wait for it.
    if (pollfd socket{.fd = wl_display_get_fd(_display), .events = POLLIN, .revents = 0}; poll(&socket, 1, 0) > 0)
        wl_display_read_events(_display);
    else
        wl_display_cancel_read(_display);
    wl_display_dispatch_queue_pending(_display, _queue);
    // Runs after the dispatch, which is what clears `isHeld`.
    std::erase_if(_retired, [](const auto& buffer) { return !buffer->isHeld; });
}

void WaylandFramebuffer::turn() {
    Buffer& from = *_buffers[_drawn];
    Buffer& to = *_buffers[1 - _drawn];
    readWaiting();
    // Blocks until the release event arrives; writing earlier would change a picture that the
    // compositor may still be reading.
    while (to.isHeld)
        if (wl_display_dispatch_queue(_display, _queue) < 0)
            fail("The Wayland compositor has gone");
    // Both buffers have the same size, as `makeBuffers` makes them together. An area 30 wide and 5
    // high is copied as 5 runs of 120 bytes.
    const auto copyRows = [&](const Area& area) {
        for (int row = area.y; row < area.y + area.height; ++row)
            std::memcpy(to.pixels() + static_cast<std::size_t>(row) * to.width + area.x,
                        from.pixels() + static_cast<std::size_t>(row) * from.width + area.x,
                        4 * static_cast<std::size_t>(area.width));
    };
    if (_isWholeChange)
        std::memcpy(to.pixels(), from.pixels(), from.bytes);
    else
        for (const Area& area : _changes)
            copyRows(area);
    _drawn = 1 - _drawn;
    _isPresented = false;
    _changes.clear();
    _isWholeChange = false;
}

Framebuffer::Pixels WaylandFramebuffer::pixels() {
    // A resize comes first: new buffers are free to draw into, so there is nothing to wait for.
    // Until the next `present`, further calls return the same buffer.
    if (const Size size = windowSize(); size != _size || !_buffers[0])
        makeBuffers(size);
    else if (_isPresented)
        turn();
    const Buffer& buffer = *_buffers[_drawn];
    return {buffer.pixels(), buffer.pitch, buffer.width, buffer.height, Format::XRGB};
}

Framebuffer::Area WaylandFramebuffer::bounds() const {
    return _buffers[0] ? Area{0, 0, _size.width, _size.height} : Area{};
}

void WaylandFramebuffer::present(std::span<const Area> areas) {
    if (!_buffers[0])
        return;
    Buffer& buffer = *_buffers[_drawn];
    wl_surface_attach(_surface, buffer.buffer, 0, 0);
    // No areas means the whole picture, just as a new buffer does.
    const bool isWhole = areas.empty() || _isNew;
    const bool inPixels = wl_proxy_get_version(proxyOf(_surface)) >= WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION;
    const auto damage = [&](const Area& area) {
        if (inPixels)
            return wl_surface_damage_buffer(_surface, area.x, area.y, area.width, area.height);
        // In the compositor's units, rounded outwards.
        const int scale = _size.scale;
        // At a scale of 2, an area from 3 to 7 becomes units 1 to 4, a width of 3, which covers
        // pixels 2 to 8.
        wl_surface_damage(_surface, area.x / scale, area.y / scale,
                          (area.x + area.width + scale - 1) / scale - area.x / scale,
                          (area.y + area.height + scale - 1) / scale - area.y / scale);
    };
    if (isWhole)
        damage({0, 0, _size.width, _size.height});
    else
        for (const Area& area : areas)
            damage(area);
    // Attachment and damage are pending state that takes effect together here, so both have to
    // come before.
    wl_surface_commit(_surface);
    buffer.isHeld = true;
    wl_display_flush(_display);
    _isPresented = true;
    _isNew = false;
    _isWholeChange = _isWholeChange || isWhole;
    // Adds to the list, because one buffer may be presented several times before the turn and the
    // other has missed all of it. Once the whole has changed, single areas no longer matter.
    if (!_isWholeChange)
        _changes.insert(_changes.end(), areas.begin(), areas.end());
}

} // namespace boxcar
