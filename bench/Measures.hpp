#pragma once

#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace boxcar::bench {

/// What the frame probe logs.
inline constexpr const char* FRAME_LINE = "frame shown";
inline constexpr const char* PICTURE_LINE = "first picture shown";
/// Followed by the count of pixels that a present handed to the window system: the motion's own measure, which the
/// figures' sway makes larger in one run than in the next.
inline constexpr const char* PIXELS_LINE = "pixels sent ";
/// Names a file where the probe keeps its counts rather than logging each frame: each write to the log costs the
/// program some 25 µs, a few hundredths of its time at rest.
inline constexpr const char* FRAME_COUNTS_VARIABLE = "BOXCAR_FRAME_COUNTS";
/// The file's contents, as the probe updates them in place.
struct FrameCounts {
    long long frames;
    long long pixels;
};

/// Runs from its construction, on the wall clock or on a clock of processor time.
class Stopwatch {
public:
    explicit Stopwatch(clockid_t clock = CLOCK_MONOTONIC) : _clock(clock), _start(now()) {}

    double milliseconds() const { return now() - _start; }

private:
    double now() const {
        timespec time{};
        clock_gettime(_clock, &time);
        return 1e3 * static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_nsec);
    }

    clockid_t _clock;
    double _start;
};

inline double percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples.at((samples.size() - 1) * percent / 100);
}

inline double median(std::vector<double> samples) {
    return percentile(std::move(samples), 50);
}

/// Drawing is only queued, and showing a frame off screen does not wait for it. Reading a pixel back does.
inline void finishDrawing(SDL_Renderer* renderer) {
    constexpr SDL_Rect CORNER{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &CORNER, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

/// Whether the middle of what has been drawn is anything but black.
inline bool isShowingColor(SDL_Renderer* renderer) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const SDL_Rect middle{width / 2, height / 2, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &middle, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    return (pixel & 0x00FFFFFF) != 0;
}

/// A memory figure of the kernel's, in millions of bytes.
inline double megabytes(std::string_view field, const std::string& process) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) * 1024 / 1e6;
    return std::numeric_limits<double>::quiet_NaN();
}

inline double residentMegabytes() {
    return megabytes("VmRSS:", "self");
}

inline double peakMegabytes(const std::string& process = "self") {
    return megabytes("VmHWM:", process);
}

} // namespace boxcar::bench
