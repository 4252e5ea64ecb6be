/*
 * Lays out a paper sheet that lists poker hands with sample cards, and marks one of them if it was
 * found. `init` builds the fixed parts once, while `drawList` throws the old list away and draws a
 * new one from rows made by `createRow`. A row's position follows from the rank of its hand, not
 * from its order in the list.
 */
#include "game/view/ui/screen/roompoker/popup/HandInfo.hpp"

#include "game/GameConfig.hpp"
#include "game/asset/Theme.hpp"
#include "game/view/ui/RoundedCornerRect.hpp"
#include "game/view/ui/screen/roompoker/element/PokerCard.hpp"
#include "game/view/ui/screen/roompoker/popup/SheetParts.hpp"
#include "game/view/ui/theme/UIHelper.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {

namespace {

constexpr double PAPER_SCALE = 2;
constexpr Rect TITLE_AREA{40, 22, 380, 32};
constexpr double TITLE_SIZE = 24;
constexpr double UPPER_SPACER_Y = 59;
constexpr double LOWER_SPACER_Y = 514;
constexpr double SPACER_LENGTH = 400;

/// The list is enlarged to fill the paper between the spacers: small screens need every pixel of the cards.
constexpr double LIST_SCALE = 1.1;
// Enlarged, a row takes 40 * 1.1 = 44 pixels. Ten rows, whose bands begin 4.4 above the top, would
// end at 69 + 440 - 4.4 = 504.6, just over the lower spacer at 514.
constexpr double LIST_TOP = 69;
constexpr double ROW_PITCH = 40;

// In a row, whose cards have their top at 0.
constexpr Rect ROW_BAND{0, -4, 372, ROW_PITCH};
constexpr Rect PLACE_AREA{4, -1, 30, 34};
constexpr Rect NAME_AREA{204, -1, 162, 34};
constexpr double TEXT_SIZE = 16;
constexpr double CARDS_X = 46;
// The fifth card of a row starts at 46 + 4 * 28 = 158, and the name at 204.
constexpr double CARD_PITCH = 28;

constexpr double CARD_VALUE_SIZE = 14;
constexpr Point CARD_VALUE_POSITION{3, 3};

constexpr double FOUND_BAND_ALPHA = 0.35;
constexpr double BAND_ROUNDING = 12;
constexpr double STRIPE_ALPHA = 0.06;
constexpr double FOUND_FRAME = 1.7;
/// The backs only fill the row up: the eye should go to the faces.
constexpr double BACK_ALPHA = 0.5;

// A null `face` makes a card that shows its back.
Ptr<PokerCard> createCard(const CardDataVO* face, int cardDeckId, double sizeRatio) {
    auto card = create<PokerCard>();
    card->setCardDeck(cardDeckId);
    if (face)
        card->showCardFace(face->value, face->type, sizeRatio);
    else
        card->showCardBack(sizeRatio);
    card->setFontSize(CARD_VALUE_SIZE, CARD_VALUE_POSITION);
    return card;
}

void addRounded(Sprite& parent, const Rect& area, double round, Color color, double alpha) {
    parent.add<RoundedCornerRect>(area.width, area.height, round, color, alpha)->setPosition(area.x, area.y);
}

} // namespace

HandInfo::HandInfo() : _UIHelper(create<UIHelper>()) {}

HandInfo::Row HandInfo::createRow(CardHandType hand, const std::vector<CardDataVO>& faces, int cardDeckId,
                                  double sizeRatio) {
    Row row{hand, HandRanking::nameOf(hand)};
    // Slots beyond the given faces are filled with backs, so each row has `HAND_SIZE` cards: two
    // faces are followed by backs up to that number. Surplus faces are left out.
    for (std::size_t slot = 0; slot < HandRanking::HAND_SIZE; ++slot)
        row.cards.push_back(createCard(slot < faces.size() ? &faces[slot] : nullptr, cardDeckId, sizeRatio));
    return row;
}

