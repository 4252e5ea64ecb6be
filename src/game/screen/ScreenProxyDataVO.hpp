#pragma once

#include <string>
#include <string_view>

namespace boxcar {

/// The screen record, saved with each account. A name is empty until it is set.
struct ScreenProxyDataVO {
    static constexpr std::string_view ALIAS = "ScreenProxyDataVO";

    /// Whether the latest accepted request was forced.
    bool force = false;
    /// The screen that is shown or being opened.
    std::string currentScreen;
    std::string prevScreen;
    std::string lastClosedScreen;

    void fields(auto& field) {
        field("force", force);
        field("currentScreen", currentScreen);
        field("prevScreen", prevScreen);
        field("lastClosedScreen", lastClosedScreen);
    }
};

} // namespace boxcar
