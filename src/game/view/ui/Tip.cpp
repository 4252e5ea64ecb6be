/*
 * Adds a row with a label and a button to the top right of a titled bubble, and narrows the title
 * to make room for it. It hooks into the base layout step, which runs at the end of init and again
 * whenever the text is rewrapped. The row is therefore created once and only repositioned
 * afterwards. A bubble without a title gets no row.
 */
#include "game/view/ui/Tip.hpp"

#include "game/asset/Theme.hpp"
#include "game/view/ui/StandardLabel.hpp"
#include "game/view/ui/theme/UIHelper.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/controls/ScrollContainer.hpp"
#include "platform/controls/SlicedImage.hpp"

namespace boxcar {

namespace {

/// From the panel's top right corner.
constexpr Point ROW_INSET{15, 5};
constexpr double ROW_GAP = 4;
constexpr double LABEL_SIZE = 16;
constexpr double GAP_TO_TITLE = 12;

} // namespace

void Tip::calculateDimensionsAndPositions() {
    // This comes first because it sets the panel's width and resets the title's. It can re-enter
    // this method through rewrap, so the row may already exist when it returns.
    TutorialPopup::calculateDimensionsAndPositions();
    if (!_header)
        return;
    if (!_scrollContainer)
        addHideAllRow();
    _scrollContainer->setPosition(toInt(_background->width() - ROW_INSET.x - _scrollContainer->width()), ROW_INSET.y);
    // With the row at x 200 and the title at 10, the title gets 178; however little room is left,
    // it keeps a width of 12.
    _header->setWidth(std::max(GAP_TO_TITLE, _scrollContainer->x() - GAP_TO_TITLE - _header->x()));
}

void Tip::addHideAllRow() {
    _scrollContainer = _backgroundSprite->add<ScrollContainer>(
        LinearLayout{LinearLayout::Direction::ROW, ROW_GAP, LinearLayout::Align::CENTER});
    _scrollContainer->add<TextField>(
        translate("tip_hideAllTips"),
        TextFormat{.font = std::string(Theme::font()), .size = LABEL_SIZE, .color = Theme::BASE_COLOR, .bold = true});
    const auto texture = _UIHelper->createTexture("button");
    const double width = require(texture).width();
    const auto image = create<Scale3Image>(texture, 0.2 * width, 0.6 * width);
    // The two ends take 0.2 of the texture's width each, so at 0.4 no middle part is left: a
    // texture 100 wide makes a button 40 wide.
    image->setWidth(0.4 * width);
    _UIHelper->createButton(image, HIDE_ALL_TIPS, 0, 0, _scrollContainer)
        ->addEventListener(Events::TRIGGERED, this, [this] { dispatchEventWith(HIDE_ALL_TIPS); });
}

} // namespace boxcar
