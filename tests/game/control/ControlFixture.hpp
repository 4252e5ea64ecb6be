#pragma once

#include "api/main/APIManager.hpp"
#include "game/GameFacade.hpp"
#include "game/NotificationList.hpp"
#include "game/account/AccountDataVO.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/pokergame/ProcessUserActionParamVO.hpp"
#include "game/pokergame/ai/DecisionDataVO.hpp"
#include "game/system/ApplicationDataProxy.hpp"
#include "game/tutorial/TutorialProxy.hpp"
#include "game/util/PokerJuggler.hpp"
#include "game/util/StageJuggler.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/mvc/Mediator.hpp"
#include "poker/PokerModel.hpp"
#include "support/Cards.hpp"
#include "support/Driver.hpp"

#include <deque>
#include <gmock/gmock.h>

namespace boxcar::test {

using namespace NotificationList;

/// Takes the room's part in the handshake. Like the room, it answers later, not from inside the notification.
class StandInRoom final : public Mediator {
public:
    StandInRoom() : Mediator("StandInRoom") {
        // Each of these notifications queues one report, which waits until answer() sends it.
        for (const auto shown : {ROUND_STARTED, DEALER_MADE_ACTION, PLAYER_MADE_DECISION})
            handle(shown, [this] { answers.push_back(poker::ViewReport::NEXT_PLAYER); });
        // This reply skips the queue and goes out from inside the handler, provided that the proxy
        // is ready to leave the room.
        handle(POKER_TROPHIES_FINISHED, [] {
            if (proxy<PokerGameProxy>().takeReadyToLeaveRoom())
                sendNotification(SHOW_POKER_FINISH_MESSAGE);
        });
    }

    std::deque<poker::ViewReport> answers;
};

/// Keeps the service actions of the poker game.
struct ServiceSpy final : IAPIProxy {
    void reportAction(std::string_view actionName, const Payload& param) override {
        reports[std::string(actionName)].push_back(param);
    }
    std::vector<std::string_view> interestedActionList() const override {
        return {APIActionList::POKER_STARTED, APIActionList::PPA_EVENT, APIActionList::WON_AWARD};
    }
    void start() override {}
    std::string_view qualifiedClassName() const override { return "ServiceSpy"; }

    // An action that was never reported gives an empty list, so a test can also check that nothing
    // was sent.
    const std::vector<Payload>& of(std::string_view action) { return reports[std::string(action)]; }

    std::map<std::string, std::vector<Payload>> reports;
};

/// The real facade and engine with a new account, and no screen.
class ControlFixture : public testing::Test, protected Driver {
protected:
    static constexpr int USER = 2;
    /// The button is at seat 0, so the user posts the big blind and seat 3 opens. The user flops three aces against
    /// seat 3's kings.
    static constexpr std::string_view ACES = "aces";
    /// The same with those two hands swapped.
    static constexpr std::string_view KINGS = "kings";
    static constexpr std::string_view SHUFFLED = "shuffled";

    ControlFixture() {
        // Set first, so it also records the set-up below. Those notifications are dropped at the
        // end of the constructor, and counts start from zero in each test.
        GameFacade::instance().setTracer([this](const Notification& each) { sent.push_back(each); });
        create<StageJuggler>()->gotContext(true);
        create<PokerJuggler>()->gotContext(true);
        proxy<ApplicationDataProxy>().init();
        LanguageManager::instance().setLangXML(proxy<LanguageProxy>().getCurrentLanguage()->data);
        sendNotification(INITIALIZE_SOUND_MANAGER);
        sendNotification(CREATE_ACCOUNT, CreateAccountParamVO{.name = "Sam"});
        game().init();

        addChapter(ACES, deal("As Ah", "Ks Kh"));
        addChapter(KINGS, deal("Ks Kh", "As Ah"));
        addChapter(SHUFFLED, std::nullopt);
        Facade::instance().registerMediator(room);
        APIManager::instance().addAPIProxy(services);
        sent.clear();
    }

    // The tracer holds `this`, so it must go before the fixture does.
    ~ControlFixture() override { Facade::instance().setTracer(nullptr); }

    static PokerGameProxy& game() { return proxy<PokerGameProxy>(); }
    static const PokerGameProxyDataVO& state() { return game().proxyData(); }

