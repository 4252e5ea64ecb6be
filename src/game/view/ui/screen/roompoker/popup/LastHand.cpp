/*
 * Draws the result of a finished hand on a paper sheet and slides that sheet in and out. `init`
 * builds the title, the board cards and one row per player inside `_masterContainer`, then fits
 * the sheet to the stage and starts the slide. Only the container moves; the sheet itself keeps
 * its place, and its bounds come from `_shownHeight` and not from the moving content. `closeTween`
 * uses the same height to decide how far down to go, so it depends on `init` having run.
 */
#include "game/view/ui/screen/roompoker/popup/LastHand.hpp"

#include "game/asset/Theme.hpp"
#include "game/pokergame/lasthand/LastHandDataVO.hpp"
#include "game/util/PokerJuggler.hpp"
#include "game/view/ui/TextFilters.hpp"
#include "game/view/ui/screen/roompoker/element/PokerCard.hpp"
#include "game/view/ui/screen/roompoker/popup/SheetParts.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {

namespace {

constexpr double PAPER_SCALE = 2;
constexpr double PAPER_WIDTH = 460;
constexpr double MID_X = PAPER_WIDTH / 2;
constexpr double SLIDE_SECONDS = 0.3;
constexpr double SHORTEST_CLOSING_SLIDE = 300;

constexpr Rect TITLE_AREA{70, 17, PAPER_WIDTH - 140, 44};
constexpr double TEXT_SIZE = 28;
constexpr Rect BOARD_LABEL_AREA{40, 62, PAPER_WIDTH - 80, 30};
constexpr double BOARD_Y = 96;
constexpr double BOARD_CARD_PITCH = 35;
constexpr double DOTTED_LINE_Y = 146;

constexpr double ROWS_TOP = 155;
constexpr double ROW_PITCH = 42;
/// Below the last row, whose cards would otherwise sit on the lower edge of the screen.
constexpr double BOTTOM_MARGIN = 16;
// In a row, whose middle line is at 0.
constexpr Rect PLACE_AREA{38, -18, 22, 36};
constexpr double HAT_X = 72;
constexpr Point FIRST_CARD{105, -20};
constexpr double CARD_PITCH = 31;
constexpr double KICKER_GAP = 15;
constexpr double PRIZE_X = 305;
constexpr Point PRIZE_INSET{9, 4};

constexpr Color HOLE_CARD_MARK = 0xFAFF00;

// The first formula is the larger for no row or one, 217 against 213. From two rows on the second
// takes over, 255 against 254, and keeps the bottom margin free.
double shownHeight(std::size_t rowCount) {
    const auto rows = static_cast<double>(rowCount);
    return std::max(180 + 37 * rows, ROWS_TOP + ROW_PITCH * rows + BOTTOM_MARGIN);
}

void addCard(Sprite& parent, const CardDataVO& card, Point position, bool isMarked = false) {
    const auto view = parent.add<PokerCard>();
    view->showCardFace(card.value, card.type, PokerCard::CLOSED_SCALE);
    view->setPosition(position);
    if (!isMarked)
        return;
    // The mark is a child of the card view, so it is placed in the card's own coordinates and
    // covers just the face, without the picture's margin. At 0.4 alpha the card stays readable
    // through it.
    const Rect face = cardFaceArea(PokerCard::CLOSED_SCALE);
    const auto mark = view->add<Quad>(face.width, face.height, HOLE_CARD_MARK);
    mark->setPosition(face.x, face.y);
    mark->setAlpha(0.4);
}

} // namespace

void LastHand::init(const LastHandDataVO& lastPlayedHand) {
    // An existing container means that the sheet is already drawn, so a later call neither adds a
    // second set of rows nor restarts the slide.
    if (_masterContainer)
        return;
    _masterContainer = add<Sprite>();
    _masterContainer->addChild(_UIHelper->createImage(SHEET_PAPER))->setScale(PAPER_SCALE);
    drawTitle();
    drawBoard(lastPlayedHand.cards);
    addDottedLine(*_masterContainer, {MID_X, DOTTED_LINE_Y}, BOARD_LABEL_AREA.width);
    // `y` is the middle line of a row, hence the half pitch: the first row is at 155 + 21 = 176,
    // the second at 218. `std::exchange` passes the current value on and advances `y` for the next
    // player.
    for (double y = ROWS_TOP + ROW_PITCH / 2; const auto& player : lastPlayedHand.players)
        drawRow(player, std::exchange(y, y + ROW_PITCH));

    // `boundsUnder` reports this height, which is 0 until now, so it is set before
    // `fitSheetToStage` measures the sheet.
    _shownHeight = shownHeight(lastPlayedHand.players.size());
    fitSheetToStage(*this);
    _masterContainer->setY(Stage::current().stageHeight() / 2);
    PokerJuggler::instance().tweenTo(this, _masterContainer, SLIDE_SECONDS, {.y = 0});
}

