/*
 * Shows the leading players on a paper sheet and runs a looping ticker of messages below them.
 * `onCreate` makes the paper and the ticker once, while `drawList` throws away and rebuilds
 * `_textContainer`, so the standings can be refreshed without disturbing a message on its way.
 * Messages are registered hidden; `runNextSpecialTextAnimation` brings one in, and `reverseThis`
 * takes it out and starts the next. The two methods call each other through tween callbacks and
 * pass on only an index into the registry.
 */
#include "game/view/ui/screen/roompoker/popup/Overview.hpp"

#include "game/asset/Theme.hpp"
#include "game/util/StageJuggler.hpp"
#include "game/view/ui/screen/roompoker/popup/SheetParts.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {

namespace {

constexpr Size PAPER{414, 385};
constexpr double MID_X = PAPER.width / 2;
/// What the ruled border leaves for the texts.
constexpr double TEXT_LEFT = 30;
constexpr double TEXT_WIDTH = PAPER.width - 2 * TEXT_LEFT;

constexpr double TITLE_Y = 14;
constexpr Rect HEADER_AREA{TEXT_LEFT, 47, TEXT_WIDTH, 26};
constexpr double DOTTED_LINE_Y = 78;
constexpr Rect FOOTER_AREA{TEXT_LEFT, 325, TEXT_WIDTH, 20};
constexpr Rect TICKER_AREA{TEXT_LEFT, 345, TEXT_WIDTH, 20};

constexpr double ROWS_TOP = 85;
constexpr double ROW_HEIGHT = 30;
constexpr double TEXT_SIZE = 14;
constexpr double CHIPS_SIZE = 16;
constexpr Rect NUMBER_CELL{TEXT_LEFT, 0, 16, ROW_HEIGHT};
constexpr double HAT_X = 54;
constexpr Rect NAME_CELL{82, 0, 130, ROW_HEIGHT};
constexpr Rect CURRENCY_CELL{218, 0, 14, ROW_HEIGHT};
constexpr Rect CHIPS_CELL{232, 0, 64, ROW_HEIGHT};
constexpr Rect TABLE_CELL{302, 0, 82, ROW_HEIGHT};

/// How long a prize takes to slide in, stands still, and takes to slide out.
constexpr double TICKER_SECONDS = 1;

// A translation of "-" stands for a language that shows no word here. Table 3 then gives " 3",
// otherwise the word, a space and 3.
std::string tableText(int tableNumber) {
    const std::string word = translate("OverviewTable");
    return (word == "-" ? "" : word) + " " + std::to_string(tableNumber);
}

} // namespace

void Overview::onCreate() {
    PaperInterface::onCreate();
    addChild(_UIHelper->createImage(SHEET_PAPER))->setSize(PAPER.width, PAPER.height);
    _ticker = add<Sprite>();
    // The clip reaches 15 beyond the text area on both sides, from x 15 to 399, and cuts off
    // whatever part of a sliding message lies outside.
    _ticker->setClipRect(TICKER_AREA.inflated(TEXT_LEFT / 2, 0));
    // Comes after the paper is added, since the scale is worked out from the sheet's bounds.
    fitSheetToStage(*this);
}

void Overview::drawList(const ConstPlayerList& players, std::string_view town, int playersAtStart) {
    disposeAndReset(_textContainer);
    _textContainer = add<Sprite>();
    drawHeading(town);
    // `first` requires a count no larger than the span, hence the `min` for fewer than eight
    // players. With twelve, eight rows are drawn and the footer still counts twelve.
    for (int number = 1; const auto& player : std::span(players).first(std::min(players.size(), MAX_ROWS)))
        drawRow(*player, number++);
    drawFooter(players.size(), playersAtStart);
}