void HandInfo::init() {
    // The paper comes first, because the spacers are centred by `getWidth`, which measures it.
    _popupBackground = addChild(_UIHelper->createImage(SHEET_PAPER));
    _popupBackground->setScale(PAPER_SCALE);
    addSheetText(*this, toUpperCase(translate("pokerhandsith")), TITLE_AREA, TITLE_SIZE, TEXT_COLOR, HAlign::CENTER);
    createSpacer(UPPER_SPACER_Y);
    createSpacer(LOWER_SPACER_Y);
    fitSheetToStage(*this);
}

Ptr<DisplayObject> HandInfo::createSpacer(double y) {
    return addDottedLine(*this, {getWidth() / 2, y}, SPACER_LENGTH);
}

double HandInfo::getWidth() const {
    // Until `init` has added the paper, the width is estimated from the stage: a height of 800
    // gives 760.
    return _popupBackground ? _popupBackground->width() : toInt(0.95 * Stage::current().stageHeight());
}

void HandInfo::clearList() {
    // The whole holder is replaced, so no row or highlight of the last list remains.
    disposeAndReset(_mainContainer);
    _mainContainer = add<Sprite>();
    if (GameConfig::instance().SHOW_LAYOUTS)
        _mainContainer->add<Quad>(400, 50, 0xFF0000)->setAlpha(0.5);
}

void HandInfo::drawList(const std::vector<Row>& rows, std::optional<CardHandType> foundHand) {
    clearList();
    _mainContainer->setScale(LIST_SCALE);
    // The list is centred by its enlarged width, 372 * 1.1 = 409.2. On a sheet 460 wide that
    // leaves 25.4 on each side, made a whole 25.
    _mainContainer->setPosition(toInt((getWidth() - ROW_BAND.width * LIST_SCALE) / 2), LIST_TOP);

    // With no found hand the comparison is false for each row, and none is marked.
    for (const Row& row : rows)
        drawRow(row, row.hand == foundHand);
}

void HandInfo::drawRow(const Row& row, bool isFound) {
    const int place = HandRanking::placeOf(row.hand);
    const Color color = isFound ? FOUND_TEXT_COLOR : TEXT_COLOR;
    const auto line = _mainContainer->add<Sprite>();
    // Places count from 1, so place 3 lies at 80. Two rows of the same place would cover each
    // other.
    line->setY((place - 1) * ROW_PITCH);

    // The band for the found hand replaces the stripe that odd places get, so the two tints never
    // mix. Either is added before the texts and cards, to lie behind them.
    if (isFound)
        addRounded(*line, ROW_BAND, BAND_ROUNDING, Theme::BLUE, FOUND_BAND_ALPHA);
    else if (place % 2 == 1)
        addRounded(*line, ROW_BAND, BAND_ROUNDING, TEXT_COLOR, STRIPE_ALPHA);
    addSheetText(*line, std::to_string(place), PLACE_AREA, TEXT_SIZE, color, HAlign::RIGHT);
    addSheetText(*line, row.name, NAME_AREA, TEXT_SIZE, color)->setWordWrap(true);

    for (double x = CARDS_X; const auto& card : row.cards) {
        if (card->cardClosed()) {
            card->setAlpha(BACK_ALPHA);
            // Moves the back down to where a face begins, so that both kinds of card line up in
            // the row.
            card->setY(cardFaceArea(CARD_RATIO).y);
        } else if (isFound) {
            // The face area is measured from the card's own corner, so the frame is shifted by the
            // card's `x`. It is added before the card and shows as a rim of 1.7 pixels around the
            // face.
            Rect frame = cardFaceArea(CARD_RATIO).inflated(FOUND_FRAME, FOUND_FRAME);
            frame.x += x;
            addRounded(*line, frame, 7, FOUND_TEXT_COLOR, 1);
        }
        line->addChild(card)->setX(x);
        x += CARD_PITCH;
    }
}

void HandInfo::dispose() {
    // The helper is not a child of the sheet, so it is disposed here by hand.
    _UIHelper->dispose();
    Sprite::dispose();
}

} // namespace boxcar
