/*
 * Lets a test drive the engine by hand and read back what it showed. start builds the engine,
 * fixes the cards if any are given and deals; act, nextPlayer and nextHand then stand in for the
 * players and the view. The RecordingView answers nothing by itself, so the engine waits for the
 * test. Calls pile up as text lines until takeCalls empties them, while offers, round and result
 * keep the full data.
 */
#pragma once

#include "base/EnumText.hpp"
#include "poker/support/TestTable.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {

/// Writes down what the engine shows, one line for each call but those that only mark the acting seat.
struct RecordingView final : SilentView {
    void activate() override { note("activate"); }
    void startPokerGameFromSave(const poker::PokerSave&) override { note("resume"); }
    void showActivePlayer(int seat) override { activeSeat = seat; }
    void hideActivePlayer() override { activeSeat = NO_SEAT; }
    void checkForBigLaydown() override { note("laydown?"); }
    void askShowHideCards() override { note("show?"); }
    void finishPokerGame() override { note("finish"); }
    void addNextOpponent(const Ptr<PlayerDataVO>& player) override { note("newcomer", player->id, player->seat); }
    void askUsersAction(const UserActionDataVO& offer) override {
        offers.push_back(offer);
        note("ask", offer.chipsRequired, offer.minimalBet);
    }

    // The data is stored before the note, here as in the other calls, so that an onCall hook
    // already finds it in place.
    void showNewRound(const poker::NewRound& newRound) override {
        round = newRound;
        note("deal");
    }

    void dealState(Street state, const std::vector<CardDataVO>&, const ShowList& showCards) override {
        shown = showCards;
        note(std::string(toText(state)));
    }

    void showPlayersDecisionRequest(int seat, DecisionType action, Chips chipAmount, const HouseBetDataVO&,
                                    DecisionType tableWord) override {
        tableWords.push_back(tableWord);
        note(std::to_string(seat) + " " + std::string(toText(action)), chipAmount);
    }

    void showWinner(const poker::HandResult& handResult) override {
        result = handResult;
        note("winner");
    }

    // Numbers are appended with spaces, so note("newcomer", 3, 2) gives "newcomer 3 2". The hook
    // gets this function's own string, so it may empty calls, and it may drive the engine on from
    // inside the call.
    void note(std::string line, auto... numbers) {
        ((line += " " + std::to_string(numbers)), ...);
        calls.push_back(line);
        if (onCall)
            onCall(line);
    }

    std::vector<std::string> calls;
    /// What the table calls each action shown.
    std::vector<DecisionType> tableWords;
    std::vector<UserActionDataVO> offers;
    std::function<void(const std::string& line)> onCall;
    poker::NewRound round;
    poker::HandResult result;
    ShowList shown;
    int activeSeat = NO_SEAT;
};

/// An engine that the test drives action by action.
class TableFixture : public testing::Test {
protected:
    // A second setUp in a test replaces the engine but keeps host and view, with their dice,
    // delayed calls and recorded lines.
    void setUp(PokerGameDataVO game, Ptr<poker::PokerSave> stored = nullptr) {
        engine = create<poker::PokerModel>(game, host, std::move(stored));
        engine->view = view;
    }

    /// Deals the first hand: `holeCards` in seat order and then the board, or at random. The engine shares the
    /// game's players.
    void start(PokerGameDataVO&& game, std::string_view holeCards = {}, std::string_view board = {}) {
        // A named rvalue reference is an lvalue, so this picks the overload below and does not
        // call itself.
        start(game, holeCards, board);
    }
    void start(PokerGameDataVO& game, std::string_view holeCards = {}, std::string_view board = {}) {
        setUp(game);
        if (!holeCards.empty()) {
            poker::FixedCards fixed;
            const auto hole = cards(holeCards);
            // Cards go in pairs, so their number must be even: "Kc Kd Qc Qd" gives seat 0 the
            // kings and seat 1 the queens.
            for (std::size_t first = 0; first < hole.size(); first += 2)
                fixed.seats.push_back({hole[first].id, hole[first + 1].id});
            for (const auto& card : cards(board))
                fixed.table.push_back(card.id);
            engine->activateFixedCards(fixed);
        }
        engine->activate();
        // Drops the lines of activation and dealing, so that a test sees only what follows; the
        // view's other fields stay filled.
        view->calls.clear();
    }

    void act(int seat, DecisionType action, Chips chips = 0) { engine->processPlayerAction(seat, action, chips); }
    void nextPlayer() { engine->reportViewFinish(poker::ViewReport::NEXT_PLAYER); }
    void nextHand() { engine->reportViewFinish(poker::ViewReport::WINNER); }

    // Ends the hand without further actions. The finished round stays in the save until nextHand.
    void closeStreets() {
        while (!round().finished)
            engine->nextState();
    }

    poker::PokerSave& save() { return *engine->sharedPokerSave(); }
    poker::RoundObj& round() { return save().round(); }
    std::vector<std::string> takeCalls() { return std::exchange(view->calls, {}); }

    Ptr<TestHost> host = std::make_shared<TestHost>();
    Ptr<RecordingView> view = std::make_shared<RecordingView>();
    Ptr<poker::PokerModel> engine;
};

} // namespace boxcar::test
