/*
 * Builds the sheet of poker rules: a title, a row of tabs, a page for each tab and a close button.
 * `init` does all the building, once, inside `_masterContainer`, so positions are given in the
 * sheet's own units and not the stage's. The pages are all made up front, and changing tabs only
 * changes which one is visible. A tab and its page are tied by index alone, so `addTab` has to add
 * them together.
 */
#include "game/view/ui/Instructions.hpp"

#include "game/asset/Theme.hpp"
#include "game/lang/LanguageProxyDataVO.hpp"
#include "game/language/BaseLanguage.hpp"
#include "game/view/ui/InstructionsHandInfo.hpp"
#include "game/view/ui/Placement.hpp"
#include "game/view/ui/screen/roompoker/popup/SheetParts.hpp"
#include "game/view/ui/theme/UIHelper.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/controls/ToggleGroup.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {

/// The text keys of a page.
struct Instructions::TextPage {
    // The header goes through `translate`, while the body is looked up in the table given to
    // `init`.
    struct Section {
        std::string_view header;
        std::string_view body;
    };

    // Used twice: on the tab, and in capitals as the page's heading.
    std::string_view title;
    std::vector<Section> sections;
};

namespace {

// The sheet is laid out at this size and then scaled as a whole, so that it fits a stage of any height.
constexpr double SHEET_HEIGHT = 450;
// Comes to 585, which puts the middle at 292.5.
constexpr double SHEET_WIDTH = 1.3 * SHEET_HEIGHT;
constexpr double MID_X = SHEET_WIDTH / 2;
/// Inside the paper's worn edge.
constexpr double MARGIN = 30;
constexpr double INNER_WIDTH = SHEET_WIDTH - 2 * MARGIN;

constexpr double TITLE_Y = 36;
constexpr double TITLE_SIZE = 30;
constexpr double ORNAMENT_GAP = 10;
constexpr double MAX_TITLE_WIDTH = 440;

constexpr int TAB_COUNT = 6;
// The inner width of 525 shared by six tabs gives each 87.5. `TAB_COUNT` has to match the tabs
// that `init` adds: the hands page and five text pages.
constexpr Size TAB_SIZE{INNER_WIDTH / TAB_COUNT, 40};
constexpr double TAB_TOP = 47;
constexpr double TAB_TEXT_SIZE = 14;

constexpr double UPPER_RULE_Y = 83;
constexpr double LOWER_RULE_Y = 395;

constexpr Rect PAGE_TITLE_AREA{MARGIN, 88, INNER_WIDTH, 28};
constexpr double PAGE_TITLE_SIZE = 24;
constexpr double HAND_TABLE_TOP = 118;
// Ends at 383, which is 12 above the lower rule. `createTextPage` shrinks the text towards this
// height.
constexpr Rect SECTIONS_AREA = {MARGIN + 10, 128, INNER_WIDTH - 20, 255};
constexpr int MAX_BODY_SIZE = 18;
constexpr int MIN_BODY_SIZE = 8;
constexpr double HEADER_GAP = 3;
constexpr double SECTION_GAP = 16;

constexpr double CLOSE_TOP = 403;
constexpr double CLOSE_SCALE = 0.75;

} // namespace

void Instructions::init(const LanguageDataVO& languageData) {
    // A second call would build a second sheet over the first.
    if (_UIHelper || isDisposed())
        return;
    const TextTable& texts = require(languageData.data);
    _UIHelper = create<UIHelper>();
    _masterContainer = add<Sprite>();
    // The tighter side decides: on a stage of 960 by 640 the height allows 1.42 and the width
    // 1.64, so the scale is 1.42.
    _masterContainer->setScale(
        std::min(Stage::current().stageHeight() / SHEET_HEIGHT, Stage::current().stageWidth() / SHEET_WIDTH));
    _masterContainer->add<Image>(_UIHelper->getTextureOutofAtlasses("MapBackground"))
        ->setSize(SHEET_WIDTH, SHEET_HEIGHT);
    addTitle(texts.text("Instructions"));
    addRules();
    addCloseButton();

    const TextPage textPages[] = {
        {"blinds",
         {{"instBlind", "InstructionButton"},
          {"instSmBlind", "InstructionSmBlind"},
          {"instBgBlind", "InstructionBgBlind"}}},
        {"preflop", {{"instPreflop", "InstructionPreFlop"}}},
        {"flop", {{"instFlop", "InstructionFlop"}}},
        {"turnriver", {{"instTurn", "InstructionTurn"}, {"instRiver", "InstructionRiver"}}},
        {"showdown", {{"instShowdown", "InstructionShowdown"}}},
    };
    _tabs = create<ToggleGroup>();
    addTab(texts.text("pokerhands"), createHandsPage(texts.text("pokerhands")));
    for (const TextPage& page : textPages)
        addTab(texts.text(page.title), createTextPage(texts, page));
    // Listens only once the tabs are in place, so a selection made while they are added goes
    // unheard. The call below makes up for that and hides the pages that are not selected.
    _tabs->addEventListener(Events::CHANGE, this, [this] { showSelectedPage(); });
    showSelectedPage();
}

void Instructions::addTitle(const std::string& title) {
    const auto text = _UIHelper->createYellowText(title, MID_X, TITLE_Y, TITLE_SIZE, _masterContainer, true);
    shrinkToWidth(*text, MAX_TITLE_WIDTH);
    // Measured after the shrinking, so that the ornaments keep their gap to the text. A title 440
    // wide gives a reach of 230, with ornaments at 62.5 and 522.5.
    const double reach = text->width() / 2 + ORNAMENT_GAP;
    UIHelper::quickAddChild(_UIHelper->flowerFactory(), MID_X - reach, TITLE_Y, _masterContainer);
    UIHelper::quickAddChild(_UIHelper->flowerFactory(true), MID_X + reach, TITLE_Y, _masterContainer);
}

