/*
 * Lays out the sheet that asks for a rating: a title, a question between two dotted rules, and two
 * buttons side by side. The places are shares of `_sheet`, which `init` takes from the stage once,
 * so the layout does not follow a later change of the stage.
 */
#include "game/view/ui/screen/rate/RateGame.hpp"

#include "game/view/ui/Placement.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/display/Stage.hpp"

namespace boxcar {

namespace {

/// Shares of the stage.
constexpr Size PAPER_SIZE{0.38, 0.77};
constexpr double TEXT_MARGIN = 28;

// Shares of the sheet's height.
constexpr double TITLE_TOP = 0.08;
constexpr double UPPER_RULE = 0.24;
constexpr double LOWER_RULE = 0.72;
constexpr double BUTTONS_MIDDLE = 0.84;

constexpr double RULE_SIZE = 26;
constexpr int RULE_DOTS = 16;
/// Its lines lie 25 units apart.
constexpr double QUESTION_SIZE = 20;
constexpr double QUESTION_PADDING = 16;

constexpr double BUTTON_SCALE = 0.8;
constexpr double BUTTON_GAP = 16;
constexpr double CAPTION_MAX_WIDTH = 80;

} // namespace

void RateGame::init() {
    if (!children().empty())
        return;
    dispatchTapsByTag();

    const Stage& stage = Stage::current();
    // Cut to whole units: a stage of 1024 by 768 gives a sheet of 389 by 591.
    _sheet = {std::trunc(stage.stageWidth() * PAPER_SIZE.width), std::trunc(stage.stageHeight() * PAPER_SIZE.height)};
    require(_UIHelper->createImage("IF_menu_paper01", 0, 0, this)).setSize(_sheet.width, _sheet.height);
    setTitle(translate("rt_rate"), _sheet.height * TITLE_TOP, _sheet.width / 2, *this);

    const Rect between = Rect::between(0, _sheet.height * UPPER_RULE, _sheet.width, _sheet.height * LOWER_RULE);
    addRule(between.y);
    // The negative amounts draw the text block in from the rules and from the sheet's sides.
    addLines(UIHelper::divideWords(true, "rate_text", 12, -6), QUESTION_SIZE,
             between.inflated(-TEXT_MARGIN, -QUESTION_PADDING), *this);
    addRule(between.bottom());

    addButton("rt_rateButton", RATE_BUTTON, -1);
    addButton("cancel", QUIT_BUTTON, 1);
}

void RateGame::addRule(double y) {
    // The dots stand on the baseline, a quarter of the size below the middle of their text.
    const auto rule = _UIHelper->createText(
        " " + UIHelper::repeat(". ", RULE_DOTS),
        {.x = _sheet.width / 2, .y = y - RULE_SIZE / 4, .parent = this, .fontSize = RULE_SIZE, .alignCenter = true});
    shrinkToWidth(*rule, _sheet.width - 2 * TEXT_MARGIN);
}

void RateGame::addButton(std::string_view key, std::string_view tag, double side) {
    const auto face = _UIHelper->createImage("_0030_Shape-3-copy-21");
    // Scaled before the button is made, so that the width used below is the scaled one.
    require(face).setScale(BUTTON_SCALE);
    const auto button = _UIHelper->createImagedButton(face, translate(key), tag, {}, 0, CAPTION_MAX_WIDTH);
    // `side` is -1 for the left button and 1 for the right. On a sheet 389 wide, buttons 120 wide
    // get their middles at 126.5 and 262.5, which leaves the gap of 16 between them.
    UIHelper::quickAddChild(button, (_sheet.width + side * (button->width() + BUTTON_GAP)) / 2,
                            _sheet.height * BUTTONS_MIDDLE, this, true);
}

} // namespace boxcar
