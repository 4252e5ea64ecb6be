/*
 * Plays tutorial lessons in a simulated game and measures where the bubbles land on the stage. One
 * parameterised test walks through the lessons at four screen sizes: a callback runs for each
 * bubble, looks up the rectangle its arrow should point at, and compares that with the arrow's
 * tip. Another queues long bubbles of its own at fixed points, and the last taps through an arrow
 * to the button under it. All rectangles are compared in stage coordinates, so the helpers return
 * stage bounds.
 */
#include "LessonGame.hpp"
#include "game/asset/AssetProxy.hpp"
#include "game/view/med/ControlledTriggerList.hpp"
#include "game/view/med/screen/pokergamescreen/PokerCardMed.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomScene.hpp"
#include "game/view/ui/screen/roompoker/element/PokerCard.hpp"
#include "game/view/ui/screen/roompoker/element/PokerGameBetField.hpp"
#include "game/view/ui/screen/roompoker/element/PokerPlayer.hpp"
#include "game/view/ui/theme/tutorial/PointingTutorialArrow.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"

namespace boxcar::test {
namespace {

namespace Tags = ControlledTriggerList;

constexpr int DEALER = 5;
/// How far short of its subject an arrow may end, in design units.
constexpr double REACH = 24;

Rect card(int seat, int order) {
    const auto name = std::string(PokerCardMed::NAME_PREFIX) + PokerCardMed::slotOf(seat, order);
    return mediator<PokerCardMed>(name).cardDisplay()->stageBounds();
}

// Goes through the images on display and takes the first one inside the seat's figure whose
// texture name contains "hat". Finding none throws, so the test fails instead of treating the
// bubble as one without a subject.
Rect hatAt(int seat, const Driver& game) {
    const auto figure = TablePlayer::scene().seats().figure(seat);
    for (const auto& image : game.findAll<Image>())
        if (figure->contains(image.get()) && image->texture()->name().find("hat") != std::string::npos)
            return image->stageBounds();
    throw std::runtime_error("No hat at seat " + std::to_string(seat));
}

/// What the bubble's arrow is about.
std::optional<Rect> subjectOf(const std::string& bubble, const Driver& game) {
    // This is a substring search in the list, so it relies on full names such as "1.04"; a shorter
    // piece like "1.0" would match several lists, and the first matching line would win.
    const auto isAmong = [&](std::string_view names) { return names.find(bubble) != names.npos; };
    const auto named = [&](std::string_view name) { return require(game.find(name), name).stageBounds(); };
    const TableSeats& seats = TablePlayer::scene().seats();
    // clang-format off
    if (isAmong("1.22 1.24 1.25 2.03 2.06 2.08 3.03 3.14 4.05")) return named(Tags::CALL);
    if (isAmong("1.23 2.14 3.15 3.16")) return named(Tags::RAISE);
    if (isAmong("2.02"))                return named(Tags::HAND_INFO);
    if (isAmong("1.04 1.05"))           return named("mark_dealer");
    if (isAmong("1.09 1.10 2.05"))      return card(DEALER, 1);
    if (isAmong("1.14 3.07"))           return card(DEALER, 3);
    if (isAmong("1.19 2.09 3.09 3.12")) return card(DEALER, 4);
    if (isAmong("1.18 3.05 3.06 4.02 4.03"))      return seats.betField(4)->stageBounds();
    // The union spans both of the seat's cards, so the tip may touch either one.
    if (isAmong("3.13"))                return card(0, 1).united(card(0, 2));
    if (isAmong("1.06"))                return hatAt(2, game);
    // clang-format on
    return std::nullopt;
}

// The bubble must have an arrow, since value() throws without one. The subject is widened only
// along the arrow's axis: at a content scaling of 2, a sideways arrow may stop 48 short of it
// horizontally, but its tip must still lie within the subject's height.
void expectArrowOn(const TutorialPopup& bubble, const Rect& subject) {
    const auto direction = bubble.params().direction;
    const bool isSideways = direction == ArrowDirection::ARROW_LEFT || direction == ArrowDirection::ARROW_RIGHT;
    const double reach = REACH * AssetProxy::CONTENT_SCALING();
    const Point tip = bubble.arrowTip().value();
    EXPECT_TRUE(subject.inflated(isSideways ? reach : 0, isSideways ? 0 : reach).contains(tip))
        << tip.x << ", " << tip.y << " misses " << subject.x << ".." << subject.right() << ", " << subject.y << ".."
        << subject.bottom();
    // The panel may overlap the subject's edge but must not hide its middle.
    EXPECT_FALSE(bubble.panelBounds().contains(subject.center()));
}

// Measures the panel alone; the arrow is not part of this check.
bool isInsideStage(const TutorialPopup& bubble) {
    return Stage::current().stageRect().contains(bubble.panelBounds());
}

class BubbleLook : public testing::TestWithParam<Size> {};

TEST_P(BubbleLook, EveryBubbleIsInsideTheStageAndPointsAtItsSubject) {
    LessonGame game({.screen = GetParam()});
    const std::string prefix = "lesson-" + numberToText(GetParam().width) + "-";
    // Set before the lesson is chosen, so that the first bubble is checked as well. A bubble for
    // which subjectOf() returns nothing must have no arrow, so a new bubble with an arrow needs an
    // entry there.
    game.student.onBubble = [&](const LessonPlayer::Bubble& bubble) {
        SCOPED_TRACE(bubble.name);
        game.wait(1);
        game.saveScreenshot(prefix + bubble.name);
        EXPECT_TRUE(isInsideStage(bubble.view));
        if (const auto subject = subjectOf(bubble.name, game))
            expectArrowOn(bubble.view, *subject);
        else
            EXPECT_FALSE(bubble.view.arrowTip());
    };
    game.student.choose(TutorialId::BASICS);
    // The first lesson is played before the condition is tested. Each pass then checks the bubble
    // that offers the next lesson, accepts it and plays that one to its end, until no further
    // lesson is offered.
    for (game.student.playToEnd(); LessonPlayer::isNextLessonOffered(); game.student.playToEnd()) {
        EXPECT_TRUE(isInsideStage(*LessonPlayer::shownBubble()));
        game.student.next();
    }
}

TEST_P(BubbleLook, ALongBubbleKeepsItsButtonInReachWhereverItPoints) {
    LessonGame game({.screen = GetParam()});
    game.student.choose(TutorialId::BASICS);
    game.student.playTo("1.01");
    sendNotification(FINISH_TUTORIAL);
    game.tap(TutorialPopup::OK_BUTTON);

    const std::string message = translate("Txt_HelpChap1Text1") + " " + translate("Txt_HelpChap1Text2");
    using enum ArrowDirection;
    // Five points with two headers each make ten bubbles per screen size.
    for (const auto& [point, direction] :
         std::initializer_list<std::pair<Point, ArrowDirection>>{{{240, 340}, ARROW_UP},
                                                                 {{780, 480}, ARROW_UP},
                                                                 {{30, 60}, ARROW_DOWN},
                                                                 {{520, 500}, ARROW_RIGHT},
                                                                 {{300, 20}, ARROW_LEFT}})
        for (const char* const header : {"A title", ""}) {
            SCOPED_TRACE(std::string(toText(direction)) + " " + header);
            sendNotification(ADD_TUTORIAL_POPUP_ON_QUEUE, TutorialPopupDataVO{.header = header,
                                                                              .message = message,
                                                                              .point = point,
                                                                              .direction = direction,
                                                                              .isButtonRequested = true});
            const auto bubble = LessonPlayer::shownBubble();
            EXPECT_TRUE(isInsideStage(*bubble));
            // Keeping the panel inside the stage must not drag the arrow off its point, so the
            // tip's x may differ by at most 1.
            EXPECT_NEAR(bubble->arrowTip()->x, point.x, 1);
            game.tap(TutorialPopup::OK_BUTTON);
            // The tap must close the bubble, which also leaves none showing when the next one is
            // queued.
            EXPECT_FALSE(LessonPlayer::shownBubble());
        }
}

// The test names carry only the width, as in "Width1280", so each size listed needs a different
// width to keep them unique.
INSTANTIATE_TEST_SUITE_P(Screens, BubbleLook,
                         testing::Values(Size{1280, 720}, Size{1024, 768}, Size{800, 480}, Size{2560, 1080}),
                         [](const auto& each) { return "Width" + numberToText(each.param.width); });

TEST(Bubble, OneWithoutAButtonLetsTouchesThroughToTheControlBeneath) {
    LessonGame game;
    game.student.choose(TutorialId::TACTICS);
    game.student.playTo("3.16");
    // The arrow touches the edge of the button that it points at.
    const Rect covered =
        game.find(Tags::RAISE)->stageBounds().intersected(game.find<PointingTutorialArrow>()->stageBounds());
    // Without an overlap the tap below would not go through the arrow, and the test would prove
    // nothing.
    ASSERT_FALSE(covered.isEmpty());
    // Drops what the lesson has sent so far, so the count of one comes from the tap alone.
    game.clearNotifications();
    game.tapAt(covered.center());
    EXPECT_EQ(game.countOf(PROCESS_USER_ACTION), 1);
}

} // namespace
} // namespace boxcar::test
