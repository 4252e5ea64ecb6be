/*
 * Lays out five chapter tiles in two centred rows above a row of two buttons. When the menu is
 * created, addRow asks createTile for each tile, and createTile lays a face of labels from
 * createTileFace over a button. Taps start nothing here: they leave as events, with the chapter's
 * id as data where a tutorial is requested. The finished ids are read only while the faces are
 * built, and decide which tiles carry a check.
 */
#include "game/view/ui/TutorialSelection.hpp"

#include "game/asset/Theme.hpp"
#include "game/tutorial/TutorialId.hpp"
#include "game/view/ui/MultilineLabel.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/controls/SlicedImage.hpp"
#include "platform/display/Image.hpp"
#include "platform/mvc/Facade.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {
namespace {

constexpr int FRAME_WIDTH = 690;
constexpr int FRAME_HEIGHT = 508;
constexpr double FIRST_ROW_TOP = 70;
constexpr double SECOND_ROW_TOP = 270;
// Counts from one tile's left edge to the next. With tiles 210 wide, this leaves a gap of 10, and
// three tiles span 2 * 220 + 210 = 650 of the frame's 690.
constexpr double TILE_PITCH = 220;

constexpr Rect TILE_GRID{15, 15, 10, 5};
constexpr double TEXT_LEFT = 14;
constexpr double TEXT_RIGHT = TutorialSelection::COMPONENT_WIDTH - TEXT_LEFT;
constexpr double CHECK_MARGIN = 20;
constexpr double CHECK_GAP = 2;

/// One of the texts on a tile.
struct Line {
    double size;
    double top;
    Color color = Theme::BROWN;
    double height = StandardLabel::NO_LIMIT;
};
constexpr Line TITLE{28, 8, Theme::LIGHT_YELLOW};
// The description ends at 54 + 75 = 129, which keeps it clear of the caption at 140.
constexpr Line DESCRIPTION{20, 54, Theme::BROWN, 75};
constexpr Line CAPTION{30, 140};

template <class Label>
Ptr<Label> addLine(Sprite& face, std::string text, const Line& line, double right = TEXT_RIGHT) {
    auto label = face.add<Label>(std::move(text), LabelLook{.size = line.size,
                                                            .color = line.color,
                                                            .font = Theme::font(),
                                                            .width = right - TEXT_LEFT,
                                                            .height = line.height});
    label->setPosition(TEXT_LEFT, line.top);
    return label;
}

std::string learnCaption() {
    return toUpperCase(translate("Txt_HelpMenu_PokerLearn"));
}

// The order of the ids must match the chapter numbers, since a tile's name, its event and its
// check all rest on this lookup.
std::string_view idOf(int chapter) {
    return TutorialId::ALL.at(chapter - 1);
}

} // namespace

void TutorialSelection::onCreate() {
    BasePopupMenu::onCreate();
    setBgWidth(FRAME_WIDTH);
    setBgHeight(FRAME_HEIGHT);
    setTitle(toUpperCase(translate("Txt_HelpChap1Title1")));
    createBlackOverlay(true);
    createBottomButtonRow({{learnCaption(), [this] { dispatchEventWith(TUTORIAL_REQUESTED, TutorialId::BASICS); }},
                           {toUpperCase(translate("playPoker")), [this] { dispatchEventWith(PLAY_POKER); }}});
    addRow(1, 3, FIRST_ROW_TOP);
    addRow(4, 5, SECOND_ROW_TOP);
    update();
}

void TutorialSelection::addRow(int firstChapter, int lastChapter, double y) {
    const auto row = _holder->add<Sprite>();
    for (int chapter = firstChapter; chapter <= lastChapter; ++chapter)
        row->addChild(createTile(chapter))->setX((chapter - firstChapter) * TILE_PITCH);
    // The width is known only once the tiles are in the row. Two tiles span 430, so their row
    // starts at (690 - 430) / 2 = 130.
    row->setPosition((FRAME_WIDTH - row->width()) / 2, y);
}

Ptr<Sprite> TutorialSelection::createTile(int chapter) {
    auto tile = create<Sprite>();
    tile->setName(idOf(chapter));
    const auto button = tile->add<Button>();
    button->setDefaultSkin(createScale9Image(texture("freechips_button_yellow"), TILE_GRID));
    button->setSize(COMPONENT_WIDTH, COMPONENT_HEIGHT);
    button->addEventListener(Events::TRIGGERED, this,
                             [this, chapter] { dispatchEventWith(TUTORIAL_REQUESTED, idOf(chapter)); });
    // The face covers the button, so it must let touches through for the button to be triggered.
    tile->addChild(createTileFace(chapter))->setTouchable(false);
    return tile;
}

Ptr<Sprite> TutorialSelection::createTileFace(int chapter) const {
    auto face = create<Sprite>();
    const std::string number = std::to_string(chapter);
    // The text keys are built from the number: chapter 3 needs both a menu3Title and a menu3Text.
    addLine<StandardLabel>(*face, number + " " + translate("Txt_HelpMenu_menu" + number + "Title"), TITLE);
    addLine<MultilineLabel>(*face, translate("Txt_HelpMenu_menu" + number + "Text"), DESCRIPTION);
    if (std::ranges::count(_finished, idOf(chapter)) == 0) {
        addLine<StandardLabel>(*face, learnCaption(), CAPTION);
        return face;
    }
    const auto check = face->addChild(createImage("check"));
    // The check is placed across first, because the caption's width depends on it. A check 30 wide
    // stands at 210 - 20 - 30 = 160, so the caption ends at 158. Its height on the tile comes
    // last, from the finished caption's centre.
    check->setX(COMPONENT_WIDTH - CHECK_MARGIN - check->width());
    const auto caption = addLine<StandardLabel>(*face, learnCaption(), CAPTION, check->x() - CHECK_GAP);
    check->setY(caption->bounds().center().y - check->height() / 2);
    return face;
}

} // namespace boxcar
