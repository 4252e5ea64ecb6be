/*
 * Sets up a running game whose screen holds only a backdrop and the control bar, and lets a test
 * play it turn by turn. ControlBarDriver creates a lesson with fixed cards, opens
 * ControlBarScreenMed and records the notifications that follow in sent. A test then deals, asks
 * the user with ask or moves an opponent with act, and reads the outcome from sent through count,
 * last and sentOf.
 */
#pragma once

#include "game/NotificationList.hpp"
#include "game/account/AccountDataVO.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/pokergame/ProcessUserActionParamVO.hpp"
#include "game/pokergame/ai/AIViewProxy.hpp"
#include "game/tutorial/TutorialProxy.hpp"
#include "game/view/med/ControlledTriggerList.hpp"
#include "game/view/med/StageMed.hpp"
#include "game/view/med/TriggererControlMed.hpp"
#include "game/view/med/screen/BaseScreenMed.hpp"
#include "game/view/med/screen/pokergamescreen/PokerRoomHudMed.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomHud.hpp"
#include "game/view/ui/screen/roompoker/TutorialPokerRoomHud.hpp"
#include "game/view/ui/theme/UIHelper.hpp"
#include "game/view/ui/theme/tutorial/TriggererEvent.hpp"
#include "poker/PokerModel.hpp"
#include "poker/table/Betting.hpp"
#include "support/Arrange.hpp"
#include "support/Cards.hpp"
#include "support/GameDriver.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {

using namespace NotificationList;
namespace Tags = ControlledTriggerList;

// LESSON builds the TutorialPokerRoomHud and FULL the plain PokerRoomHud.
enum class Bar { LESSON, FULL };

/// A room with nothing in it but the control bar. No real room has the full one.
class ControlBarScreenMed final : public BaseScreenMed {
public:
    static constexpr std::string_view NAME = "ControlBarScreenMed";

    explicit ControlBarScreenMed(Bar bar) : BaseScreenMed(NAME, create<BaseScreen>()), _bar(bar) {}

    Ptr<PokerRoomHud> hud;
    // The names of the controls that asked for a gate, in the order of asking.
    std::vector<std::string> gates;

protected:
    void createScene() override {
        BaseScreen& screen = *viewComponent();
        const auto backdrop = screen.add<Image>(create<UIHelper>()->getTextureOutofAtlasses("TrainPokerRoom"));
        backdrop->setSize(Stage::current().stageWidth(), Stage::current().stageHeight());

        // Has to listen before the bar is built and initialised. A control that asked earlier
        // would get no TriggererControlMed, and its name would be absent from gates.
        screen.addEventListener(TriggererEvent::TRIGGERER_CONTROL_REQUESTED, this, [this](Event& event) {
            const auto& request = event.data.as<TriggererRequestParams>();
            gates.push_back(request.name);
            registerRelatedMediator(create<TriggererControlMed>(request.name, request.viewComponent));
        });
        hud = _bar == Bar::FULL ? create<PokerRoomHud>(screen) : create<TutorialPokerRoomHud>(screen);
        hud->init(PokerRoomHudMed::currentSetup());
        screen.addChild(hud);
        // Comes after init, so the mediator is handed a bar that is already set up.
        registerRelatedMediator(create<PokerRoomHudMed>(hud));
    }

private:
    Bar _bar;
};

struct ControlBarSetUp {
    Bar bar = Bar::LESSON;
    PokerGameTypes type = PokerGameTypes::TUTORIAL_GAME;
    std::string_view userCards = "As Ah";
    std::string_view board = "Ad 7c 2d 9s 4h";
    Size screen{1280, 720};
    std::string language = "en-GB";
};

/// The real game and engine behind the control bar. Nothing moves by itself: the test plays the opponents.
/// The user has 100 chips and is the big blind of 8; seat 3 opens with kings.
class ControlBarDriver : public GameDriver {
public:
    static constexpr int USER = 2;

