/*
 * Runs small scripts made for these tests through the lesson machinery, to check single kinds of
 * steps apart from the real chapters. The fixture puts a script in place of the steps of
 * CARD_COMBINATIONS and then starts that chapter, so the script plays on its deal. Each test then
 * plays to a bubble or taps controls and looks at the bets, popups or step number that result.
 */
#include "LessonGame.hpp"
#include "game/tutorial/util/TutorialDataUtil.hpp"
#include "game/view/med/ControlledTriggerList.hpp"
#include "game/view/ui/screen/roompoker/popup/HandInfo.hpp"
#include "game/view/ui/theme/tutorial/PointingTutorialArrow.hpp"
#include "support/Arrange.hpp"

namespace boxcar::test {
namespace {

using namespace TutorialDataUtil;
using enum DecisionType;

/// Scripts of the tests' own, on the deal of the second lesson: seat 1 has 4 in, the user 8, and seat 3 opens.
class Steps : public testing::Test, protected LessonGame {
protected:
    // say(1) supplies the texts of the bubble that playTo() knows as "1.01", although the chapter
    // being played is the second.
    static constexpr ChapterKeys say{1};

    // The steps have to be replaced before the chapter is chosen, because choosing starts it.
    void run(std::vector<Step> steps) {
        arrange(tutorials().getTutorial(TutorialId::CARD_COMBINATIONS))->steps.assign(steps.begin(), steps.end());
        student.choose(TutorialId::CARD_COMBINATIONS);
    }
};

TEST_F(Steps, AScriptedMoveAlwaysPaysEnoughToStayIn) {
    run({startHand(), npcDesicion(3, RAISE, 20), npcDesicion(4, CHECK), npcDesicion(0, CALL, 2), npcDesicion(1, BET),
         openPopupStep(say(1))});
    student.playTo("1.01");
    // The raise to 20 sets the price, so the CHECK of seat 4, the CALL of 2 and the plain BET are
    // all lifted to 20. The user has not acted and stays at 8.
    EXPECT_EQ(student.table.bets(), (TablePlayer::BySeat{{0, 20}, {1, 20}, {2, 8}, {3, 20}, {4, 20}}));
}

TEST_F(Steps, AScriptCanWaitForTheHandRankingAndCloseItAgain) {
    run({startHand(), pointHandInfoWithRanking(say(1)), closeCurrentTutorialPopup(), npcDesicion(3, CALL),
         closeHandInfo(), openPopupStep(say(2))});
    student.playTo("1.01");
    wait(1);
    // Step numbers start at 0, so 1 is the hand-info step: after a second the script still waits
    // there for the tap.
    EXPECT_EQ(tutorials().getCurrentStepNumber(), 1);
    tap(ControlledTriggerList::HAND_INFO);
    EXPECT_TRUE(find<HandInfo>());
    student.playTo("1.02");
    EXPECT_FALSE(find<HandInfo>());
}

TEST_F(Steps, ABubbleWaitsItsTurnAndItsArrowPulsesUntilItCloses) {
    run({startHand(), pointToCallButton(say(1)), openPopupStep(say(2)), openPopupStep(say(3))});
    waitUntil([&] { return shows(translate(say(1).text)); });
    // Keeps hold of the arrow, so that its width can still be read after its bubble has closed.
    const auto arrow = find<PointingTutorialArrow>();
    const double length = arrow->width();
    wait(0.3);
    EXPECT_GT(arrow->width(), length);
    EXPECT_FALSE(shows(translate(say(2).text)));

    sendNotification(CLOSE_CURRENT_TUTORIAL_POPUP);
    EXPECT_TRUE(shows(translate(say(2).text)));
    const double lastLength = arrow->width();
    wait(0.1);
    EXPECT_EQ(arrow->width(), lastLength);
}

TEST_F(Steps, ADoubleClickOnOkAnswersOneBubbleOnly) {
    // The next bubble waits for its OK, and then one that a touch anywhere else closes.
    run({startHand(), openPopupStep(say(1)), openPopupStep(say(2)), pointTableCards(say(3), 3), openPopupStep(say(4))});
    for (const auto& [answered, next] : {std::pair{say(1), say(2)}, {say(2), say(3)}}) {
        waitUntil([&] { return shows(translate(answered.text)); });
        // The second click may land on the OK of the bubble that has just opened, and must not
        // answer it.
        doubleTapAt(find(TutorialPopup::OK_BUTTON)->stageBounds().center());
        wait(1);
        EXPECT_TRUE(shows(translate(next.text))) << next.text;
    }
    tap(TutorialPopup::OK_BUTTON);
    EXPECT_TRUE(shows(translate(say(4).text)));
}

} // namespace
} // namespace boxcar::test
