#pragma once

#include "game/pokergame/PokerDealer.hpp"
#include "game/pokergame/ai/PokerPlayerStates.hpp"
#include "platform/mvc/Proxy.hpp"

namespace boxcar {

/// The engine's view: it turns each call of the engine into a notification.
///
/// The room answers with `REPORT_VIEW_FINISH`, whose body is a `poker::ViewReport`, and only that moves the engine
/// on: NEXT_PLAYER once for each `ROUND_STARTED`, `DEALER_MADE_ACTION` and `PLAYER_MADE_DECISION` from here, and
/// WINNER at most once for each `ROUND_COMPLETED` and `ADD_NEXT_OPPONENT`.
class AIViewProxy final : public Proxy, public poker::PokerView {
public:
    static constexpr std::string_view NAME = "aiViewProxy";
    static constexpr std::string_view REGISTRY_KEY = "pokerView";

    AIViewProxy() : Proxy(NAME) {}

    PokerDealer& dealer() override { return *_dealer; }

    void activate() override;
    /// `INIT_POKER_TABLE_FROM_SAVE` with a `PokerTableStateDataVO`.
    void startPokerGameFromSave(const poker::PokerSave& pokerSave) override;
    /// `ROUND_STARTED` with a `PokerRoundDataVO`; ends the game instead when the user is busted.
    void showNewRound(const poker::NewRound& round) override;

    /// `SHOW_ACTIVE_PLAYER` with the seat, an `int`.
    void showActivePlayer(int seat) override;
    void hideActivePlayer() override;

    /// `ASKED_USER_ACTION` with a `UserActionDataVO`, and a save a moment later.
    void askUsersAction(const UserActionDataVO& offer) override;
    /// `PLAYER_MADE_DECISION` with a `DecisionDataVO`.
    void showPlayersDecisionRequest(int seat, DecisionType action, Chips chipAmount, const HouseBetDataVO& houseObj,
                                    DecisionType tableWord) override;
    void checkForBigLaydown() override;

    void askShowHideCards() override;
    /// `ROUND_COMPLETED` with a `PokerRoundCompleteDataVO`.
    void showWinner(const poker::HandResult& result) override;

    /// `ADD_NEXT_OPPONENT` with the `PlayerDataVO`.
    void addNextOpponent(const Ptr<PlayerDataVO>& player) override;
    void finishPokerGame() override;

private:
    void doDelayedSaveAfterAskUserAction();

    Ptr<PokerDealer> _dealer = create<PokerDealer>();
    /// The moods of the previous hand, even if that was in another game.
    SeatStates _seatStates;
};

} // namespace boxcar
