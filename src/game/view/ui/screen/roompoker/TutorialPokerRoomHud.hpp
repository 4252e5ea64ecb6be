#pragma once

#include "game/view/ui/screen/roompoker/PokerRoomHud.hpp"

namespace boxcar {

/// The controls of a lesson's table: no diamonds, peeking, houses or last hand, and a menu that is never gated.
class TutorialPokerRoomHud final : public PokerRoomHud {
public:
    using PokerRoomHud::PokerRoomHud;

    void init(const Setup& setup) override {
        createSheetTabs();
        _lastHandButton->setVisible(false);
        createPokerSpeedButton(setup.speed);
        createShowHideCards();
        lockLastHandButton();
        createMenu();
        createBottomBar();
        createHouseSelector();
    }
};

} // namespace boxcar
