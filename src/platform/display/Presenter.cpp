/*
 * Chooses how a finished frame reaches the window, then follows that choice for each frame. The
 * constructors settle the path from the video driver and from the functions and extensions found;
 * WHOLE_COPY stays where nothing better turns up. Around a frame, `prepareToDraw` comes first,
 * since it may swap, then `backBufferAge` tells how old the buffer's contents are, and `present`
 * shows what was drawn. The native handles and function pointers found while choosing serve the
 * later calls, so a path that needs one is taken after that pointer has been tested.
 */
#include "platform/display/Presenter.hpp"

#include "platform/display/Framebuffer.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace boxcar {

namespace {

// The values of the EGL and GLX names that are needed.
constexpr int EGL_CONFIG_ID = 0x3028;
constexpr int EGL_SURFACE_TYPE = 0x3033;
constexpr int EGL_NONE = 0x3038;
constexpr int EGL_EXTENSIONS = 0x3055;
constexpr int EGL_DRAW = 0x3059;
constexpr int EGL_SWAP_BEHAVIOR = 0x3093;
constexpr int EGL_BUFFER_PRESERVED = 0x3094;
constexpr int EGL_BUFFER_AGE = 0x313D;
constexpr int EGL_SWAP_BEHAVIOR_PRESERVED_BIT = 0x0400;
constexpr int GLX_BACK_BUFFER_AGE = 0x20F4;

// Compares whole names between spaces, since a plain search would also find a name that is merely
// the start of a longer one. A null list counts as empty.
bool lists(const char* extensions, std::string_view name) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name)
            return true;
        // The last name has no space after it, so the step is capped: of "a b", first 2 characters
        // go, then 1.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

// `Function` is a function type, such as `Handle()`, and the result a pointer to it, null where
// SDL returns none. The signature is taken on trust, so it must match the native one exactly.
template <class Function>
Function* lookUp(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// On X11, SDL uses GLX unless the hint asks for EGL. Other drivers, an empty name included, go the
// EGL way, where missing functions simply leave the whole copy in place.
bool usesEgl(std::string_view driver) {
    return driver != "x11" || SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE);
}

/// In GL's window coordinates, from the bottom left: x, y, width, height. Within the window, since the X server
/// ends the program over a rectangle that reaches outside.
std::array<int, 4> fromBottom(const Rect& area, int width, int height) {
    // In a window of 100 by 80, an area at 10.4, 20 of 30.2 by 10 spans columns 10 to 41 and rows
    // 20 to 30, and gives 10, 50, 31, 10. Rounding outwards keeps partly covered pixels in, and
    // clamping the far edges from the near ones keeps the sizes from going negative.
    const int left = std::clamp(static_cast<int>(std::floor(area.x)), 0, width);
    const int top = std::clamp(static_cast<int>(std::floor(area.y)), 0, height);
    const int right = std::clamp(static_cast<int>(std::ceil(area.right())), left, width);
    const int bottom = std::clamp(static_cast<int>(std::ceil(area.bottom())), top, height);
    return {left, height - bottom, right - left, bottom - top};
}

} // namespace

Presenter::Presenter(SDL_Window* window, SDL_Renderer* renderer, bool copiesWholeFrames)
    : _window(window), _renderer(renderer) {
    const char* const name = SDL_GetCurrentVideoDriver();
    const std::string_view driver = name ? name : "";
    if (driver == "offscreen") {
        _path = Path::SINGLE_BUFFER;
        _description = "a single buffer, off screen";
    } else if (usesEgl(driver)) {
        chooseForEgl(copiesWholeFrames);
    } else {
        chooseForGlx(copiesWholeFrames);
    }
    // Here the description is either empty or ", as asked", so the two parts read as one phrase.
    if (_path == Path::WHOLE_COPY)
        _description = "the whole frame, copied from a texture of its own" + _description;
}

Presenter::Presenter(Framebuffer& framebuffer)
    : _framebuffer(&framebuffer), _path(Path::SHARED_FRAMEBUFFER),
      _description("the changed rectangles of the window's own framebuffer, drawn by the processor (" +
                   framebuffer.description() + ")") {}

