#pragma once

#include "platform/runtime/Runtime.hpp"

#include <span>

namespace boxcar {

/// What the program's arguments ask for.
struct CommandLine {
    enum class Action { PLAY, SHOW_HELP, SHOW_VERSION };

    static constexpr std::string_view SYNOPSIS = "[--size WxH] [--fullscreen] [--help] [--version]";
    static constexpr std::string_view OPTION_HELP =
        "  --size WxH    play in a window of that many pixels (1280x720), or as\n"
        "                large as fits on the screen\n"
        "  --fullscreen  fill the screen\n"
        "  --help        show this text\n"
        "  --version     show the version number\n";

    /// Takes the arguments after the program's name. Throws a `std::invalid_argument` that says what is wrong when one
    /// of them is bad.
    static CommandLine parse(std::span<const std::string_view> arguments);

    Action action = Action::PLAY;
    RuntimeOptions options;
};

} // namespace boxcar
