#pragma once

#include "game/view/ui/screen/roompoker/PokerRoomHud.hpp"
#include "platform/mvc/Mediator.hpp"
#include "records/DecisionType.hpp"
#include "records/PokerPlayerHouseDataVO.hpp"
#include "records/UserActionDataVO.hpp"

namespace boxcar {

struct PokerGameMessageData;

/// Where the user's decisions enter the game: it shows the action controls when the engine asks, and turns a tap on
/// one into `PROCESS_USER_ACTION`. It also carries out the room menu's entries and shows the table's big messages.
class PokerRoomHudMed final : public Mediator {
public:
    static constexpr std::string_view NAME = "PokerGameHud";

    /// `hud` has been built.
    explicit PokerRoomHudMed(Ptr<PokerRoomHud> hud);

    /// What a bar that is built now shows of the game.
    static PokerRoomHud::Setup currentSetup();

    void onRegister() override;

private:
    // The user's turn
    void askUser(const UserActionDataVO& request);
    void changePokerControllerState(bool show);
    void handleFold();
    void handleFoldAndSkip();
    void handleCall();
    void handleBet(DecisionType action, Chips amount);
    void act(DecisionType action, Chips chipAmount, HouseBetDataVO houseBet = {});

    // The sheets and the room menu
    void handleOverview() const;
    void handleOptions();
    static void handleUpsell();
    void handleExit();
    void handleLeaveTable();
    void closeMenuWithClick();
    static void exitToMainMenu();

    // The course of the game
    void showUserHouses();
    void showStartMessage(const PokerGameMessageData* data);
    void showGameMessage(const PokerGameMessageData* data);
    void showMessage(std::string_view text, bool isGreen, bool clickToRemove);
    static void closeFinishedGame();

    Ptr<PokerRoomHud> _hud;
    /// The engine's last request.
    UserActionDataVO _userDecision;
    /// Between two hands the standings are in flux.
    bool _isOverviewActive = true;
};

} // namespace boxcar
