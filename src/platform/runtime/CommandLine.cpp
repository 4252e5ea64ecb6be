/*
 * Turns the arguments into an action and the runtime's options, reading left to right, so a later
 * `--size`, `--help` or `--version` overrides an earlier one. A bad argument throws even after
 * `--help`.
 */
#include "platform/runtime/CommandLine.hpp"

#include <charconv>
#include <stdexcept>

namespace boxcar {

namespace {

constexpr int MIN_WINDOW_SIDE = 100;
constexpr int MAX_WINDOW_SIDE = 8192;

/// Throws, saying what is wrong with it.
double parseSide(std::string_view text, std::string_view size) {
    int pixels = 0;
    const char* const end = text.data() + text.size();
    // Text left over after the digits stops the parse before `end`. Empty or overflowing text may
    // reach `end`, but leaves `pixels` at 0, which is below the minimum.
    if (std::from_chars(text.data(), end, pixels).ptr != end || pixels < MIN_WINDOW_SIDE || pixels > MAX_WINDOW_SIDE)
        throw std::invalid_argument("--size " + std::string(size) + ": each side must be a number of pixels from " +
                                    std::to_string(MIN_WINDOW_SIDE) + " to " + std::to_string(MAX_WINDOW_SIDE));
    return pixels;
}

Size parseSize(std::string_view text) {
    // Splits at the first x: "1280x720x2" gives "1280" and "720x2", and the second is refused as a
    // side.
    const auto cross = text.find('x');
    if (cross == std::string_view::npos)
        throw std::invalid_argument("--size " + std::string(text) + ": give the width and height as in 1280x720");
    return {parseSide(text.substr(0, cross), text), parseSide(text.substr(cross + 1), text)};
}

} // namespace

CommandLine CommandLine::parse(std::span<const std::string_view> arguments) {
    CommandLine parsed;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--help") {
            parsed.action = Action::SHOW_HELP;
        } else if (*argument == "--version") {
            parsed.action = Action::SHOW_VERSION;
        } else if (*argument == "--fullscreen") {
            parsed.options.isFullscreen = true;
        } else if (*argument == "--size") {
            if (argument + 1 == arguments.end())
                throw std::invalid_argument("--size needs the window's width and height, as in 1280x720");
            // The increment consumes the size, so the loop does not take it for an option.
            parsed.options.windowSize = parseSize(*++argument);
        } else {
            throw std::invalid_argument("there is no option " + std::string(*argument));
        }
    }
    return parsed;
}

} // namespace boxcar
