#pragma once

#include "platform/runtime/Runtime.hpp"

#include <span>

namespace boxcar {

/// What the program's arguments ask for.
struct CommandLine {
    enum class Action { PLAY, SHOW_HELP, SHOW_VERSION };

    static constexpr std::string_view SYNOPSIS = "[--size WxH] [--fullscreen] [--help] [--version]";
    static constexpr std::string_view OPTION_HELP = "  --size WxH    play in a window of that many pixels (1280x720)\n"
                                                    "  --fullscreen  fill the screen\n"
                                                    "  --help        show this text\n"
                                                    "  --version     show the version number\n";

    /// Takes the arguments after the program's name. Nothing when one of them is bad.
    static std::optional<CommandLine> parse(std::span<const std::string_view> arguments);

    Action action = Action::PLAY;
    RuntimeOptions options;
};

} // namespace boxcar
