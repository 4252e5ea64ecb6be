#pragma once

#include "game/view/ui/screen/AutoDisposingContainer.hpp"

namespace boxcar {

/// The sheet that asks for a rating. A tap on a button dispatches that button's tag.
class RateGame final : public AutoDisposingContainer {
public:
    static constexpr std::string_view RATE_BUTTON = "rateButton";
    static constexpr std::string_view QUIT_BUTTON = "quitButton";

    /// Only the first call counts.
    void init();

private:
    void addRule(double y);
    void addButton(std::string_view key, std::string_view tag, double side);

    Size _sheet;
};

} // namespace boxcar
