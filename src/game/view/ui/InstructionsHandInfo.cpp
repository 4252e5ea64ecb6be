/*
 * Fills the table with one row per hand: its place, example cards and its name. onCreate builds
 * the rows in order of place and passes them to drawList, which clears the list first, so a
 * further call replaces the rows instead of adding to them. A row's height in the table comes from
 * its hand's place, not from its index in the vector, so a partial or reordered list leaves gaps
 * but keeps each hand at its usual spot.
 */
#include "game/view/ui/InstructionsHandInfo.hpp"

#include "game/view/ui/screen/roompoker/element/PokerCard.hpp"
#include "game/view/ui/screen/roompoker/popup/HandRanking.hpp"
#include "game/view/ui/theme/UIHelper.hpp"
#include "platform/display/Image.hpp"

namespace boxcar {

namespace {

constexpr int CARD_DECK = 1;
constexpr double CARD_SCALE = 0.6;
constexpr double CARD_VALUE_SIZE = 18;
constexpr double ROW_PITCH = 27;

// In a row.
constexpr Point PLACE_CENTER{24, 13};
constexpr double PLACE_SIZE = 12;
constexpr double CARDS_X = 50;
constexpr double CARD_PITCH = 22;
constexpr Rect NAME_AREA{180, 0, InstructionsHandInfo::WIDTH - 180, 26};
constexpr double NAME_SIZE = 14;

} // namespace

void InstructionsHandInfo::onCreate() {
    HandInfo::onCreate();
    std::vector<Row> rows;
    for (int place = 1; place <= HandRanking::HAND_COUNT; ++place) {
        const CardHandType hand = HandRanking::handAt(place);
        rows.push_back(createRow(hand, HandRanking::exampleOf(hand), CARD_DECK, PokerCard::CLOSED_SCALE));
    }
    drawList(rows, {});
}

void InstructionsHandInfo::drawList(const std::vector<Row>& rows, std::optional<CardHandType>) {
    clearList();
    for (const Row& row : rows)
        addRow(row);
}

void InstructionsHandInfo::addRow(const Row& row) {
    const int place = HandRanking::placeOf(row.hand);
    const auto line = _mainContainer->add<Sprite>();
    // Place 1 lies at y 0, place 2 at 27 and place 10 at 243.
    line->setY((place - 1) * ROW_PITCH);
    _UIHelper->createText(
        std::to_string(place),
        {.x = PLACE_CENTER.x, .y = PLACE_CENTER.y, .parent = line, .fontSize = PLACE_SIZE, .alignCenter = true});
    // Five cards start at x 50, 72, 94, 116 and 138; the name column begins at 180.
    for (double x = CARDS_X; const auto& card : row.cards) {
        card->setScale(CARD_SCALE);
        card->setFontSize(CARD_VALUE_SIZE, Point{3, 1});
        line->addChild(card)->setX(x);
        x += CARD_PITCH;
    }
    const auto name = _UIHelper->createText(row.name, {.parent = line, .fontSize = NAME_SIZE});
    name->fitInto(NAME_AREA);
    name->setHAlign(HAlign::LEFT);
}

} // namespace boxcar
