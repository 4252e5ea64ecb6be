/*
 * Finds the age of the back buffer by asking whichever of EGL or GLX the video driver goes with.
 * The functions are looked up at run time, and the age is queried only once the extension is found
 * listed. Both ways ask about what is current, so the window's GL context must be current on the
 * calling thread. Whatever is lacking on the way ends in 0, the answer for unknown contents.
 */
#include "platform/display/BufferAge.hpp"

#include <SDL.h>

#include <cstring>
#include <string_view>

namespace boxcar {

namespace {

// The values of the buffer age extensions of EGL and GLX, and of EGL's names that are needed to ask.
constexpr int EGL_EXTENSIONS = 0x3055;
constexpr int EGL_DRAW = 0x3059;
constexpr int EGL_BUFFER_AGE = 0x313D;
constexpr int GLX_BACK_BUFFER_AGE = 0x20F4;

// Compares whole names between spaces, so that a longer name that merely begins with `name` does
// not count. A null list is taken as empty.
bool lists(const char* extensions, std::string_view name) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name)
            return true;
        // The last name may have no space after it, hence the limit.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

template <class Function>
Function* lookUp(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

bool usesEgl(std::string_view driver) {
    // On X11 SDL uses GLX unless the hint asks for EGL; every other driver is taken to use EGL.
    return driver != "x11" || SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE);
}

int eglAge() {
    using Handle = void*;
    auto* const display = lookUp<Handle()>("eglGetCurrentDisplay");
    auto* const surface = lookUp<Handle(int)>("eglGetCurrentSurface");
    auto* const query = lookUp<unsigned(Handle, Handle, int, int*)>("eglQuerySurface");
    auto* const extensions = lookUp<const char*(Handle, int)>("eglQueryString");
    // The order matters: the pointers are checked before the first call, and the display before
    // its extensions are asked for.
    if (!display || !surface || !query || !extensions || !display() ||
        !lists(extensions(display(), EGL_EXTENSIONS), "EGL_EXT_buffer_age"))
        return 0;
    int age = 0;
    return query(display(), surface(EGL_DRAW), EGL_BUFFER_AGE, &age) ? age : 0;
}

int glxAge() {
    using Handle = void*;
    auto* const display = lookUp<Handle()>("glXGetCurrentDisplay");
    auto* const drawable = lookUp<unsigned long()>("glXGetCurrentDrawable");
    auto* const query = lookUp<void(Handle, unsigned long, int, unsigned*)>("glXQueryDrawable");
    auto* const extensions = lookUp<const char*(Handle, int)>("glXQueryExtensionsString");
    if (!display || !drawable || !query || !extensions || !display() ||
        !lists(extensions(display(), 0), "GLX_EXT_buffer_age"))
        return 0;
    // The query returns no status, so the age starts as unknown.
    unsigned age = 0;
    query(display(), drawable(), GLX_BACK_BUFFER_AGE, &age);
    return static_cast<int>(age);
}

} // namespace

int backBufferAge() {
    const char* const name = SDL_GetCurrentVideoDriver();
    const std::string_view driver = name ? name : "";
    // Off screen, the window is a single buffer that presenting leaves as it is.
    if (driver == "offscreen")
        return 1;
    return usesEgl(driver) ? eglAge() : glxAge();
}

} // namespace boxcar
