#include "game/view/ui/TutorialPopup.hpp"

#include "base/Numbers.hpp"
#include "game/asset/ScreenScaling.hpp"
#include "game/asset/Theme.hpp"
#include "game/view/ui/MultilineLabel.hpp"
#include "game/view/ui/screen/roompoker/element/PotBox.hpp"
#include "game/view/ui/theme/UIHelper.hpp"
#include "game/view/ui/theme/tutorial/PointingTutorialArrow.hpp"
#include "game/view/ui/theme/tutorial/TutorialButton.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {
namespace {

constexpr Rect TITLED_PANEL_GRID{14, 43, 13, 5};
constexpr Rect PLAIN_PANEL_GRID{15, 15, 3, 3};

/// Where the paper lies inside the panel's rim and under its title band.
constexpr Padding PAPER_INSET{.left = 4, .top = 4, .right = 4, .bottom = 6};
constexpr double PAPER_TOP_UNDER_TITLE = 42;

constexpr double TEXT_SIZE = 20;
/// Lines break this far short of the text's width on either side.
constexpr double TEXT_INSET = 8;
constexpr double TITLE_SIZE = 25;
constexpr double MARGIN = 10;
constexpr double MARGIN_BELOW_TEXT = 15;
constexpr double MIN_TEXT_WIDTH = 120;
/// Fewer characters to a line, and a script written without blanks finds too few places where a reader would
/// break it: words and phrases end up broken.
constexpr double LEAST_CHARACTERS_PER_LINE = 12;
constexpr double TITLE_TOP = 8;
constexpr double TITLE_BAND = 40;
constexpr double ROW_GAP = 35;
constexpr double ROW_GAP_UNDER_TITLE = 7;
/// How much of the button row lies on the panel.
constexpr double ROW_OVERLAP = 14;
constexpr double ROW_OVERLAP_UNDER_TITLE = 29;
/// Left below the panel for the rest of the row.
constexpr double ROW_OVERHANG = 17;
/// Under a bubble without a point, in stage units.
constexpr double BOTTOM_GAP = 10;
/// Kept clear along the stage's edges, in stage units.
constexpr double EDGE_GAP = 3;
/// The pot's plate in the middle of the table, and a little room on either side, in design units.
constexpr double POT_CLEARANCE = PotBox::WIDTH + 12;
/// The board above it reaches further out, and room for the bubble's shadow. A bubble whose target lies beyond it
/// grows up beside the board, so that however many lines it holds, it hides no card there.
constexpr double BOARD_CLEARANCE = 184;
/// How far down the stage the pot's plate ends: a bubble without a point stays below it.
constexpr double UNDER_THE_POT = 0.64;
/// The player's own cards at the top of the table, from the middle of the stage and down to their lower edge, with
/// room for the bubble's shadow; in design units. On the right a bubble may hide the corner sign of the right card,
/// whose rank and large sign stay in view.
constexpr double OWN_CARDS_LEFT = 40, OWN_CARDS_RIGHT = 34, OWN_CARDS_BOTTOM = 185;
/// The cards of the seats beside the user's, from the middle of the stage out to their far edge, with room for the
/// bubble's shadow; in design units.
constexpr double SIDE_CARDS_OUTER = 198;
/// The lowest edge of the side seats' cards and of the pot's plate, with room for the bubble's shadow; in design units.
constexpr double MIDDLE_ROW_BOTTOM = 348;
/// The speed button in the corner, and room beside it.
constexpr double CORNER_CLEARANCE = 62;

Rect usableArea() {
    return Stage::current().stageRect().inflated(-EDGE_GAP, -EDGE_GAP);
}

bool isSideways(std::optional<ArrowDirection> direction) {
    return direction == ArrowDirection::ARROW_LEFT || direction == ArrowDirection::ARROW_RIGHT;
}

/// Where an arrow leaves a panel, and the way it then goes.
struct ArrowSeat {
    Point base;
    Point heading;
};

ArrowSeat seatOf(ArrowDirection direction, Size panel, double overhang) {
    const Point middle{std::trunc(panel.width / 2), std::trunc(panel.height / 2)};
    switch (direction) {
    case ArrowDirection::ARROW_UP: return {{middle.x, 0}, {0, -1}};
    case ArrowDirection::ARROW_LEFT: return {{0, middle.y}, {-1, 0}};
    case ArrowDirection::ARROW_RIGHT: return {{panel.width, middle.y}, {1, 0}};
    case ArrowDirection::ARROW_DOWN: break;
    }
    return {{middle.x, panel.height + overhang}, {0, 1}};
}

/// The least move that brings `box` inside `area`. If it is too tall, its bottom wins: the buttons are there.
Point shiftInto(const Rect& area, const Rect& box) {
    return {std::min(std::max(0.0, area.x - box.x), area.right() - box.right()),
            std::min(std::max(0.0, area.y - box.y), area.bottom() - box.bottom())};
}

/// The narrowest text that holds the least characters to a line, as wide as the message's own characters are on
/// average: a line of Chinese or Japanese takes about twice the room of one in a Latin script.
double leastTextWidthFor(std::string_view message) {
    const TextFormat format{.font = std::string(Theme::font()), .size = TEXT_SIZE};
    double width = 0;
    std::size_t spacing = 0;
    for (const auto& line : TextLayout(message, {.font = format.font, .size = TEXT_SIZE, .isHtml = true}).lines()) {
        width += measureText(line, format).width;
        spacing += countSpacingCharacters(line);
    }
    if (spacing == 0)
        return MIN_TEXT_WIDTH;
    const double perCharacter = width / static_cast<double>(spacing);
    return std::max(MIN_TEXT_WIDTH, std::ceil(LEAST_CHARACTERS_PER_LINE * perCharacter + 2 * TEXT_INSET));
}

} // namespace