// Leaves out the container's `y`, so a layout that asks in the middle of a slide gets the same
// answer as at rest.
Rect LastHand::boundsUnder(const Matrix& transform) const {
    return transform.apply(Rect{0, 0, PAPER_WIDTH, _shownHeight});
}

void LastHand::drawTitle() {
    const auto title =
        addSheetText(*_masterContainer, translate("Lastresult"), TITLE_AREA, 36, Theme::YELLOW, HAlign::CENTER);
    TextFormat outlined = title->format();
    outlined.filters = {TextFilters::outline(Theme::BASE_COLOR)};
    title->setFormat(std::move(outlined));

    for (const bool isRight : {false, true}) {
        const auto ornament = _masterContainer->addChild(_UIHelper->flowerFactory(isRight));
        // Measured on the text as drawn, after the outline format is set, so the ornaments follow
        // the length of the translation. A title 200 wide with ornaments of 40 gives a reach of
        // 140, which puts them at x 90 and 370.
        const double reach = title->textSize().width / 2 + ornament->width();
        ornament->setPosition(MID_X + (isRight ? reach : -reach), TITLE_AREA.center().y);
    }
}

void LastHand::drawBoard(const std::vector<CardDataVO>& cards) {
    addSheetText(*_masterContainer, toUpperCase(translate("onthetable")), BOARD_LABEL_AREA, 22, Theme::BASE_COLOR,
                 HAlign::CENTER);
    // Centres the cards for whatever number was dealt: five start at 230 - 87.5 = 142.5, three at
    // 177.5. An empty board draws no card.
    for (double x = MID_X - static_cast<double>(cards.size()) * BOARD_CARD_PITCH / 2; const auto& card : cards)
        addCard(*_masterContainer, card, {std::exchange(x, x + BOARD_CARD_PITCH), BOARD_Y});
}

void LastHand::drawRow(const LastHandPlayerDataVO& player, double y) {
    Sprite& row = *_masterContainer->add<Sprite>();
    row.setY(y);
    const Color color = player.playerType == PlayerType::USER ? Theme::ORANGE_COLOR : Theme::BASE_COLOR;
    addSheetText(row, std::to_string(player.rank), PLACE_AREA, TEXT_SIZE, color, HAlign::RIGHT);
    addMiniHat(*_UIHelper, row, player.hatId, {HAT_X, 0});

    for (int index = 0; const auto& card : player.handArray) {
        // The first `foundCardAmount` cards make the hand and the rest are kickers, so the order
        // of `handArray` matters.
        const bool isKicker = index >= player.foundCardAmount;
        const bool isHoleCard = std::ranges::count(player.cardArray, card.id, &CardDataVO::id) > 0;
        // The gap sets the kickers apart as a group. With two found cards the offsets are 0, 31,
        // 77, 108 and 139. `index` is advanced here, after `isKicker` has used it.
        const double offset = index++ * CARD_PITCH + (isKicker ? KICKER_GAP : 0);
        addCard(row, card, FIRST_CARD + Point{offset, 0}, isHoleCard && !isKicker);
    }
    if (player.cashWon > 0)
        drawPrize(row, player.cashWon);
}

void LastHand::drawPrize(Sprite& row, int cashWon) {
    const auto badge = row.addChild(_UIHelper->createImage("_0014_Shape-2-copy-24"));
    // Row coordinates have 0 on the middle line, so half the badge's height upwards centres it.
    badge->setPosition(PRIZE_X, -badge->height() / 2);
    addSheetText(row, std::to_string(cashWon), badge->bounds().inflated(-PRIZE_INSET.x, -PRIZE_INSET.y), TEXT_SIZE,
                 Theme::BASE_COLOR, HAlign::CENTER);
}

void LastHand::closeTween() {
    if (!_masterContainer)
        return;
    auto& clock = PokerJuggler::instance();
    // The opening slide may still be running; without this, two tweens would set the container's
    // `y` at once.
    clock.removeTweens(_masterContainer.get());
    // Travels at least 300, so a sheet of two rows, 255 high, still goes 300 down, while one of
    // four rows goes its full 339.
    clock.tweenTo(this, _masterContainer, SLIDE_SECONDS,
                  {.y = std::max(SHORTEST_CLOSING_SLIDE, _shownHeight),
                   .onComplete = [this] { dispatchEventWith(CLOSE_TWEEN_ENDED); }});
}

} // namespace boxcar
