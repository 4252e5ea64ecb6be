#include "game/tutorial/util/TutorialDataUtil.hpp"

#include "base/Numbers.hpp"
#include "game/asset/AssetProxy.hpp"
#include "game/pokergame/CardProxy.hpp"
#include "platform/display/Stage.hpp"
#include "platform/mvc/Facade.hpp"

namespace boxcar::TutorialDataUtil {
namespace {

using namespace NotificationList;
using PointingStep = OpenPopupWithPointTutorialStepDataVO;

enum class ClosedBy { BUTTON, ANY_TOUCH, SCRIPT };

/// Targets are written as they lie on a 16:9 screen. On any other, the room is drawn at another scale.
constexpr double WIDESCREEN_SCALING = 450.0 / 540;

Point scaledAbout(double fixedX, Point target) {
    return {roundHalfUp(fixedX + (target.x - fixedX) * AssetProxy::CONTENT_SCALING() / WIDESCREEN_SCALING), target.y};
}

/// For the table and the control bar.
Point fromMiddle(Point target) {
    return scaledAbout(Stage::current().stageWidth() / 2, target);
}

/// For the tabs and their sheets.
Point fromRightEdge(Point target) {
    return scaledAbout(Stage::current().stageWidth(), target);
}

Step pointer(const BubbleKeys& keys, Point target, ArrowDirection direction, ClosedBy closedBy) {
    return std::make_shared<PointingStep>(keys.text, keys.title, target, direction, closedBy != ClosedBy::SCRIPT,
                                          closedBy == ClosedBy::ANY_TOUCH);
}

/// A bubble that stays up until the user has tapped what it points at.
Step askForMove(const BubbleKeys& keys, Point target, ArrowDirection direction) {
    auto step = pointer(keys, target, direction, ClosedBy::SCRIPT);
    step->isUsersMove = true;
    return step;
}

Step pointAtControlBar(const BubbleKeys& keys, double x, double aboveBottom) {
    const double designHeight = Stage::current().stageHeight() / AssetProxy::CONTENT_SCALING();
    return askForMove(keys, fromMiddle({x, std::trunc(designHeight - aboveBottom)}), ArrowDirection::ARROW_DOWN);
}

} // namespace

BubbleKeys ChapterKeys::operator()(int bubble) const {
    const std::string prefix = "Txt_HelpChap" + std::to_string(chapter);
    return {prefix + "Text" + std::to_string(bubble), prefix + "Title" + std::to_string(bubble)};
}

BubbleKeys ChapterKeys::instruction(int bubble) const {
    return {(*this)(bubble).text, {}};
}

CardDataVO getCard(int value, CardType type) {
    return require(proxy<CardProxy>().getCardByValueAndType(value, type), "card");
}

PokerPlayerCards getCards(int firstValue, CardType firstType, int secondValue, CardType secondType) {
    return {getCard(firstValue, firstType), getCard(secondValue, secondType)};
}

Step startHand() {
    return std::make_shared<StartPokerTutorialStepDataVO>();
}

Step npcDesicion(int seatID, DecisionType desicion, Chips betAmount) {
    return std::make_shared<NpcDesicionTutorialStepDataVO>(seatID, desicion, betAmount);
}

Step dealerState() {
    return std::make_shared<DealerStateTutorialStepDataVO>();
}

Step pokerHudDisable(std::string_view button, bool scrollerActive) {
    return std::make_shared<PokerHudDisableTutorialStepDataVO>(button, scrollerActive);
}

Step continueWithAI() {
    return std::make_shared<ContinueWithAITutorialStepDataVO>();
}

Step openPopupStep(const BubbleKeys& keys) {
    return std::make_shared<OpenPopupTutorialStepDataVO>(keys.text, keys.title);
}

Step explainMoveStep(const BubbleKeys& keys) {
    auto step = openPopupStep(keys);
    step->isUsersMove = true;
    return step;
}

Step openPopupStepWithPoint(const BubbleKeys& keys, Point point, ArrowDirection direction) {
    return pointer(keys, fromMiddle(point), direction, ClosedBy::BUTTON);
}

Step pointTableCards(const BubbleKeys& keys, int cardNumber) {
    // The turn's arrow rises at the card's right side, past the pot's amount beneath the board.
    const double x = cardNumber == 4 ? 442 : cardNumber == 5 ? 460 : 380;
    return pointer(keys, fromMiddle({x, 300}), ArrowDirection::ARROW_UP, ClosedBy::ANY_TOUCH);
}

Step pointHandInfo(const BubbleKeys& keys) {
    // From below: beside the tab, a bubble of twelve Han or kana characters to a line finds no room between the tab
    // and the user's own cards.
    return pointer(keys, fromRightEdge({777, 52}), ArrowDirection::ARROW_UP, ClosedBy::BUTTON);
}

Step pointCurrentHandInfo(const BubbleKeys& keys) {
    return pointer(keys, fromMiddle({460, 300}), ArrowDirection::ARROW_RIGHT, ClosedBy::BUTTON);
}

Step pointToCallButton(const BubbleKeys& keys) {
    return pointAtControlBar(keys, 476, 95);
}

Step pointToBetButton(const BubbleKeys& keys) {
    return pointAtControlBar(keys, 610, 95);
}

Step pointToBetBar(const BubbleKeys& keys) {
    // At the top edge of the bet button, the slider lit beneath it: any arrow that reached the slider would cross the
    // caption of a button, which long captions fill, and from beside it the bubble would be a narrow column.
    return pointToBetButton(keys);
}

Step pointAtBetToCall(const BubbleKeys& keys, Point bet) {
    return askForMove(keys, fromMiddle(bet), ArrowDirection::ARROW_DOWN);
}

Step pointHandInfoWithRanking(const BubbleKeys& keys) {
    auto step = pointer(keys, fromRightEdge({700, 70}), ArrowDirection::ARROW_RIGHT, ClosedBy::SCRIPT);
    step->resultActionName = HAND_INFO_OPENED;
    return step;
}

Step closeCurrentTutorialPopup() {
    return std::make_shared<TutorialStepDataVO>(CLOSE_CURRENT_TUTORIAL_POPUP, TUTORIAL_POPUP_CLOSED);
}

Step closeHandInfo() {
    return std::make_shared<TutorialStepDataVO>(POKER_ROOM_HAND_INFO_TOGGLE, HAND_INFO_CLOSED);
}

} // namespace boxcar::TutorialDataUtil