void Overview::drawHeading(std::string_view town) {
    setTitle(translate("Top8"), TITLE_Y, MID_X, *_textContainer);
    addSheetText(*_textContainer, toUpperCase(std::string(town) + " " + translate("Tournament")), HEADER_AREA, 20,
                 Theme::BASE_COLOR, HAlign::CENTER);
    addDottedLine(*_textContainer, {MID_X, DOTTED_LINE_Y}, TEXT_WIDTH);
}

void Overview::drawRow(const PlayerDataVO& player, int number) {
    const Color color = player.type == PlayerType::USER ? USER_TEXT_COLOR : Theme::BASE_COLOR;
    Sprite& row = *_textContainer->add<Sprite>();
    // The eighth row starts at 85 + 7 * 30 = 295 and ends at 325, exactly where the footer begins,
    // so a ninth would run into it.
    row.setY(ROWS_TOP + (number - 1) * ROW_HEIGHT);

    addSheetText(row, std::to_string(number), NUMBER_CELL, TEXT_SIZE, color, HAlign::RIGHT);
    addMiniHat(*_UIHelper, row, player.hatId, {HAT_X, ROW_HEIGHT / 2});
    addSheetText(row, player.name, NAME_CELL, TEXT_SIZE, color);
    addSheetText(row, "$", CURRENCY_CELL, TEXT_SIZE, color);
    // Chips already bet are added back: 900 in hand and 100 bet show as 1000.
    addSheetText(row, std::to_string(player.chipAmount + player.bet), CHIPS_CELL, CHIPS_SIZE, color);
    addSheetText(row, tableText(player.tableNumber), TABLE_CELL, TEXT_SIZE, color, HAlign::RIGHT);
}

void Overview::drawFooter(std::size_t playerCount, int playersAtStart) {
    const std::string text =
        translate("playersLeftVsPlayersAtStart", {{"playerAmount", std::to_string(playerCount)},
                                                  {"playerAmountAtStart", std::to_string(playersAtStart)}});
    addSheetText(*_textContainer, text, FOOTER_AREA, TEXT_SIZE, Theme::BASE_COLOR, HAlign::RIGHT);
}

void Overview::registerSlidingMessage(std::string text) {
    if (!_registryEnabled)
        return;
    const auto message =
        addSheetText(*_ticker, std::move(text), TICKER_AREA, TEXT_SIZE, Theme::BASE_COLOR, HAlign::CENTER);
    // With the pivot in the middle, a message's `x` is its centre, so tweening to `MID_X` centres
    // it on the paper. The hidden message's own `x` doesn't matter yet, as each run sets it first.
    message->setPivotX(TICKER_AREA.width / 2);
    message->setVisible(false);
    _slidingMessageRegistry.push_back(message);
}

void Overview::runNextSpecialTextAnimation(std::size_t index) {
    // Also covers an empty registry, where the ticker simply doesn't start.
    if (index >= _slidingMessageRegistry.size())
        return;
    const auto& message = _slidingMessageRegistry[index];
    message->setX(PAPER.width);
    message->setAlpha(0);
    message->setVisible(true);
    // The callback keeps the index and not the `message` reference, because a later `push_back`
    // may move the vector's elements.
    StageJuggler::instance().tweenTo(this, message, TICKER_SECONDS,
                                     {.x = MID_X, .alpha = 1, .onComplete = [this, index] { reverseThis(index); }});
}

void Overview::reverseThis(std::size_t index) {
    const auto showNext = [this, index] {
        _slidingMessageRegistry[index]->setVisible(false);
        // The size is read anew each time, so messages added meanwhile join the loop. With three
        // messages the order is 0, 1, 2, 0; a single message follows itself.
        runNextSpecialTextAnimation((index + 1) % _slidingMessageRegistry.size());
    };
    // The delay is the second of standing still, so each message takes three seconds in all before
    // the next one starts.
    StageJuggler::instance().tweenTo(this, _slidingMessageRegistry[index], TICKER_SECONDS,
                                     {.x = 0, .alpha = 0, .delay = TICKER_SECONDS, .onComplete = showNext});
}

} // namespace boxcar
