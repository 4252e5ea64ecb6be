#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct SDL_Window;

namespace boxcar {

/// The window's own pixels, which the window system shares with the program: the processor draws into them, and only
/// the changed areas are sent. SDL's window surface where its driver has one (MIT-SHM on X11), otherwise one of the
/// program's own where the system allows it (wl_shm on Wayland).
class Framebuffer {
public:
    /// Words of 32 bits, red in the third byte of the four from the bottom, blue in the lowest.
    enum class Format {
        /// The top byte unused.
        XRGB,
        /// The top byte alpha.
        ARGB,
    };
    struct Pixels {
        std::uint32_t* data = nullptr;
        /// Bytes from the start of a row to the start of the next.
        int pitch = 0;
        int width = 0;
        int height = 0;
        Format format = Format::XRGB;
    };
    /// Whole pixels from the top left.
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };

    /// Made after SDL was told not to back its surface with a renderer of its own. Null where the window gives none,
    /// and `why` then says why.
    static std::unique_ptr<Framebuffer> of(SDL_Window* window, std::string& why);

    virtual ~Framebuffer() = default;

    /// For the log: how the pixels reach the window system.
    virtual std::string description() const = 0;
    /// Where the next frame is drawn, at the window's size as it is now. It holds the frame last presented, unless the
    /// size has changed since. Throws where there are none.
    virtual Pixels pixels() = 0;
    /// Of the pixels last handed out; empty before.
    virtual Area bounds() const = 0;
    /// Shows what has been drawn into the areas given, which lie within the pixels; all of it where there are none.
    virtual void present(std::span<const Area> areas) = 0;
};

} // namespace boxcar
