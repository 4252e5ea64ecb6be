#include "platform/runtime/CommandLine.hpp"

#include <charconv>

namespace boxcar {

namespace {

constexpr int MIN_WINDOW_SIDE = 100;
constexpr int MAX_WINDOW_SIDE = 8192;

std::optional<double> parseSide(std::string_view text) {
    int pixels = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data(), end, pixels).ptr != end || pixels < MIN_WINDOW_SIDE || pixels > MAX_WINDOW_SIDE)
        return std::nullopt;
    return pixels;
}

std::optional<Size> parseSize(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    return width && height ? std::optional(Size{*width, *height}) : std::nullopt;
}

} // namespace

std::optional<CommandLine> CommandLine::parse(std::span<const std::string_view> arguments) {
    CommandLine parsed;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--help") {
            parsed.action = Action::SHOW_HELP;
        } else if (*argument == "--version") {
            parsed.action = Action::SHOW_VERSION;
        } else if (*argument == "--fullscreen") {
            parsed.options.isFullscreen = true;
        } else if (*argument == "--size" && argument + 1 != arguments.end()) {
            const auto size = parseSize(*++argument);
            if (!size)
                return std::nullopt;
            parsed.options.windowSize = *size;
        } else {
            return std::nullopt;
        }
    }
    return parsed;
}

} // namespace boxcar