TutorialPopup::TutorialPopup() : _UIHelper(create<UIHelper>()) {}

Rect TutorialPopup::panelBounds() const {
    const Rect panel = require(_background).stageBounds();
    return _buttons ? panel.united(_buttons->stageBounds()) : panel;
}

std::optional<Point> TutorialPopup::arrowTip() const {
    if (!_pointingArrow)
        return std::nullopt;
    const Point pivot{_pointingArrow->pivotX(), _pointingArrow->pivotY()};
    return _pointingArrow->localToGlobal(pivot + Point{_pointingArrow->thickness(), 0});
}

void TutorialPopup::onAddedToStage() {
    if (!_backgroundSprite)
        init();
}

bool TutorialPopup::isLeftOverClick(const Touch& touch) const {
    return touch.clicks > 1 && !_hasHeardAFirstClick;
}

void TutorialPopup::noteTouch(const Touch& touch) {
    if (touch.phase != TouchPhase::BEGAN)
        return;
    _isLeftOverTouch = isLeftOverClick(touch);
    _hasHeardAFirstClick = _hasHeardAFirstClick || touch.clicks == 1;
}

void TutorialPopup::init() {
    Stage::current().addEventListener(Events::TOUCH, this, [this](Event& event) { noteTouch(event.data.as<Touch>()); });
    _backgroundSprite = add<Sprite>();
    _leastTextWidth = leastTextWidthFor(_tutorialParams.message);
    updateTextWidth();
    _titleRequested = !_tutorialParams.header.empty();

    const Rect stage = Stage::current().stageRect();
    if (const auto& point = _tutorialParams.point)
        _target = {point->x, point->y * ScreenScaling::current().contentScaling};
    else
        _target = {std::trunc(stage.center().x), stage.bottom() - BOTTOM_GAP};

    buildBackground();
    createText();
    if (_tutorialParams.isButtonRequested) {
        _buttons = _backgroundSprite->add<Sprite>();
        createButton();
    }
    calculateDimensionsAndPositions();
}

