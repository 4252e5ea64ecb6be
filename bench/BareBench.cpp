// What a frame costs on this machine with no game at all.

#include "Measures.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace boxcar::bench {

namespace {

constexpr int WIDTH = 1280, HEIGHT = 720;
constexpr int SPRITE_COUNT = 150, SPRITE_SIDE = 64;

SDL_Texture* makePicture(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blendMode) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
    std::ranges::generate(pixels, [color = Uint32{0}]() mutable { return color += 0x01030507; });
    auto* const texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, blendMode);
    return texture;
}

void drawFrame(SDL_Renderer* renderer, SDL_Texture* backdrop, SDL_Texture* sprite, int frame) {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
    for (int index = 0; index < SPRITE_COUNT; ++index) {
        const SDL_Rect place{(index * 83 + frame) % (WIDTH - SPRITE_SIDE), index * 47 % (HEIGHT - SPRITE_SIDE),
                             SPRITE_SIDE, SPRITE_SIDE};
        SDL_RenderCopy(renderer, sprite, nullptr, &place);
    }
    finishDrawing(renderer);
    SDL_RenderPresent(renderer);
}

/// One opaque full-screen picture and 150 blended sprites from one texture, all at their own size.
void bareLoop(benchmark::State& state) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO);
    auto* const window = SDL_CreateWindow("", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL);
    auto* const renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
        return state.SkipWithError(SDL_GetError());
    auto* const backdrop = makePicture(renderer, WIDTH, HEIGHT, SDL_BLENDMODE_NONE);
    auto* const sprite = makePicture(renderer, SPRITE_SIDE, SPRITE_SIDE, SDL_BLENDMODE_BLEND);

    std::vector<double> wall, processor;
    for (int frame = 0; state.KeepRunning(); ++frame) {
        const Stopwatch whole, busy(CLOCK_PROCESS_CPUTIME_ID);
        drawFrame(renderer, backdrop, sprite, frame);
        wall.push_back(whole.milliseconds());
        processor.push_back(busy.milliseconds());
    }
    state.counters = {{"frameMs", median(wall)}, {"frameCpuMs", median(processor)}, {"peakMB", peakMegabytes()}};
    SDL_DestroyRenderer(renderer);
    SDL_Quit();
}

/// What the machine charges a thread for one sleep of the argument's microseconds, in processor time: at rest the game
/// sleeps until the next step of the rest clock and again for the X server's answer to each present, the X server
/// sleeps between frames, and the sound's thread between buffers. A virtual machine charges many times what a real
/// one does.
void sleepCost(benchmark::State& state) {
    const auto length = std::chrono::microseconds(state.range(0));
    const Stopwatch busy(CLOCK_THREAD_CPUTIME_ID);
    int sleeps = 0;
    for (; state.KeepRunning(); ++sleeps)
        std::this_thread::sleep_for(length);
    state.counters = {{"microsecondsASleep", 1000 * busy.milliseconds() / sleeps}};
}

BENCHMARK(bareLoop)->Iterations(600)->Unit(benchmark::kMillisecond);
// A step of the rest clock, and about as long as the X server takes to answer.
BENCHMARK(sleepCost)->Arg(1000000 / 15)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(sleepCost)->Arg(200)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace boxcar::bench