void Instructions::addRules() {
    for (const double y : {UPPER_RULE_Y, LOWER_RULE_Y})
        addDottedLine(*_masterContainer, {MID_X, y}, INNER_WIDTH);
}

void Instructions::addCloseButton() {
    const auto image = _UIHelper->createImage("_0030_Shape-3-copy-21");
    // Set before `width` is read below, which has to be the scaled width for the button to be
    // centred.
    require(image).setScale(CLOSE_SCALE);
    const auto button = _UIHelper->createImagedButton(image, translate("close"), CLOSE_BUTTON);
    UIHelper::quickAddChild(button, MID_X - image->width() / 2, CLOSE_TOP, _masterContainer);
    // The sheet does not close itself; it passes the tap on to its own listeners.
    button->addEventListener(Events::TRIGGERED, this, [this] { dispatchEventWith(CLOSE_BUTTON); });
}

void Instructions::addTab(const std::string& title, const Ptr<Sprite>& page) {
    // Called twice, since each of the tab's two states needs display objects of its own.
    const auto createLook = [&](Color color) {
        auto look = create<Sprite>();
        // Invisible, but it gives the look the full size of a tab however short the title is.
        look->add<Quad>(TAB_SIZE.width, TAB_SIZE.height)->setAlpha(0);
        look->addChild(createFittedText(title, Rect::of(TAB_SIZE).inflated(-3, 0), TAB_TEXT_SIZE, color));
        return look;
    };
    const auto tab = UIHelper::createRadio(createLook(Theme::ORANGE_COLOR), createLook(Theme::BASE_COLOR), *_tabs);
    // This tab's page is not in `_pages` yet, so the count is the new tab's index: the first tab
    // stands at 30, the second at 117.5 and the sixth at 467.5.
    UIHelper::quickAddChild(tab, MARGIN + TAB_SIZE.width * static_cast<double>(_pages.size()), TAB_TOP,
                            _masterContainer);
    _pages.push_back(_masterContainer->addChild(page));
}

void Instructions::showSelectedPage() {
    // A selected index that matches no page hides them all.
    for (int index = 0; const auto& page : _pages)
        page->setVisible(index++ == _tabs->selectedIndex());
}

Ptr<Sprite> Instructions::createPage(const std::string& title) const {
    auto page = create<Sprite>();
    page->addChild(createFittedText(toUpperCase(title), PAGE_TITLE_AREA, PAGE_TITLE_SIZE, Theme::BASE_COLOR));
    return page;
}

Ptr<Sprite> Instructions::createHandsPage(const std::string& title) const {
    auto page = createPage(title);
    page->add<InstructionsHandInfo>()->setPosition(toInt(MID_X - InstructionsHandInfo::WIDTH / 2), HAND_TABLE_TOP);
    return page;
}

Ptr<Sprite> Instructions::createTextPage(const TextTable& texts, const TextPage& content) const {
    auto sections = createSections(texts, content, MAX_BODY_SIZE);
    // Lays all sections out again, one size smaller each time, until they fit. If they are 300
    // high at 18, 270 at 17 and 250 at 16, it stops at 16. The layout at `MIN_BODY_SIZE` is kept
    // even if it is still too high.
    for (int size = MAX_BODY_SIZE - 1; size >= MIN_BODY_SIZE && sections->height() > SECTIONS_AREA.height; --size)
        sections = createSections(texts, content, size);
    auto page = createPage(texts.text(content.title));
    page->addChild(sections)->setPosition(SECTIONS_AREA.x, SECTIONS_AREA.y);
    return page;
}

Ptr<Sprite> Instructions::createSections(const TextTable& texts, const TextPage& content, double fontSize) const {
    auto sections = create<Sprite>();
    double cursor = 0;
    const auto append = [&](std::string text, Color color, bool isBold, double gapBelow) {
        const auto field = sections->add<TextField>(
            std::move(text),
            TextFormat{
                .font = std::string(Theme::font()), .size = fontSize, .color = color, .bold = isBold, .isHtml = true});
        // Wrapping and width come before the height is read, since the number of lines depends on
        // both.
        field->setWordWrap(true);
        field->setWidth(SECTIONS_AREA.width);
        field->setY(cursor);
        // Rounded up, so that the next field starts on a whole unit: a header 20.4 high with a gap
        // of 3 moves the cursor by 24.
        cursor += std::ceil(field->height()) + gapBelow;
    };
    for (const auto& [header, body] : content.sections) {
        append(toUpperCase(translate(header)), Theme::RED_COLOR, true, HEADER_GAP);
        // Not bold, or its marked words would not stand out.
        append(texts.text(body), Theme::BASE_COLOR, false, SECTION_GAP);
    }
    return sections;
}

Ptr<DynamicText> Instructions::createFittedText(std::string text, const Rect& area, double fontSize,
                                                Color color) const {
    auto field = _UIHelper->createText(std::move(text), {.fontSize = fontSize, .color = color});
    field->fitInto(area);
    field->setHAlign(HAlign::CENTER);
    return field;
}

void Instructions::dispose() {
    // Null when `init` never ran.
    if (_UIHelper)
        _UIHelper->dispose();
    Container::dispose();
}

} // namespace boxcar
