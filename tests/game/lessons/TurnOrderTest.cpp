/*
 * Plays every lesson at three bet sizes and checks that its scripted moves obey the turn order of
 * a real poker table. The game passes each notification to TableRules, which compares the move
 * with the engine's round as it stands at that moment. The seat allowed to act comes from
 * nextToAct(), which asks the engine's own betting rules. Checks therefore make sense only while a
 * notification arrives before its move has been applied to the round.
 */
#include "poker/table/TurnOrder.hpp"
#include "LessonGame.hpp"
#include "base/EnumText.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/pokergame/ProcessUserActionParamVO.hpp"
#include "game/tutorial/stepdata/TutorialStepDataVO.hpp"
#include "poker/PokerModel.hpp"
#include "poker/table/Betting.hpp"

namespace boxcar::test {
namespace {

using Move = LessonPlayer::Move;
using poker::AskResult;

/// The seat that the engine would ask next, or none when the street has nobody left to act.
int nextToAct(const poker::RoundObj& round) {
    // Starts at the active seat and passes over those the engine would skip. If seat 1 is active
    // but skipped and seat 2 is to be asked, the result is 2.
    int seat = round.turnObj.activePerson;
    // Limits the walk to one lap, as on a finished street every seat may be skipped.
    for (std::size_t tries = 0; tries < round.playersPlaying.size(); ++tries) {
        if (poker::checkIfPlayerShouldBeAsked(round, seat) != AskResult::SKIP)
            break;
        seat = poker::getNextPlayerIndex(round, seat);
    }
    // Asks again, because the loop also ends after a full lap or on an answer that is neither SKIP
    // nor ASK; both give NO_SEAT.
    return poker::checkIfPlayerShouldBeAsked(round, seat) == AskResult::ASK ? seat : NO_SEAT;
}

/// Watches the moves that a lesson's script makes, as the engine sees the table at each, and fails the test on every
/// one that a poker table does not allow.
class TableRules {
public:
    void watch(const Notification& note) {
        const auto step = proxy<TutorialProxy>().getCurrentStep();
        const auto& game = proxy<PokerGameProxy>();
        // The order matters: each condition makes sure that the next one has something to look at.
        if (!step || !game.hasPokerModel() || !game.getPokerModel().pokerSave().roundObj)
            return;
        const auto& round = *game.getPokerModel().pokerSave().roundObj;
        // Once the pot is paid, nobody has a turn left to check.
        if (round.paid)
            return;
        // Only moves made under these two kinds of step are judged; others pass unchecked.
        if (note.name == NotificationList::PROCESS_USER_ACTION &&
            (dynamic_cast<const NpcDesicionTutorialStepDataVO*>(step.get()) ||
             dynamic_cast<const PokerHudDisableTutorialStepDataVO*>(step.get())))
            checkMove(round, note.body.as<ProcessUserActionParamVO>());
        else if (note.name == NotificationList::SET_NEXT_DEALER_STATE &&
                 dynamic_cast<const DealerStateTutorialStepDataVO*>(step.get()))
            checkClose(round);
    }

    int moves = 0;

private:
    void checkMove(const poker::RoundObj& round, const ProcessUserActionParamVO& move) {
        ++moves;
        // The seat that closes one street may open the next, so the check for acting twice starts
        // anew.
        if (round.state != _street)
            _lastSeat = NO_SEAT;
        _street = round.state;
        // Steps count from 0, and the message gives them from 1.
        const std::string where = "step " + std::to_string(proxy<TutorialProxy>().getCurrentStepNumber() + 1) +
                                  ", seat " + std::to_string(move.seat) + " on the " + std::string(toText(round.state));
        EXPECT_NE(move.seat, _lastSeat) << where << " acts twice in a row";
        EXPECT_EQ(move.seat, nextToAct(round)) << where << " acts out of turn";
        EXPECT_FALSE(round.isAllIn(move.seat)) << where << " acts while all in";
        if (move.action == DecisionType::FOLD) {
            // Folding is only accepted when the seat owes chips.
            EXPECT_GT(poker::chipsNeededToCall(round, move.seat), 0) << where << " folds where it could check";
        }
        _lastSeat = move.seat;
    }

    // A dealer step may end the street only when nobody is left to act.
    void checkClose(const poker::RoundObj& round) {
        const int waiting = nextToAct(round);
        EXPECT_EQ(waiting, NO_SEAT) << "step " << proxy<TutorialProxy>().getCurrentStepNumber() + 1 << " closes the "
                                    << toText(round.state) << " before seat " << waiting << " has acted";
    }

    Street _street = Street::PREFLOP;
    int _lastSeat = NO_SEAT;
};

TEST(LessonTurnOrder, EveryScriptedMoveComesInTurnAtAnyBet) {
    for (const auto& [bet, amount] :
         {std::pair{Move::SMALLEST_BET, "smallest"}, {Move::MIDDLE_BET, "middle"}, {Move::ALL_IN, "top"}}) {
        LessonGame game;
        TableRules rules;
        game.onNotification = [&](const Notification& note) { rules.watch(note); };
        game.student.bet = bet;
        for (const auto chapter : TutorialId::ALL) {
            SCOPED_TRACE(std::string(chapter) + " with the slider at its " + amount);
            // Resets the counter, the street and the last seat for each chapter. The object stays
            // the same, so the callback's reference remains valid.
            rules = {};
            game.student.choose(chapter);
            game.student.playToEnd();
            // Without this, a chapter in which no move was ever checked would pass.
            EXPECT_GT(rules.moves, 1);
        }
    }
}

} // namespace
} // namespace boxcar::test