Rect TutorialPopup::allowedArea() const {
    const Rect area = usableArea();
    const double middle = Stage::current().stageWidth() / 2;
    const double scaling = ScreenScaling::current().contentScaling;
    if (_tutorialParams.point && _tutorialParams.direction == ArrowDirection::ARROW_UP &&
        _target.y < OWN_CARDS_BOTTOM * scaling && _target.x > middle + OWN_CARDS_RIGHT * scaling) {
        // Below a tab at the top, beyond the user's own cards, and a lesson's bubble beyond those of the seats on
        // that side too, which its words may set against the user's.
        const double right = middle + (_keepsOffTheSideSeats ? SIDE_CARDS_OUTER : OWN_CARDS_RIGHT) * scaling;
        return {right, area.y, area.right() - right, area.height};
    }
    if (!_tutorialParams.point || _tutorialParams.direction == ArrowDirection::ARROW_UP) {
        // Those lie at the bottom, between the corners.
        const double corner = CORNER_CLEARANCE * ScreenScaling::current().contentScaling;
        return area.inflated(-corner, 0);
    }
    if (isSideways(_tutorialParams.direction) && _target.y > MIDDLE_ROW_BOTTOM * scaling) {
        // A bubble beside a spot below the table's middle row stays below it, off the cards and the pot there.
        const double top = MIDDLE_ROW_BOTTOM * scaling;
        const double corner = CORNER_CLEARANCE * scaling;
        return Rect{area.x, top, area.width, area.bottom() - top}.inflated(-corner, 0);
    }
    if (isSideways(_tutorialParams.direction) &&
        _target.y < OWN_CARDS_BOTTOM * ScreenScaling::current().contentScaling) {
        // A bubble between its target and the player's own cards stops short of them, and wraps narrower to do so,
        // where there is room for a column of text.
        const double room = (_leastTextWidth + MIN_TEXT_WIDTH) * ScreenScaling::current().contentScaling;
        const double left = middle - OWN_CARDS_LEFT * ScreenScaling::current().contentScaling;
        const double right = middle + OWN_CARDS_RIGHT * ScreenScaling::current().contentScaling;
        if (_tutorialParams.direction == ArrowDirection::ARROW_RIGHT && _target.x - right >= room)
            return {right, area.y, area.right() - right, area.height};
        if (_tutorialParams.direction == ArrowDirection::ARROW_LEFT && left - _target.x >= room)
            return {area.x, area.y, left - area.x, area.height};
        return area;
    }
    if (_tutorialParams.direction != ArrowDirection::ARROW_DOWN)
        return area;
    const double board = BOARD_CLEARANCE / 2 * ScreenScaling::current().contentScaling;
    if (_target.x >= middle + board)
        return {middle + board, area.y, area.right() - middle - board, area.height};
    if (_target.x <= middle - board)
        return {area.x, area.y, middle - board - area.x, area.height};
    const double half = POT_CLEARANCE / 2 * ScreenScaling::current().contentScaling;
    if (_target.x >= middle + half)
        return {middle + half, area.y, area.right() - middle - half, area.height};
    if (_target.x <= middle - half)
        return {area.x, area.y, middle - half - area.x, area.height};
    return area;
}

int TutorialPopup::widestText() const {
    return toInt(allowedArea().width / ScreenScaling::current().contentScaling - 2 * MARGIN);
}

void TutorialPopup::updateTextWidth() {
    // On a very wide screen the scenery runs on far beyond the room.
    const double content = std::min(Stage::current().width(), ScreenScaling::DESIGN_WIDTH);
    const double wanted = EXPLICIT_TEXT_WIDTH != 0 ? EXPLICIT_TEXT_WIDTH : content * TUTORIAL_WIDTH;
    textWidth = std::max(std::min(toInt(wanted), widestText()), toInt(_leastTextWidth));
}

void TutorialPopup::buildBackground() {
    const auto texture = _UIHelper->createTexture(_titleRequested ? "prompt_yellow_small" : "tutorialtip");
    _background = _backgroundSprite->add<Scale9Image>(texture, _titleRequested ? TITLED_PANEL_GRID : PLAIN_PANEL_GRID);
    _paperWash = _backgroundSprite->add<Image>(_UIHelper->createTexture("paper_wash"));
    _paperWash->setPosition(PAPER_INSET.left, _titleRequested ? PAPER_TOP_UNDER_TITLE : PAPER_INSET.top);
}

void TutorialPopup::createText() {
    _text = _backgroundSprite->add<MultilineLabel>(_tutorialParams.message,
                                                   LabelLook{.size = TEXT_SIZE,
                                                             .color = Theme::BROWN,
                                                             .font = Theme::font(),
                                                             .width = static_cast<double>(textWidth),
                                                             .isHTML = true});
    createHeader();
}

void TutorialPopup::createHeader() {
    if (!_titleRequested)
        return;
    _header = _backgroundSprite->add<StandardLabel>(
        toUpperCase(_tutorialParams.header),
        LabelLook{
            .size = TITLE_SIZE, .color = Theme::BROWN, .font = Theme::font(), .width = static_cast<double>(textWidth)});
    // The bubble may yet be narrowed.
    _header->setAutoScale(true);
}

