#pragma once

#include <string>
#include <string_view>

namespace boxcar {

/// A message in large letters over the table: the body of `SHOW_POKER_GAME_MESSAGE`.
struct PokerGameMessageData {
    static constexpr std::string_view RED = "busted";
    static constexpr std::string_view GREEN = "greenfill";

    /// A text key, translated when shown.
    std::string message;
    /// Anything but `GREEN` is shown red.
    std::string color;
    std::string actionName;
    std::string resultActionName;
    bool clickToRemove = false;
};

} // namespace boxcar
