#pragma once

#include "game/view/ui/screen/BaseScreen.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomHud.hpp"

namespace boxcar {

class PokerRoomScene;

/// The poker room: the table, and the control bar above it. Both dispatch their view events on this screen.
class PokerRoomScreen final : public BaseScreen {
public:
    // From the control bar. A raise and a bet carry the amount, as `Chips`.
    static constexpr std::string_view FOLD_TAP = "foldTap";
    static constexpr std::string_view FOLD_AND_SKIP_TAP = "foldAndSkipTap";
    static constexpr std::string_view CALL_TAP = "callTap";
    static constexpr std::string_view RAISE_TAP = "raiseTap";
    static constexpr std::string_view CHECK_TAP = "checkTap";
    static constexpr std::string_view BET_TAP = "betTap";
    static constexpr std::string_view OVERVIEW_TAP = "overviewTap";
    static constexpr std::string_view HANDINFO_TAP = "handInfoTap";
    static constexpr std::string_view LASTHAND_TAP = "lasthandTap";
    static constexpr std::string_view CONSUMEDIAMOND_TAP = "consumeItemTap";
    /// Whether the user shows the cards of a hand that nobody contested, as a `bool`.
    static constexpr std::string_view SHOW_HIDE_CARDS_ANSWER = "showHideCardsAnswer";

    // From the table.
    /// A card leaves the dealer; the data is the `PositionDataVO` that it flies to.
    static constexpr std::string_view DEALER_SEND_CARD = "dealerSendCard";
    static constexpr std::string_view CARDS_DEAL_ANIMATION_COMPLETED = "cardsdealanimationcompleted";
    /// Also after the turn and the river.
    static constexpr std::string_view DEALER_FLOP_COMPLETE = "dealerFlopComplete";
    static constexpr std::string_view ALL_CHIPS_JOINED = "allChipsJoined";
    static constexpr std::string_view TABLE_CLEANED = "tableCleaned";

    /// Builds the control bar. The table stays empty until its own `init`.
    void init(const PokerRoomHud::Setup& hud);

    /// These throw before `init` and after `dispose`.
    PokerRoomScene& roomScene() const;
    PokerRoomHud& roomHud() const;
};

} // namespace boxcar