void TutorialPopup::createButton() {
    createScaleButton(toUpperCase(translate("ok")), OK_BUTTON);
}

Ptr<Button> TutorialPopup::createScaleButton(std::string label, std::string_view eventType) {
    auto button = require(_buttons).add<TutorialButton>(std::move(label));
    button->setName(eventType);
    button->addEventListener(Events::TRIGGERED, this, [this, eventType] {
        if (!_isLeftOverTouch)
            dispatchEventWith(eventType);
    });
    return button;
}

void TutorialPopup::calculateDimensionsAndPositions() {
    updateTextWidth();
    _text->setWidth(textWidth - 2 * TEXT_INSET);
    _text->setPosition(MARGIN + TEXT_INSET, _header ? MARGIN + TITLE_BAND : MARGIN);
    const double textBottom = _text->y() + _text->textSize().height;
    Size panel{textWidth + 2 * MARGIN, textBottom + MARGIN_BELOW_TEXT};

    if (_header) {
        _header->setWidth(textWidth);
        _header->setPosition(MARGIN, TITLE_TOP);
    }
    if (_buttons && _header) {
        _buttons->setPosition(toInt((panel.width - _buttons->width()) / 2), textBottom + ROW_GAP_UNDER_TITLE);
        panel.height = _buttons->y() + ROW_OVERLAP_UNDER_TITLE;
    } else if (_buttons) {
        _buttons->setY(textBottom + ROW_GAP);
        panel.height = _buttons->y() + ROW_OVERLAP;
    }
    setPanelSize(panel);
    calculatePosition();
}

void TutorialPopup::setPanelSize(Size panel) {
    _background->setSize(panel.width, panel.height);
    _paperWash->setSize(panel.width - PAPER_INSET.right - _paperWash->x(),
                        panel.height - PAPER_INSET.bottom - _paperWash->y());
}

void TutorialPopup::calculatePosition() {
    const auto [base, heading] =
        seatOf(_tutorialParams.direction, {_background->width(), _background->height()}, _buttons ? ROW_OVERHANG : 0);
    Point pivot = base;
    if (_tutorialParams.point) {
        drawArrow();
        _pointingArrow->setPosition(base);
        _pointingArrow->setRotation(std::atan2(heading.y, heading.x));
        pivot = base + heading * _pointingArrow->thickness();
    }
    _backgroundSprite->setScale(ScreenScaling::current().contentScaling);
    _backgroundSprite->setPivot(pivot.x, pivot.y);
    _backgroundSprite->setPosition(_target);
    checkStageLimit(panelBounds(), _tutorialParams.direction);
}

void TutorialPopup::drawArrow() {
    if (!_pointingArrow)
        _pointingArrow = _backgroundSprite->add<PointingTutorialArrow>(_UIHelper->createTexture("TUT-ARROW"));
}

void TutorialPopup::checkStageLimit(const Rect& extent, std::optional<ArrowDirection> region) {
    // A long text at the bottom would rise onto the pot: wider, it stays lower.
    const double underThePot = Stage::current().stageRect().bottom() * UNDER_THE_POT;
    if (!_tutorialParams.point && region && extent.y < underThePot && textWidth < widestText()) {
        rewrap(widestText());
        return;
    }
    const Point shift = shiftInto(allowedArea(), extent);
    const bool isUpright = region && !isSideways(region);
    if (isSideways(region) && shift.x != 0 && textWidth > toInt(_leastTextWidth))
        rewrap(textWidth - std::ceil(std::abs(shift.x) / ScreenScaling::current().contentScaling));
    else if (isUpright && shift.y != 0 && textWidth < widestText())
        rewrap(widestText());
    else
        shiftBy(shift);
}

void TutorialPopup::rewrap(double width) {
    EXPLICIT_TEXT_WIDTH = std::max(_leastTextWidth, width);
    calculateDimensionsAndPositions();
}

void TutorialPopup::shiftBy(Point shift) {
    _backgroundSprite->setPosition(_target + shift);
    if (!_pointingArrow)
        return;
    // The arrow only slides along its edge: any other move would put it on the text.
    const Point back = shift * (-1 / ScreenScaling::current().contentScaling);
    const Point slide = isSideways(_tutorialParams.direction) ? Point{0, back.y} : Point{back.x, 0};
    _pointingArrow->setPosition(_pointingArrow->position() + slide);
}

} // namespace boxcar
