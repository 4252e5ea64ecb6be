/*
 * Builds a popup from a stretched background, an optional paper wash, a close button, a title,
 * rules and yellow buttons. These are children of `_holder`, whose scale turns design units into
 * stage units. `update` refits the background, the wash and the close button whenever the size
 * changes, and centres the holder again. The title, the rules and the bottom buttons read the
 * frame's size once, when they are made, so the size has to be set before them; a last `update`
 * then takes them into account for the centring. Bottom buttons pass through `createStyledButton`
 * and then `placeOnBottomEdge`.
 */
#include "game/view/ui/screen/BasePopupMenu.hpp"

#include "game/asset/AtlasTextures.hpp"
#include "game/asset/ScreenScaling.hpp"
#include "game/asset/Theme.hpp"
#include "game/view/ui/StandardLabel.hpp"
#include "platform/controls/SlicedImage.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"

namespace boxcar {

// The look and measures of one kind of bottom button, in design units. `placeOnBottomEdge` never
// goes below `minWidth`; `labelMargin` is the padding left and right of the label.
struct BasePopupMenu::ButtonStyle {
    std::string_view texture;
    double firstRegion;
    double secondRegion;
    double minWidth;
    double labelSize;
    double labelMargin;
    /// How far its top lies above the frame's lower edge.
    double rise;