    explicit ControlBarDriver(const ControlBarSetUp& setUp = {})
        : GameDriver({.screen = setUp.screen, .languages = {setUp.language}}) {
        // The order matters: the proxies come first, then the account, then the game, and the
        // screen last, because building the screen asks for the current setup of the bar.
        sendNotification(INITIALIZE_PROXIES_AFTER_FIRST_LOAD);
        sendNotification(CREATE_ACCOUNT, CreateAccountParamVO{.name = "Sam"});
        createGame(setUp);
        mediator<StageMed>().registerScreen(ControlBarScreenMed::NAME,
                                            [bar = setUp.bar] { return create<ControlBarScreenMed>(bar); });
        sendNotification(CHANGE_SCREEN, ControlBarScreenMed::NAME);
        // Set only after the screen was requested, so what was sent while setting up is not
        // recorded.
        Facade::instance().setTracer([this](const Notification& each) { sent.push_back(each); });
        step();
    }

    // The tracer holds a pointer to this driver and would write into a destroyed list if it
    // outlived it.
    ~ControlBarDriver() { Facade::instance().setTracer(nullptr); }

    static PokerGameProxy& game() { return proxy<PokerGameProxy>(); }
    // Works only while the screen is registered and its scene has been created.
    static PokerRoomHud& hud() { return *mediator<ControlBarScreenMed>().hud; }

    static void deal() { sendNotification(START_POKER_GAME); }
    static void dealNextStreet() { sendNotification(SET_NEXT_DEALER_STATE); }

    /// As the engine would ask the user with that price, whatever the table says it is.
    void ask(Chips chipsRequired) {
        game().getPokerView().askUsersAction(poker::offerTo(game().getPokerModel().pokerSave(), USER, chipsRequired));
        step();
        // Drops all that led up to the question. What a test counts afterwards is the answer
        // alone, and sent.front() is the first thing the user's tap caused.
        sent.clear();
    }

    /// Also waits until an opponent has thought it over.
    void act(int seat, DecisionType action, Chips chips = 0) {
        // Counted before the action is sent, since the decision may already be recorded by the
        // time the call returns. Counting later could wait for one that never comes.
        const auto before = count(PLAYER_MADE_DECISION);
        sendNotification(PROCESS_USER_ACTION, ProcessUserActionParamVO{action, chips, seat});
        waitUntil([&] { return count(PLAYER_MADE_DECISION) > before; }, "the decision");
    }

    std::ptrdiff_t count(std::string_view name) const { return std::ranges::count(sent, name, &Notification::name); }

    template <class Body>
    Body last(std::string_view name) const {
        // Searches from the back to find the newest of that name. If there is none, require
        // receives null along with the name that was looked for.
        const auto found = std::ranges::find(sent.rbegin(), sent.rend(), name, &Notification::name);
        return require(found == sent.rend() ? nullptr : &*found, name).body.as<Body>();
    }

    /// Those of `names` that were sent, in the order of sending.
    std::vector<std::string> sentOf(std::initializer_list<std::string_view> names) const {
        std::vector<std::string> found;
        for (const auto& each : sent)
            if (std::ranges::count(names, each.name) > 0)
                found.push_back(each.name);
        return found;
    }

    // Grows from the end of the set-up, or from the last ask, and is in the order of sending.
    std::vector<Notification> sent;

private:
    static void createGame(const ControlBarSetUp& setUp) {
        const auto chapter = std::make_shared<TutorialDataVO>();
        chapter->dealerId = 4;
        chapter->fixedCards = {.tableCards = cards(setUp.board)};
        // The position in this list is the seat: the user's cards come third, at index 2, which is
        // USER, and the kings at seat 3.
        for (const auto hole : std::array<std::string_view, 5>{"8c 3s", "Jc 6d", setUp.userCards, "Ks Kc", "Qd Tc"})
            chapter->fixedCards->playerCards.push_back({cards(hole)[0], cards(hole)[1]});
        proxy<TutorialProxy>().addTutorial("controlBar", chapter);
        sendNotification(CREATE_TUTORIAL_GAME, "controlBar");
        // The game is created as a lesson with its fixed cards, and only then given the type under
        // test. That way another type of game is played with known cards too.
        arrange(game().getPokerGameData())->type = setUp.type;
    }
};

} // namespace boxcar::test
