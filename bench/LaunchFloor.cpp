// The least a launch to the splash can cost on this machine: the window and its context as the game makes them,
// textures of the sizes of the splash's pages, made from pixels in memory, and one frame of all of them. It stays up
// until it is asked to close.
//
// launch-floor <title> <width>x<height>...

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int WIDTH = 1280, HEIGHT = 720;

struct PageSize {
    int width = 0;
    int height = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    std::vector<PageSize> pages;
    for (int at = 2; at < argc; ++at)
        if (PageSize size; std::sscanf(argv[at], "%dx%d", &size.width, &size.height) == 2)
            pages.push_back(size);

    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    auto* const window = SDL_CreateWindow(argv[1], SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    auto* const renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer)
        return 1;

    // One buffer serves every page: its pixels are only there to be copied.
    std::size_t largest = 0;
    for (const PageSize& page : pages)
        largest = std::max(largest, std::size_t{4} * page.width * page.height);
    std::vector<std::uint32_t> pixels(largest / 4);
    std::ranges::generate(pixels, [color = std::uint32_t{0x80000000}]() mutable { return color += 0x00030507; });

    SDL_RenderClear(renderer);
    for (const PageSize& page : pages) {
        auto* const texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.width, page.height);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), page.width * 4);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);

    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
    SDL_Quit();
    return 0;
}
