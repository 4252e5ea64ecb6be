/*
 * Picks a way to reach the window's pixels: SDL's window surface first, then shared memory on
 * Wayland. A caller gets the pixels, draws into them and presents the changed areas; failure to
 * find a framebuffer is reported through a string, failure to draw later by an exception.
 */
#include "platform/display/Framebuffer.hpp"

#include "platform/display/WaylandFramebuffer.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include <stdexcept>
#include <vector>

namespace boxcar {

namespace {

/// SDL's window surface, which SDL makes anew when the window's size changes.
class WindowSurface final : public Framebuffer {
public:
    explicit WindowSurface(SDL_Window* window) : _window(window) {}

    std::string description() const override { return "SDL's window surface"; }

    Pixels pixels() override {
        // Asked for on every call, since a resize leaves an earlier surface and its pixel pointer
        // stale.
        SDL_Surface* const surface = SDL_GetWindowSurface(_window);
        if (!surface)
            throw std::runtime_error(std::string("Cannot draw into the window: ") + SDL_GetError());
        const std::uint32_t format = surface->format->format;
        // Both formats are 32-bit words with red in bits 16 to 23 and differ only in the top byte,
        // so the two map directly onto Format.
        if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888)
            throw std::runtime_error(std::string("Cannot draw into a window of ") + SDL_GetPixelFormatName(format));
        return {static_cast<std::uint32_t*>(surface->pixels), surface->pitch, surface->w, surface->h,
                format == SDL_PIXELFORMAT_RGB888 ? Format::XRGB : Format::ARGB};
    }

    Area bounds() const override {
        const SDL_Surface* const surface = SDL_GetWindowSurface(_window);
        return surface ? Area{0, 0, surface->w, surface->h} : Area{};
    }

    void present(std::span<const Area> areas) override {
        // An empty list means the whole window.
        if (areas.empty()) {
            SDL_UpdateWindowSurface(_window);
            return;
        }
        std::vector<SDL_Rect> rectangles;
        for (const Area& area : areas)
            rectangles.push_back({area.x, area.y, area.width, area.height});
        SDL_UpdateWindowSurfaceRects(_window, rectangles.data(), static_cast<int>(rectangles.size()));
    }

private:
    SDL_Window* _window;
};

} // namespace

std::unique_ptr<Framebuffer> Framebuffer::of(SDL_Window* window, std::string& why) {
    if (SDL_GetWindowSurface(window))
        return std::make_unique<WindowSurface>(window);
    SDL_SysWMinfo system;
    // SDL_GetWindowWMInfo reads the version from the struct, so it must be filled in first.
    SDL_VERSION(&system.version);
    // The Wayland members of the info union are valid only for this subsystem, so it is checked
    // before they are used.
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_WAYLAND) {
        why = std::string("the window has no framebuffer of its own (") + SDL_GetCurrentVideoDriver() + ")";
        return nullptr;
    }
    try {
        return std::make_unique<WaylandFramebuffer>(window, system.info.wl.display, system.info.wl.surface);
    } catch (const std::runtime_error& error) {
        // A runtime_error from the constructor becomes the reason and a null result; other
        // exceptions pass through.
        why = error.what();
        return nullptr;
    }
}

} // namespace boxcar