void Presenter::chooseForGlx(bool copiesWholeFrames) {
    auto* const display = lookUp<Handle()>("glXGetCurrentDisplay");
    auto* const drawable = lookUp<unsigned long()>("glXGetCurrentDrawable");
    auto* const extensionsOf = lookUp<const char*(Handle, int)>("glXQueryExtensionsString");
    // The pointers are tested before `display()` is called through one of them. Returning here
    // leaves the path at WHOLE_COPY.
    if (!display || !drawable || !extensionsOf || !display())
        return;
    _display = display();
    _glxDrawable = drawable();
    const char* const extensions = extensionsOf(_display, 0);
    // A pointer alone proves little, as GLX may return one for a function the driver lacks, so the
    // extension must be listed too. Buffer age is tried before copying rectangles.
    if (copiesWholeFrames) {
        _description = ", as asked";
    } else if (_glxQueryDrawable = lookUp<void(Handle, unsigned long, int, unsigned*)>("glXQueryDrawable");
               _glxQueryDrawable && lists(extensions, "GLX_EXT_buffer_age")) {
        _path = Path::BUFFER_AGE;
        _description = "swapped, with the back buffer's age (GLX_EXT_buffer_age)";
    } else if (_glxCopySubBuffer = lookUp<void(Handle, unsigned long, int, int, int, int)>("glXCopySubBufferMESA");
               _glxCopySubBuffer && lists(extensions, "GLX_MESA_copy_sub_buffer")) {
        _path = Path::COPIED_RECTANGLES;
        _description = "the changed rectangles of the back buffer (GLX_MESA_copy_sub_buffer)";
    }
}