    static const ButtonStyle WIDE, NORMAL, SMALL;
};

const BasePopupMenu::ButtonStyle BasePopupMenu::ButtonStyle::WIDE{"MM_button01_yellow", 27, 11, 176, 30, 33, 36};
const BasePopupMenu::ButtonStyle BasePopupMenu::ButtonStyle::NORMAL{"MM_button01_yellow", 27, 11, 135, 30, 33, 36};
const BasePopupMenu::ButtonStyle BasePopupMenu::ButtonStyle::SMALL{"MM_button02_yellow", 25, 8, 100, 24, 14, 28};

namespace {

constexpr std::string_view BACKGROUND_TEXTURE = "prompt_orange01";
constexpr Rect BACKGROUND_GRID{16, 53, 9, 6};
constexpr double BORDER = 5.5;
// Where the paper wash starts under the default background, which keeps the title clear of it.
// Under another background it starts at `BORDER`.
constexpr double TITLE_BAND = 52.5;
constexpr double OVERLAY_ALPHA = 0.3;

/// From the frame's top right corner to the image's.
constexpr Point CLOSE_INSET{19, 17};
/// How far the close button can be touched beyond its image.
constexpr Point CLOSE_REACH{10, 15};

constexpr double TITLE_SIZE = 31;
constexpr double TITLE_TOP = 9;
constexpr double TITLE_MARGIN = 15;
constexpr double TITLE_GAP_TO_CLOSE = 4;

constexpr double BUTTON_GAP = 25;
constexpr double BUTTON_ROW_MARGIN = 10;
constexpr Point BUTTON_LABEL_OFFSET{0, -2};

constexpr double RULE_THICKNESS = 2;
/// The rules stop short of the wooden border.
constexpr double RULE_INSET = 8;
constexpr double LINE_TITLE_SIZE = 32;
constexpr double LINE_TITLE_MARGIN = 25;
constexpr double LINE_TITLE_GAP = 10;

constexpr double CLOSING_SCALE = 0.8;
constexpr double CLOSING_SECONDS = 0.15;

TextFormat buttonLabelFormat(double size) {
    return {.font = std::string(Theme::font()), .size = size, .color = Theme::BROWN, .bold = true};
}

} // namespace

BasePopupMenu::BasePopupMenu(std::string_view closeEventType, bool closeBtn, std::string_view alternateBg,
                             std::optional<Rect> alternateRect)
    : _holder(add<Sprite>()),
      _ratio(Stage::exists() ? Stage::current().stageHeight() / ScreenScaling::DESIGN_HEIGHT : 1) {
    _holder->setScale(_ratio);
    _background = createScale9Image(atlasTexture(alternateBg.empty() ? BACKGROUND_TEXTURE : alternateBg),
                                    alternateRect.value_or(BACKGROUND_GRID));
    if (_background)
        _holder->addChild(_background);
    if (const auto wash = atlasTexture("paper_wash")) {
        _paperWash = _holder->add<Image>(wash);
        _paperWash->setPosition(BORDER, alternateBg.empty() ? TITLE_BAND : BORDER);
    }
    if (closeBtn)
        createCloseButton(closeEventType);
    update();
}

// The button gets no skin of its own and lies over the picture, reaching past it on all sides: a
// picture of 40 by 40 gets a touch area of 60 by 70. Without the texture the button is still made,
// so the popup can be closed.
void BasePopupMenu::createCloseButton(std::string_view eventType) {
    Size size;
    if (const auto texture = atlasTexture("MM_button_close02")) {
        _closeImage = _holder->add<Image>(texture);
        size = texture->size();
    }
    _closeButton = _holder->add<Button>();
    _closeButton->setName(CLOSE_BUTTON_NAME);
    _closeButton->setSize(size.width + 2 * CLOSE_REACH.x, size.height + 2 * CLOSE_REACH.y);
    // The type is copied into a string because the listener outlives this call, and the characters
    // behind the view may not.
    _closeButton->addEventListener(Events::TRIGGERED, this,
                                   [this, type = std::string(eventType)] { dispatchEventWith(type); });
}

void BasePopupMenu::setBgWidth(int width) {
    _bgWidth = width;
    update();
}

void BasePopupMenu::setBgHeight(int height) {
    _bgHeight = height;
    update();
}

void BasePopupMenu::update() {
    if (isDisposed())
        return;
    if (_background)
        _background->setSize(_bgWidth, _bgHeight);
    // The height follows from where the wash starts, so that it ends at the lower border either
    // way: in a frame of 430 by 180 it is 419 by 122 from y 52.5, or 419 by 169 from y 5.5.
    if (_paperWash)
        _paperWash->setSize(_bgWidth - 2 * BORDER, _bgHeight - BORDER - _paperWash->y());

    // In a frame 430 wide, a picture 40 wide lies at x 371, y 17, and its touch area starts at x
    // 361, y 2.
    const Point closeCorner{_bgWidth - CLOSE_INSET.x - (_closeImage ? _closeImage->width() : 0), CLOSE_INSET.y};
    if (_closeImage)
        _closeImage->setPosition(closeCorner);
    if (_closeButton)
        _closeButton->setPosition(closeCorner - CLOSE_REACH);

    // The holder is measured with its children, so buttons that hang below the frame move the
    // whole popup up a little. Without a stage the position is left alone.
    if (Stage::exists())
        _holder->setPosition(toInt((Stage::current().stageWidth() - _holder->width()) / 2),
                             toInt((Stage::current().stageHeight() - _holder->height()) / 2));
}

// Replaces an earlier title, but an empty text leaves that one in place.
void BasePopupMenu::setTitle(std::string titleText, bool dropShadow, Color alternateColor, double textSize) {
    if (isDisposed() || titleText.empty())
        return;
    // The same margin is kept on both sides, so the title stays in the middle of the frame and
    // still clears the close picture. With a picture 40 wide it is 19 + 40 + 4 = 63, which leaves
    // 304 of a frame of 430.
    const double margin = _closeImage ? CLOSE_INSET.x + _closeImage->width() + TITLE_GAP_TO_CLOSE : TITLE_MARGIN;
    std::vector<TextFilter> filters;
    if (dropShadow)
        filters.push_back({.alpha = 0.3, .blur = 0, .distance = 3, .angleDegrees = 90});

    disposeAndReset(_title);
    _title = _holder->add<StandardLabel>(std::move(titleText),
                                         LabelLook{.size = textSize != 0 ? textSize : TITLE_SIZE,
                                                   .color = alternateColor != 0 ? alternateColor : Theme::LIGHT_YELLOW,
                                                   .font = Theme::font(),
                                                   .filters = filters,
                                                   .width = _bgWidth - 2 * margin});
    _title->setPosition(margin, TITLE_TOP);
    // Its box reaches into the close button's touch area.
    _title->setTouchable(false);
}

// Of the bottom button methods, this one alone also keeps its button in `_bottomButton`.
Ptr<Button> BasePopupMenu::createBottomButton(std::string label, TapHandler closeFunction) {
    _bottomButton = createStyledButton(ButtonStyle::WIDE, std::move(label), std::move(closeFunction));
    placeOnBottomEdge(ButtonStyle::WIDE, {_bottomButton});
    return _bottomButton;
}

// The texts and the handlers are both passed with "no" first, while the row is built with "yes"
// first.
void BasePopupMenu::createDoubleBottomButton(std::string noText, std::string yesText, TapHandler onCancelTriggered,
                                             TapHandler onApproveTriggered) {
    const auto yes = createStyledButton(ButtonStyle::NORMAL, std::move(yesText), std::move(onApproveTriggered));
    const auto no = createStyledButton(ButtonStyle::NORMAL, std::move(noText), std::move(onCancelTriggered));
    yes->setName(YES_BUTTON_NAME);
    no->setName(NO_BUTTON_NAME);
    placeOnBottomEdge(ButtonStyle::NORMAL, {yes, no});
}

// The list is taken by value so that its labels and handlers can be moved into the buttons. An
// empty list adds nothing.
void BasePopupMenu::createBottomButtonRow(std::vector<std::pair<std::string, TapHandler>> labelsAndHandlers) {
    std::vector<Ptr<Button>> row;
    for (auto& [label, onTap] : labelsAndHandlers)
        row.push_back(createStyledButton(ButtonStyle::NORMAL, std::move(label), std::move(onTap)));
    placeOnBottomEdge(ButtonStyle::NORMAL, row);
}

// Has the normal style with its minimum width of 135; `createSmallSizeBottomButton` is the one
// that uses the small style.
Ptr<Button> BasePopupMenu::createSmallBottomButton(std::string yesText, TapHandler onApproveTriggered) {
    auto button = createStyledButton(ButtonStyle::NORMAL, std::move(yesText), std::move(onApproveTriggered));
    placeOnBottomEdge(ButtonStyle::NORMAL, {button});
    return button;
}

Ptr<Button> BasePopupMenu::createSmallSizeBottomButton(std::string label, TapHandler triggerFunction) {
    auto button = createStyledButton(ButtonStyle::SMALL, std::move(label), std::move(triggerFunction));
    placeOnBottomEdge(ButtonStyle::SMALL, {button});
    return button;
}

// `createScale3Button` adds the button to the holder and connects the tap; the skin, label size
// and padding it sets are then replaced by those of `style`.
Ptr<Button> BasePopupMenu::createStyledButton(const ButtonStyle& style, std::string label, TapHandler onTap) {
    const auto texture = atlasTexture(style.texture);
    auto button = createScale3Button(nullptr, std::move(label), std::move(onTap));
    button->setDefaultSkin(createScale3Image(texture, style.firstRegion, style.secondRegion));
    button->setLabelFormat(buttonLabelFormat(style.labelSize));
    button->setPadding({.left = style.labelMargin, .right = style.labelMargin});
    // The width is read last, after the label's format and the padding are set. Keeping it at
    // `minWidth` or more also means that the growth summed in `placeOnBottomEdge` is never
    // negative.
    button->setWidth(std::max(style.minWidth, std::ceil(button->width())));
    return button;
}

// Centres the row and shares out the width that its labels need beyond the minimum. Two normal
// buttons of 235 and 195 in a frame of 430 want to grow by 160, but the room is 430 - 20 - 25 -
// 270 = 115. Each gets 115 / 160 of its growth, so they become 206.875 and 178.125 wide, and the
// row starts at x 10, which is the row margin.
void BasePopupMenu::placeOnBottomEdge(const ButtonStyle& style, const std::vector<Ptr<Button>>& row) const {
    const auto count = static_cast<double>(row.size());
    const double gaps = BUTTON_GAP * (count - 1);
    double growth = 0;
    for (const auto& button : row)
        growth += button->width() - style.minWidth;

    // Labels that are too long for the frame share what room there is, and are drawn smaller.
    const double room = std::max(0.0, _bgWidth - 2 * BUTTON_ROW_MARGIN - gaps - count * style.minWidth);
    // The division happens only when the growth exceeds the room, which is at least 0, so the
    // divisor is above zero.
    const double granted = growth > room ? room / growth : 1;

    double x = (_bgWidth - (count * style.minWidth + growth * granted + gaps)) / 2;
    for (const auto& button : row) {
        button->setWidth(style.minWidth + (button->width() - style.minWidth) * granted);
        button->setPosition(x, _bgHeight - style.rise);
        x += button->width() + BUTTON_GAP;
    }
}

// Always takes its measures from the normal style, whatever the texture. A null texture gives a
// null skin, which `createStyledButton` relies on before it sets its own.
Ptr<Button> BasePopupMenu::createScale3Button(const Ptr<Texture>& texture, std::string label,
                                              TapHandler triggerFunction) {
    const ButtonStyle& style = ButtonStyle::NORMAL;
    auto button = _holder->add<Button>();
    button->setDefaultSkin(createScale3Image(texture, style.firstRegion, style.secondRegion));
    button->setLabel(std::move(label));
    button->setLabelFormat(buttonLabelFormat(style.labelSize));
    button->setLabelOffset(BUTTON_LABEL_OFFSET);
    button->setPadding({.left = style.labelMargin, .right = style.labelMargin});
    button->addEventListener(Events::TRIGGERED, this, std::move(triggerFunction));
    return button;
}

Ptr<Scale3Image> BasePopupMenu::createScale3Image(const Ptr<Texture>& texture, double firstRegion,
                                                  double secondRegion) {
    return texture ? create<Scale3Image>(texture, firstRegion, secondRegion) : nullptr;
}

Ptr<Scale9Image> BasePopupMenu::createScale9Image(const Ptr<Texture>& texture, const Rect& scale9Grid) {
    return texture ? create<Scale9Image>(texture, scale9Grid) : nullptr;
}

void BasePopupMenu::createLine(double yPos) {
    addRule(RULE_INSET, yPos, _bgWidth - 2 * RULE_INSET);
}

// The two rules fill what the centred text leaves free. In a frame of 430, a text 150 wide gives
// rules of 140 - 10 - 8 = 122, from 8 to 130 and from 300 to 422, each 10 away from the text. Even
// a text as wide as its box, 380, leaves rules of 7.
void BasePopupMenu::createLineTitle(std::string label, double yPos) {
    const auto caption =
        _holder->add<StandardLabel>(std::move(label), LabelLook{.size = LINE_TITLE_SIZE,
                                                                .color = Theme::BROWN,
                                                                .font = Theme::font(),
                                                                .width = _bgWidth - 2 * LINE_TITLE_MARGIN});
    caption->setPosition(LINE_TITLE_MARGIN, yPos);

    const double length = (_bgWidth - caption->textWidth()) / 2.0 - LINE_TITLE_GAP - RULE_INSET;
    const double middle = caption->bounds().center().y;
    addRule(RULE_INSET, middle, length);
    addRule(_bgWidth - RULE_INSET - length, middle, length);
}

void BasePopupMenu::addRule(double x, double y, double length) {
    _holder->add<Quad>(length, RULE_THICKNESS, Theme::BROWN)->setPosition(x, y);
}

// Needs a stage, unlike the constructor, because the overlay takes its size from it.
void BasePopupMenu::createBlackOverlay(bool touchable) {
    const auto overlay = create<Quad>(Stage::current().stageWidth(), Stage::current().stageHeight(), Theme::BLACK);
    overlay->setAlpha(OVERLAY_ALPHA);
    overlay->setTouchable(touchable);
    // Added to the popup itself and not to the holder, so that it is neither scaled nor moved with
    // the frame; index 0 puts it behind.
    addChildAt(overlay, 0);
}

void BasePopupMenu::closeAnimation() {
    // Relative to the scale the holder already has: at a ratio of 1.5 it shrinks to 1.2. The
    // overlay keeps its size and goes when the popup is disposed.
    const double scale = _ratio * CLOSING_SCALE;
    ticker().tween(this, _holder, CLOSING_SECONDS,
                   {.scaleX = scale, .scaleY = scale, .onComplete = [this] { dispose(); }});
}

} // namespace boxcar
