/*
 * Puts titles flanked by ornaments and boxed blocks of text onto a parent sprite. Both ways of
 * adding a title fit the text to its maximum width first and then hand the resulting width to the
 * shared ornament step, so that order matters. Taps travel from the factory's event to an event of
 * the view, and disposal ends the factory before the container.
 */
#include "game/view/ui/screen/PaperInterface.hpp"

#include "game/asset/Theme.hpp"
#include "game/view/ui/MultilineLabel.hpp"
#include "game/view/ui/Placement.hpp"

namespace boxcar {

namespace {

constexpr double TITLE_SIZE = 26;
constexpr double TITLE_MAX_WIDTH = 200;
constexpr double TITLE_SQUEEZE_STEP = 0.03;
constexpr double TITLE_HALF_HEIGHT = 17;
/// From the ends of a title to the middles of its ornaments.
constexpr double ORNAMENT_DISTANCE = 8;

} // namespace

void PaperInterface::setTitle(std::string_view text, double y, double centerX, Sprite& parent) {
    disposeAndReset(_titleText);
    _titleText = _UIHelper->createYellowText(text, 0, 0, TITLE_SIZE);
    UIHelper::setTextHAlign(_titleText, HAlign::CENTER);
    squeezeToWidth(*_titleText, TITLE_MAX_WIDTH, TITLE_SQUEEZE_STEP);

    // The position is the text's left edge, so half of the squeezed width comes off `centerX`: a
    // title 200 wide around 235 starts at 135.
    UIHelper::quickAddChild(_titleText, centerX - _titleText->width() / 2, y, &parent);
    addOrnaments({centerX, y + TITLE_HALF_HEIGHT}, _titleText->width(), parent);
}

void PaperInterface::addCenteredTitle(std::string_view text, double size, Point center, double maxWidth,
                                      Sprite& parent) {
    const auto title = _UIHelper->createYellowText(text, center.x, center.y, size, &parent, true);
    shrinkToWidth(*title, maxWidth);
    addOrnaments(center, title->width(), parent);
}

void PaperInterface::addOrnaments(Point center, double titleWidth, Sprite& parent) {
    // For a title 200 wide the reach is 100 + 8, so the ornaments sit 108 units to either side of
    // the centre.
    const double reach = titleWidth / 2 + ORNAMENT_DISTANCE;
    UIHelper::quickAddChild(_UIHelper->flowerFactory(), center.x - reach, center.y, &parent);
    UIHelper::quickAddChild(_UIHelper->flowerFactory(true), center.x + reach, center.y, &parent);
}

void PaperInterface::addLines(const std::vector<std::string>& lines, double size, const Rect& box, Sprite& parent,
                              Color color) {
    // A break goes in only once there is text, so empty lines at the start leave no blank row,
    // while later ones do.
    std::string text;
    for (const auto& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    const auto label = parent.add<MultilineLabel>(text, LabelLook{.size = size,
                                                                  .color = color,
                                                                  .font = Theme::font(),
                                                                  .leading = 1,
                                                                  .width = box.width,
                                                                  .height = box.height});
    label->setPosition(box.x, box.y);
}

void PaperInterface::dispatchTapsByTag() {
    _UIHelper->addEventListener(UIHelper::EVENT_DISPATCHED, this,
                                [this](Event& event) { dispatchEventWith(_UIHelper->testTag(event)); });
}

void PaperInterface::dispose() {
    _UIHelper->dispose();
    Container::dispose();
}

} // namespace boxcar
