// Preloaded into the real program, it adds a line to the log for each frame that is complete, and one more for the
// first that is not black. A frame reaches the window by a swap, or by rectangles copied out of the back buffer.

#include "Measures.hpp"

#include <dlfcn.h>

#include <cstdio>
#include <string_view>
#include <utility>

namespace {

bool hasShownPicture = false;
/// Drawing has been handed over since the last frame line, and rectangles of it may follow.
bool isFrameFlushed = false;

template <class Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void noteFrame(bool isPicture) {
    std::fprintf(stderr, "%s\n", boxcar::bench::FRAME_LINE);
    if (isPicture) {
        hasShownPicture = true;
        std::fprintf(stderr, "%s\n", boxcar::bench::PICTURE_LINE);
    }
}

/// Whether the frame about to be shown is the first picture.
bool finishesFirstPicture(SDL_Renderer* renderer) {
    boxcar::bench::finishDrawing(renderer);
    return !hasShownPicture && boxcar::bench::isShowingColor(renderer);
}

using CopySubBuffer = void(void*, unsigned long, int, int, int, int);
CopySubBuffer* copySubBuffer = nullptr;

void copyRectangle(void* display, unsigned long drawable, int x, int y, int width, int height) {
    const bool isFrame = std::exchange(isFrameFlushed, false);
    const bool isPicture = isFrame && finishesFirstPicture(SDL_GetRenderer(SDL_GL_GetCurrentWindow()));
    copySubBuffer(display, drawable, x, y, width, height);
    if (isFrame)
        noteFrame(isPicture);
}

} // namespace

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static auto* const present = next<void(SDL_Renderer*)>("SDL_RenderPresent");
    const bool isPicture = finishesFirstPicture(renderer);
    present(renderer);
    noteFrame(isPicture);
}

int SDL_RenderFlush(SDL_Renderer* renderer) {
    static auto* const flush = next<int(SDL_Renderer*)>("SDL_RenderFlush");
    isFrameFlushed = true;
    return flush(renderer);
}

void* SDL_GL_GetProcAddress(const char* name) {
    static auto* const lookUp = next<void*(const char*)>("SDL_GL_GetProcAddress");
    void* const function = lookUp(name);
    if (function && std::string_view(name) == "glXCopySubBufferMESA") {
        copySubBuffer = reinterpret_cast<CopySubBuffer*>(function);
        return reinterpret_cast<void*>(&copyRectangle);
    }
    return function;
}
