#pragma once

#include "game/view/ui/screen/BasePopupMenu.hpp"

namespace boxcar {

struct RatingTexts;

/// Asks for a rating: now, later or never. Its close button counts as later.
class RatingPanel final : public BasePopupMenu {
public:
    static constexpr std::string_view RATE_TAP = "rateTap";
    static constexpr std::string_view LATER_TAP = "laterTap";
    static constexpr std::string_view NEVER_TAP = "neverTap";

    RatingPanel() : BasePopupMenu(LATER_TAP) {}

    void init(const RatingTexts& texts);
};

} // namespace boxcar