    void startLesson(std::string_view chapter) {
        // Reports left from an earlier game would otherwise be sent into the new one.
        room->answers.clear();
        sendNotification(CREATE_TUTORIAL_GAME, chapter);
        sendNotification(START_POKER_GAME);
        answer();
    }

    /// Gives every answer that is due, also those that become due meanwhile.
    void answer() {
        while (!room->answers.empty()) {
            // Copied and removed before sending, because handling the report may queue further
            // ones.
            const auto report = room->answers.front();
            room->answers.pop_front();
            sendNotification(REPORT_VIEW_FINISH, report);
        }
    }

    static void runTableClock(double seconds) { PokerJuggler::instance().advanceTime(seconds); }

    /// Plays on until `notification` is sent.
    void playUntil(std::string_view notification) {
        // Waits for a new notification, even if the same one was sent before. The limit is 1000
        // steps of 0.1, or 100 seconds at the table, so a stuck game fails instead of hanging.
        const auto before = count(notification);
        for (int turn = 0; turn < 1000 && count(notification) == before; ++turn) {
            runTableClock(0.1);
            answer();
        }
        // A failed ASSERT_GT leaves this method but not the test that called it.
        ASSERT_GT(count(notification), before) << notification;
    }

    /// One scripted action, shown and answered.
    void act(int seat, DecisionType action, Chips chips = 0) {
        sendNotification(PROCESS_USER_ACTION, ProcessUserActionParamVO{action, chips, seat});
        // The clock runs until the room has something to answer, since the action may take time to
        // be shown. If nothing comes within 100 seconds of table time, answer() has nothing to
        // send.
        for (int turn = 0; turn < 1000 && room->answers.empty(); ++turn)
            runTableClock(0.1);
        answer();
    }

    void dealNextStreet() {
        sendNotification(SET_NEXT_DEALER_STATE);
        answer();
    }

    /// The names of the notifications since the last call.
    std::vector<std::string> takeSent() {
        std::vector<std::string> names;
        // Empties the record, so count() and last() then see later notifications only.
        for (const auto& each : std::exchange(sent, {}))
            names.push_back(each.name);
        return names;
    }

    std::ptrdiff_t count(std::string_view name) const { return std::ranges::count(sent, name, &Notification::name); }

    template <class Body>
    Body last(std::string_view name) const {
        // Searches from the end to find the latest one. If there is none, require() gets a null
        // pointer together with the name.
        const auto found = std::ranges::find(sent.rbegin(), sent.rend(), name, &Notification::name);
        return require(found == sent.rend() ? nullptr : &*found, name).body.as<Body>();
    }

    /// One field of every participant, by seat.
    template <class T>
    static std::vector<T> bySeat(T PlayerDataVO::*field) {
        std::vector<T> values;
        for (const auto& player : game().getPlayerListFromCurrentGame())
            values.push_back((*player).*field);
        return values;
    }

    std::vector<Notification> sent;
    // Created before the constructor's body runs, which registers both helpers.
    Ptr<StandInRoom> room = create<StandInRoom>();
    Ptr<ServiceSpy> services = std::make_shared<ServiceSpy>();

private:
    // The five hands belong to seats 0 to 4, which puts the user third, as USER is 2, and the
    // opener fourth. The table's first card is an ace, while no table card helps the kings, so
    // they stay a pair.
    static FixedRoundCardListDataVO deal(std::string_view user, std::string_view opener) {
        FixedRoundCardListDataVO fixed{.tableCards = cards("Ad 7c 2d 9s 4h")};
        for (const auto hole : std::array<std::string_view, 5>{"8c 3s", "Jc 6d", user, opener, "Qd Tc"})
            fixed.playerCards.push_back({cards(hole)[0], cards(hole)[1]});
        return fixed;
    }

    static void addChapter(std::string_view id, std::optional<FixedRoundCardListDataVO> fixedCards) {
        const auto chapter = std::make_shared<TutorialDataVO>();
        // With five seats, the one after 4 is seat 0, where the button stands in these chapters.
        chapter->dealerId = 4;
        // Cards lie open exactly when they are fixed, so the shuffled chapter keeps them closed.
        chapter->cardsOpen = fixedCards.has_value();
        chapter->fixedCards = std::move(fixedCards);
        proxy<TutorialProxy>().addTutorial(id, chapter);
    }
};

} // namespace boxcar::test
