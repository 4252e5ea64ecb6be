// Preloaded into the real program, it adds a line to the log for each frame that is complete.

#include "Measures.hpp"

#include <dlfcn.h>

#include <cstdio>

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    boxcar::bench::finishDrawing(renderer);
    present(renderer);
    std::fprintf(stderr, "%s\n", boxcar::bench::FRAME_LINE);
}
