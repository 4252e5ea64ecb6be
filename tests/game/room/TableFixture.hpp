#pragma once

#include "game/NotificationList.hpp"
#include "game/StatusInfo.hpp"
#include "game/account/AccountDataVO.hpp"
#include "game/options/OptionParams.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/pokergame/ProcessUserActionParamVO.hpp"
#include "game/pokergame/ai/AIViewProxy.hpp"
#include "game/tutorial/TutorialId.hpp"
#include "game/tutorial/TutorialProxy.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomScene.hpp"
#include "platform/mvc/Facade.hpp"
#include "platform/mvc/Mediator.hpp"
#include "poker/PokerModel.hpp"
#include "support/Arrange.hpp"
#include "support/Cards.hpp"
#include "support/GameDriver.hpp"
#include "support/TablePlayer.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {

using namespace NotificationList;

/// The lessons' table, without their menu and scripts. Seat 0 has the button, the user posts the big blind of 8 and
/// seat 3 opens. The test may move every seat itself, as a lesson does, until it lets the opponents `playOn`.
class TableGame : public GameDriver {
public:
    using Move = TablePlayer::Move;
    using BySeat = TablePlayer::BySeat;
    static constexpr int USER = 2;

    struct Deal {
        /// Five pairs of hole cards and the board, in the shorthand of `cards`; shuffled when empty.
        std::string_view holeCards, board;
        /// By default the user has 100 and the others 200.
        std::vector<Chips> stacks;
    };

    explicit TableGame(DriverOptions options = {}) : GameDriver(std::move(options)) {
        toIdleMainMenu();
        sendNotification(CREATE_ACCOUNT, CreateAccountParamVO{.name = "Sam Hill"});
        Facade::instance().removeMediator("TutorialSelectionPopupMed");
    }

    static PokerGameProxy& game() { return proxy<PokerGameProxy>(); }
    static poker::PokerModel& engine() { return game().getPokerModel(); }
    static PokerRoomScene& scene() { return TablePlayer::scene(); }

    static void setSpeed(PokerGameSpeed speed) {
        sendNotification(OPTION_CHANGED, create<GameSpeedOptionParamVO>(OptionTypes::GAME_SPEED, speed));
    }

    /// A game of three hands, like the last lesson's.
    static void createGame(const Deal& deal = {}) {
        const auto chapter = std::make_shared<TutorialDataVO>();
        chapter->dealerId = 4;
        if (const auto hole = cards(deal.holeCards); !hole.empty()) {
            chapter->fixedCards = {.tableCards = cards(deal.board)};
            for (std::size_t index = 0; index < hole.size(); index += 2)
                chapter->fixedCards->playerCards.push_back({hole[index], hole[index + 1]});
        }
        proxy<TutorialProxy>().addTutorial(TutorialId::REAL_DEAL, chapter);
        proxy<TutorialProxy>().activateTutorial(TutorialId::REAL_DEAL);
        StatusInfo::instance().TUTORIAL_ROUNDS_PLAYED = 0;
        sendNotification(CREATE_TUTORIAL_GAME, TutorialId::REAL_DEAL);
        for (std::size_t seat = 0; seat < deal.stacks.size(); ++seat)
            arrangeSeats(engine())[seat]->chipAmount = deal.stacks[seat];
    }

    void enterRoom() {
        sendNotification(CHANGE_SCREEN, std::string(ScreenNames::POKER_ROOM).append(ScreenNames::FORCE_SUFFIX));
        waitForScreen(ScreenNames::POKER_ROOM);
        clearNotifications();
    }

    /// Enters the room and waits for the end of the deal.
    void sitDown(const Deal& deal = {}) {
        createGame(deal);
        enterRoom();
        show([] { sendNotification(START_POKER_GAME); });
    }

    /// Enters the room, where the opponents play by themselves.
    void startFreeGame(const Deal& deal = {}) {
        createGame(deal);
        game().letLessonDecide(false);
        enterRoom();
    }

    void opponent(int seat, DecisionType action, Chips chips = 0) {
        show([&] { sendNotification(PROCESS_USER_ACTION, ProcessUserActionParamVO{action, chips, seat}); });
    }

    static void askUser() { game().getPokerView().askUsersAction(engine().getAskUserActionParams()); }

    void user(Move move) {
        askUser();
        player.expectEnginesNumbers();
        show([&] { player.play(move); });
    }

    void dealStreet() {
        show([] { sendNotification(SET_NEXT_DEALER_STATE); });
    }

    static void playOn() {
        game().letLessonDecide(false);
        sendNotification(REPORT_VIEW_FINISH, poker::ViewReport::NEXT_PLAYER);
    }

    /// Waits until the notification is sent once more, and returns the seconds that took.
    double waitFor(std::string_view notification) {
        const int before = countOf(notification);
        int frames = -1;
        waitUntil([&] { return ++frames, countOf(notification) > before; }, notification);
        return frames * FRAME;
    }

    TablePlayer player{*this};

private:
    /// Takes a step of the hand, and waits until the table has shown it.
    void show(const std::function<void()>& step) {
        const int before = countOf(PENDING_NEXT_PLAYER_DECISION);
        step();
        waitUntil([&] { return countOf(PENDING_NEXT_PLAYER_DECISION) > before; }, "the table's answer");
    }
};

class TableFixture : public testing::Test, protected TableGame {};

} // namespace boxcar::test