void Presenter::chooseForEgl(bool copiesWholeFrames) {
    auto* const display = lookUp<Handle()>("eglGetCurrentDisplay");
    auto* const surface = lookUp<Handle(int)>("eglGetCurrentSurface");
    auto* const context = lookUp<Handle()>("eglGetCurrentContext");
    auto* const extensionsOf = lookUp<const char*(Handle, int)>("eglQueryString");
    auto* const queryContext = lookUp<unsigned(Handle, Handle, int, int*)>("eglQueryContext");
    auto* const chooseConfig = lookUp<unsigned(Handle, const int*, Handle*, int, int*)>("eglChooseConfig");
    auto* const configAttribute = lookUp<unsigned(Handle, Handle, int, int*)>("eglGetConfigAttrib");
    auto* const setAttribute = lookUp<unsigned(Handle, Handle, int, int)>("eglSurfaceAttrib");
    // Kept in a member because `backBufferAge` calls it again on later frames.
    _eglQuerySurface = lookUp<unsigned(Handle, Handle, int, int*)>("eglQuerySurface");
    if (!display || !surface || !context || !extensionsOf || !queryContext || !chooseConfig || !configAttribute ||
        !setAttribute || !_eglQuerySurface || !display())
        return;
    _display = display();
    _eglSurface = surface(EGL_DRAW);
    const char* const extensions = extensionsOf(_display, EGL_EXTENSIONS);
    // The second name is tried if the first is not listed or its function was not found. This is
    // apart from the choice of path: it decides whether a swap can be told what changed.
    for (const char* const damage : {"EGL_KHR_swap_buffers_with_damage", "EGL_EXT_swap_buffers_with_damage"})
        if (!_eglSwapWithDamage && lists(extensions, damage)) {
            const std::string function = std::string_view(damage).ends_with("KHR_swap_buffers_with_damage")
                                             ? "eglSwapBuffersWithDamageKHR"
                                             : "eglSwapBuffersWithDamageEXT";
            _eglSwapWithDamage = lookUp<unsigned(Handle, Handle, const int*, int)>(function.c_str());
        }
    const std::string withDamage = _eglSwapWithDamage ? ", with the changed rectangles" : "";

    // Finds the context's config by its id, which matches one config at most, and asks whether its
    // surfaces may preserve their back buffer. EGL refuses the preserved behaviour on a config
    // without that bit.
    const auto canPreserve = [&] {
        int id = 0;
        int surfaceTypes = 0;
        int count = 0;
        Handle config = nullptr;
        if (!queryContext(_display, context(), EGL_CONFIG_ID, &id))
            return false;
        const int byId[] = {EGL_CONFIG_ID, id, EGL_NONE};
        return chooseConfig(_display, byId, &config, 1, &count) && count == 1 &&
               configAttribute(_display, config, EGL_SURFACE_TYPE, &surfaceTypes) &&
               (surfaceTypes & EGL_SWAP_BEHAVIOR_PRESERVED_BIT) != 0;
    };
    // Receives the swap behaviour read back after setting it, so that PRESERVED_SWAP is taken on
    // what the surface reports, not on the request alone.
    int behaviour = 0;
    if (copiesWholeFrames) {
        _description = ", as asked";
    } else if (lists(extensions, "EGL_EXT_buffer_age")) {
        _path = Path::BUFFER_AGE;
        _description = "swapped, with the back buffer's age (EGL_EXT_buffer_age)" + withDamage;
    } else if (canPreserve() && setAttribute(_display, _eglSurface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
               _eglQuerySurface(_display, _eglSurface, EGL_SWAP_BEHAVIOR, &behaviour) &&
               behaviour == EGL_BUFFER_PRESERVED) {
        _path = Path::PRESERVED_SWAP;
        _description = "swapped, with a preserved back buffer (EGL_BUFFER_PRESERVED)" + withDamage;
    }
}

int Presenter::backBufferAge() const {
    switch (_path) {
    case Path::SINGLE_BUFFER:
    case Path::SHARED_FRAMEBUFFER:
    case Path::COPIED_RECTANGLES:
    case Path::PRESERVED_SWAP: return 1;
    case Path::WHOLE_COPY: return 0;
    case Path::BUFFER_AGE: break;
    }
    // Under BUFFER_AGE this pointer tells the two systems apart, as `chooseForEgl` leaves it null.
    if (_glxQueryDrawable) {
        unsigned age = 0;
        _glxQueryDrawable(_display, _glxDrawable, GLX_BACK_BUFFER_AGE, &age);
        return static_cast<int>(age);
    }
    // A failed query gives 0, the same as contents lost, so that the caller draws the whole frame.
    int age = 0;
    return _eglQuerySurface(_display, _eglSurface, EGL_BUFFER_AGE, &age) ? age : 0;
}

void Presenter::prepareToDraw() {
    // This path has neither an SDL window nor a renderer here; both pointers are null.
    if (_path == Path::SHARED_FRAMEBUFFER)
        return;
    // The size starts as 0, 0, so the first frame causes no extra swap; going from 800 by 600 to
    // 1024 by 768 later causes one.
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    // Software OpenGL sizes its back buffer anew after a swap only; copied out of a buffer of the old size, a
    // rectangle would reach outside it.
    if (_path == Path::COPIED_RECTANGLES && _drawnSize != std::pair{width, height} && _drawnSize != std::pair{0, 0})
        SDL_RenderPresent(_renderer);
    _drawnSize = {width, height};
}

void Presenter::present(const std::vector<Rect>& areas) const {
    const bool isWhole = areas.empty();
    if (_path == Path::SHARED_FRAMEBUFFER)
        return presentFramebuffer(areas);
    if (_path == Path::COPIED_RECTANGLES) {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(_window, &width, &height);
        // SDL queues its drawing. The queue must reach GL before a native call that SDL knows
        // nothing of, or the copy would miss the latest quads.
        SDL_RenderFlush(_renderer);
        for (const Rect& area : isWhole ? std::vector{Rect{0, 0, 1.0 * width, 1.0 * height}} : areas) {
            const auto [x, y, w, h] = fromBottom(area, width, height);
            _glxCopySubBuffer(_display, _glxDrawable, x, y, w, h);
        }
    } else if (_eglSwapWithDamage && !isWhole) {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(_window, &width, &height);
        // Four numbers for each area, as EGL expects them: three areas give twelve numbers and a
        // count of 3.
        std::vector<int> rectangles;
        for (const Rect& area : areas) {
            const auto corners = fromBottom(area, width, height);
            rectangles.insert(rectangles.end(), corners.begin(), corners.end());
        }
        SDL_RenderFlush(_renderer);
        _eglSwapWithDamage(_display, _eglSurface, rectangles.data(), static_cast<int>(areas.size()));
    } else {
        SDL_RenderPresent(_renderer);
    }
}

void Presenter::presentFramebuffer(const std::vector<Rect>& areas) const {
    const Framebuffer::Area bounds = _framebuffer->bounds();
    // Besides having nothing to show, a negative size would give `std::clamp` an upper bound below
    // its lower one, which is undefined.
    if (bounds.width <= 0 || bounds.height <= 0)
        return;
    std::vector<Framebuffer::Area> rectangles;
    for (const Rect& area : areas) {
        // Rows are counted from the top here, so nothing is flipped as it is for GL.
        const int left = std::clamp(static_cast<int>(std::floor(area.x)), 0, bounds.width);
        const int top = std::clamp(static_cast<int>(std::floor(area.y)), 0, bounds.height);
        const int right = std::clamp(static_cast<int>(std::ceil(area.right())), left, bounds.width);
        const int bottom = std::clamp(static_cast<int>(std::ceil(area.bottom())), top, bounds.height);
        if (right > left && bottom > top)
            rectangles.push_back({left, top, right - left, bottom - top});
    }
    // An empty list is what a request for the whole frame passes on. Areas that were given but all
    // lie outside must therefore send nothing.
    if (areas.empty() || !rectangles.empty())
        _framebuffer->present(rectangles);
}

} // namespace boxcar
