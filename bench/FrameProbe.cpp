// Preloaded into the real program, it adds a line to the log for each frame that is complete, and one more for the
// first that is not black.

#include "Measures.hpp"

#include <dlfcn.h>

#include <cstdio>

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static bool hasShownPicture = false;
    boxcar::bench::finishDrawing(renderer);
    const bool isPicture = !hasShownPicture && boxcar::bench::isShowingColor(renderer);
    present(renderer);
    std::fprintf(stderr, "%s\n", boxcar::bench::FRAME_LINE);
    if (isPicture) {
        hasShownPicture = true;
        std::fprintf(stderr, "%s\n", boxcar::bench::PICTURE_LINE);
    }
}
