/*
 * Shows a reward on a paper sheet in two steps. `init` builds the lasting part, which is the
 * paper, the cross and the skip button, and measures `_sheet`. `createView` then fills `_content`
 * with the texts and amounts, and replaces that sprite on each call. `init` has to come first,
 * because the places in `createView` are shares of the sheet's size.
 */
#include "game/view/ui/screen/reward/Reward.hpp"

#include "game/asset/Theme.hpp"
#include "game/reward/RewardDataVO.hpp"
#include "game/view/ui/Placement.hpp"
#include "lang/LanguageManager.hpp"

namespace boxcar {

namespace {

constexpr double PAPER_HEIGHT_SCALE = 0.6;
constexpr double TEXT_MARGIN = 30;

// Shares of the sheet's width and height.
constexpr Point QUIT_BUTTON_PLACE{0.85, 0.05};
constexpr double TITLE_MAX_WIDTH = 0.55;
constexpr double TITLE_MIDDLE = 0.11;
constexpr double HEADER_TOP = 0.16;
constexpr double MESSAGE_TOP = 0.27;
constexpr double AMOUNTS_TOP = 0.45;
constexpr double AMOUNTS_MIDDLE = 0.55;
constexpr double AMOUNTS_PITCH = 0.35;
constexpr double SUMMARY_TOP = 0.66;
constexpr double SUMMARY_BOTTOM = 0.81;
constexpr double SKIP_BUTTON_MIDDLE = 0.88;

constexpr double TITLE_SIZE = 22;
constexpr double HEADER_SIZE = 20;
constexpr double TEXT_SIZE = 15;
constexpr double AMOUNT_SIZE = 22;
constexpr double QUIT_SIZE = 22;
constexpr double QUIT_TOUCH_SIZE = 40;

// Picks the sentence by which amounts are above zero: 500 cash and no wild card takes
// "rewardOnlyCash", 3 wild cards alone take "rewardOnlyWildCard", and a reward with neither gives
// an empty text.
std::string summaryOf(const CurrencyDataVO& reward) {
    const LangVars amounts{{"cash", std::to_string(reward.cash)}, {"wildCard", std::to_string(reward.wildCard)}};
    if (reward.cash > 0)
        return translate(reward.wildCard > 0 ? "rewardCashandWildCard" : "rewardOnlyCash", amounts);
    return reward.wildCard > 0 ? translate("rewardOnlyWildCard", amounts) : "";
}

} // namespace

void Reward::init() {
    if (!children().empty())
        return;
    // The tag of the tapped button is not looked at, which is why the cross and the skip button
    // have the same effect.
    _UIHelper->addEventListener(UIHelper::EVENT_DISPATCHED, this, [this] { dispatchEventWith(OK_BUTTON); });

    const auto paper = _UIHelper->createImage("IF_menu_paper01", 0, 0, this);
    require(paper).setScaleY(PAPER_HEIGHT_SCALE);
    // Read after the scaling, so that `_sheet` is the paper as drawn.
    _sheet = paper->bounds().size();

    const auto cross = create<Sprite>();
    // Unseen, but it gives the cross a face of 40 by 40 units, larger than the letter itself.
    cross->add<Quad>(QUIT_TOUCH_SIZE, QUIT_TOUCH_SIZE)->setAlpha(0);
    _UIHelper->createText("X", {.x = QUIT_TOUCH_SIZE / 2,
                                .y = QUIT_TOUCH_SIZE / 2,
                                .parent = cross,
                                .fontSize = QUIT_SIZE,
                                .alignCenter = true});
    _UIHelper->createButton(cross, QUIT_BUTTON, _sheet.width * QUIT_BUTTON_PLACE.x, _sheet.height * QUIT_BUTTON_PLACE.y,
                            this);

    UIHelper::quickAddChild(_UIHelper->createStdButton(translate("skip"), OK_BUTTON, true), _sheet.width / 2,
                            _sheet.height * SKIP_BUTTON_MIDDLE, this);
}

void Reward::createView(const ShowRewardParamsDataVO& input) {
    disposeAndReset(_content);
    _content = add<Sprite>();
    // The content is added after the buttons and so lies above them; if it were touchable it could
    // take their taps.
    _content->setTouchable(false);

    addCenteredTitle(translate("toCongratulations"), TITLE_SIZE, {_sheet.width / 2, _sheet.height * TITLE_MIDDLE},
                     _sheet.width * TITLE_MAX_WIDTH, *_content);
    addLines({input.header}, HEADER_SIZE, band(HEADER_TOP, MESSAGE_TOP), *_content, Theme::ORANGE_COLOR);
    addLines(UIHelper::divideWords(false, input.body, 30, 7), TEXT_SIZE, band(MESSAGE_TOP, AMOUNTS_TOP), *_content);
    addAmounts(input.reward);
    addLines(UIHelper::divideWords(false, summaryOf(input.reward), 22, 8), TEXT_SIZE, band(SUMMARY_TOP, SUMMARY_BOTTOM),
             *_content);
}

void Reward::addAmounts(const CurrencyDataVO& reward) {
    const auto row = _content->add<Sprite>();
    const auto append = [&](std::string_view picture, const Ptr<ColoredText>& amount) {
        // The second item starts at the pitch, or at the end of the first if that is farther. On a
        // sheet 400 wide the pitch is 140: a first item 110 wide puts the second at 140, one 165
        // wide at 165.
        const double x = row->children().empty() ? 0 : std::max(_sheet.width * AMOUNTS_PITCH, row->width());
        const auto image = _UIHelper->createImage(picture, x, 0, row);
        // Pictures are centered on the row's zero line, so the row's y is its middle.
        require(image).setY(-image->height() / 2);
        UIHelper::quickAddChild(amount, x + image->width() + amount->width() / 2, 0, row);
    };
    if (reward.cash > 0)
        append("_0002_moneystack1-copy-2",
               _UIHelper->createYellowText("$" + std::to_string(reward.cash) + ".-", 0, 0, AMOUNT_SIZE, nullptr, true));
    if (reward.wildCard > 0)
        append("_0006_wildcards_fullgame",
               _UIHelper->createBlueText(std::to_string(reward.wildCard) + "x", 0, 0, AMOUNT_SIZE, nullptr, true));

    // Shrinking comes before centering, which reads the final width.
    shrinkToWidth(*row, _sheet.width - 2 * TEXT_MARGIN);
    row->setPosition(toInt((_sheet.width - row->width()) / 2), toInt(_sheet.height * AMOUNTS_MIDDLE));
}

Rect Reward::band(double top, double bottom) const {
    // On a sheet of 400 by 300, the summary's band runs from x 30 to 370 and from y 198 to 243.
    return Rect::between(TEXT_MARGIN, _sheet.height * top, _sheet.width - TEXT_MARGIN, _sheet.height * bottom);
}

} // namespace boxcar
