#pragma once

#include "game/screen/ScreenNames.hpp"
#include "game/view/med/screen/BaseScreenMed.hpp"
#include "records/Chips.hpp"

#include <map>

namespace boxcar {

class DelayedCall;
class PokerCard;
class PokerGameProxy;
class PokerPlayer;
class PokerRoomHud;
class PokerRoomScene;
class PokerRoomScreen;
struct CardDataVO;
struct DealerActionDataVO;
struct DecisionDataVO;
struct PlayerDataVO;
struct PokerRoundCompleteDataVO;
struct PokerRoundDataVO;
struct PokerTableStateDataVO;

/// Builds the poker room and plays each hand on its table. The engine takes a step only when the room has shown the
/// one before, and answered with `REPORT_VIEW_FINISH`.
///
/// The room outlives each lesson's game and engine, so it keeps neither. It is registered before the control bar's
/// and the seats' mediators, and hears every notification before they do.
class PokerRoomScreenMed final : public BaseScreenMed {
public:
    static constexpr std::string_view NAME = ScreenNames::POKER_ROOM;

    PokerRoomScreenMed();

    void onRegister() override;
    void handleNotification(const Notification& notification) override;

    PokerRoomScreen& pokerScreen() const;

    /// Hide and show the control bar.
    void lockRoomHud();
    void unlockRoomHud();

    /// Every info box shows what its player has behind in the engine.
    void updateAllChipAmountsInPlayerStatePopups();

    /// Goes on to the upsell screen at once.
    void leaveRoomAfterTimeOut();

    /// The game is over and the room about to be left: it ignores every notification.
    bool busyLeaving = false;

protected:
    void initZone() override { busyLeaving = false; }
    void createScene() override;

private:
    static PokerGameProxy& game();
    PokerRoomScene& scene() const;
    PokerRoomHud& hud() const;
    Ptr<DelayedCall> afterMS(double milliseconds, std::function<void()> step);

    // The room: PokerRoomScreenMed.cpp
    void handleTableRequests();
    void handlePeekRequests();
    void listenToScreen();
    void startPoker();
    void initializeSaloon();
    Ptr<PokerPlayer> addFigure(const Ptr<const PlayerDataVO>& player);
    Ptr<PokerCard> addCardSlot(int seat, int order);
    void addPokerPlayerView(const Ptr<const PlayerDataVO>& player);
    void closeRoom();

    // A hand, up to its last bet: PokerRoomPlayback.cpp
    void startHand(const PokerRoundDataVO& round);
    void showDecision(DecisionDataVO& decision);
    void showBet(const DecisionDataVO& decision);
    void dealStreet(const DealerActionDataVO& street);
    void restoreHand(const PokerTableStateDataVO& state);
    void restorePeeks();
    void updateTableKeys();
    void showStack(int seat);
    void showUncalledExcess();
    Chips shownBackBy(int seat) const;

    // The end of a hand: PokerRoomHandEnd.cpp
    void showResult(const Ptr<PokerRoundCompleteDataVO>& result);
    void joinAllChips();
    void payOut();
    void seatNewcomers();
    void removeBustedPlayers(const PokerRoundCompleteDataVO& result);
    void checkTableReadyForNextRound();
    void addNextOpponent(const Ptr<const PlayerDataVO>& player);

    /// Null until the first hand has ended.
    Ptr<PokerRoundCompleteDataVO> _lastCompletedRoundData;
    // The next hand waits for both.
    bool _isTableCleaned = false;
    bool _isBustedPlayersRemoved = false;
    /// The stake that nobody can match, taken out of the pot and shown back by its owner, by seat. It grows as the
    /// seats that could have matched it fold.
    std::map<int, Chips> _shownBack;
    Ptr<DelayedCall> _leaveRoomAfterTimeOutDelayedRef;
};

} // namespace boxcar
