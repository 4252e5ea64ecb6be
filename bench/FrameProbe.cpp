// Preloaded into the real program, it adds a line to the log for each frame that is complete, and one more for the
// first that is not black; or it counts the frames and pixels in a file that it shares with the benchmark. A frame
// reaches the window by a swap, by rectangles copied out of the back buffer, or by rectangles of the window's own
// framebuffer where the processor draws.

#include "Measures.hpp"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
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

/// Where `FRAME_COUNTS_VARIABLE` names a file: the counts, shared with whoever reads the file. Null otherwise.
boxcar::bench::FrameCounts* sharedCounts() {
    static boxcar::bench::FrameCounts* const counts = []() -> boxcar::bench::FrameCounts* {
        const char* const path = std::getenv(boxcar::bench::FRAME_COUNTS_VARIABLE);
        if (!path)
            return nullptr;
        const int file = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (file < 0 || ftruncate(file, sizeof(boxcar::bench::FrameCounts)) != 0)
            return nullptr;
        void* const mapped =
            mmap(nullptr, sizeof(boxcar::bench::FrameCounts), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        close(file);
        return mapped == MAP_FAILED ? nullptr : static_cast<boxcar::bench::FrameCounts*>(mapped);
    }();
    return counts;
}

/// The pixels handed over, then, where they end a frame, its line and that of the first picture: in one write, as each
/// write to the log, a file, costs the program some 25 µs, which the game on its own would not spend. Where the counts
/// are shared, they are all that is kept, and only the first picture is logged.
void note(long long pixels, bool isFrame, bool isPicture) {
    hasShownPicture = hasShownPicture || isPicture;
    if (auto* const counts = sharedCounts()) {
        __atomic_store_n(&counts->pixels, counts->pixels + pixels, __ATOMIC_RELAXED);
        __atomic_store_n(&counts->frames, counts->frames + (isFrame ? 1 : 0), __ATOMIC_RELAXED);
        if (isPicture)
            std::fprintf(stderr, "%s\n", boxcar::bench::PICTURE_LINE);
        return;
    }
    std::fprintf(stderr, "%s%lld\n%s%s%s%s", boxcar::bench::PIXELS_LINE, pixels,
                 isFrame ? boxcar::bench::FRAME_LINE : "", isFrame ? "\n" : "",
                 isPicture ? boxcar::bench::PICTURE_LINE : "", isPicture ? "\n" : "");
}

long long pixelsOf(const SDL_Rect* rects, int count) {
    long long pixels = 0;
    for (int index = 0; index < count; ++index)
        pixels += static_cast<long long>(rects[index].w) * rects[index].h;
    return pixels;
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
    note(static_cast<long long>(width) * height, isFrame, isPicture);
}

/// Whether the middle of the window's own framebuffer is anything but black, the first time it is not.
bool finishesFirstPicture(SDL_Window* window) {
    const SDL_Surface* const surface = SDL_GetWindowSurface(window);
    if (hasShownPicture || !surface)
        return false;
    Uint32 pixel = 0;
    std::memcpy(&pixel,
                static_cast<const Uint8*>(surface->pixels) + surface->pitch * (surface->h / 2) + 4 * (surface->w / 2),
                sizeof pixel);
    return (pixel & 0x00FFFFFF) != 0;
}

} // namespace

int SDL_UpdateWindowSurface(SDL_Window* window) {
    static auto* const update = next<int(SDL_Window*)>("SDL_UpdateWindowSurface");
    const bool isPicture = finishesFirstPicture(window);
    const int result = update(window);
    const SDL_Surface* const surface = SDL_GetWindowSurface(window);
    note(surface ? static_cast<long long>(surface->w) * surface->h : 0, true, isPicture);
    return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static auto* const update = next<int(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
    const bool isPicture = finishesFirstPicture(window);
    const int result = update(window, rects, count);
    note(pixelsOf(rects, count), true, isPicture);
    return result;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static auto* const present = next<void(SDL_Renderer*)>("SDL_RenderPresent");
    const bool isPicture = finishesFirstPicture(renderer);
    present(renderer);
    // A swap hands over the whole window, whatever was drawn anew.
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    note(static_cast<long long>(width) * height, true, isPicture);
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
