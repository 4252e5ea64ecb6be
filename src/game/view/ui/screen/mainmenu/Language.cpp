/*
 * Shows the available languages as a grid of flags, of which one is selected, and reports a new
 * selection by name. The position in the filtered language list ties it together: it gives the
 * cell in the grid, the index in the toggle group and the name looked up on a change. The flags
 * therefore have to be added in list order and without gaps.
 */
#include "game/view/ui/screen/mainmenu/Language.hpp"

#include "game/lang/LanguageList.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/controls/SlicedImage.hpp"
#include "platform/controls/ToggleGroup.hpp"
#include "platform/display/Image.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {

namespace {

using namespace LanguageList;

constexpr std::array FLAG_ORDER{AMERICAN,  ENGLISH, DUTCH,      GERMAN,    FRENCH, ITALIAN, SPANISH, TURKISH,
                                BRAZILIAN, RUSSIAN, INDONESIAN, MALAYSIAN, THAI,   CHINESE, JAPANESE};

constexpr int COLUMNS = 3;
constexpr Point GRID_ORIGIN{40, 86};
constexpr Point GRID_PITCH{145, 80};
constexpr double LOOK_WIDTH = 100;
constexpr Point FLAG_OFFSET{1, 2};
constexpr double FLAG_EXTRA_HEIGHT = 2;
constexpr double UNSELECTED_ALPHA = 0.6;

// Walks the fixed order rather than `registered`, so the flags keep their order however the
// languages were registered, and a name that FLAG_ORDER lacks is left out. The views refer to the
// constants, so they stay valid after `registered` is gone.
std::vector<std::string_view> offeredLanguages(const std::vector<std::string>& registered) {
    std::vector<std::string_view> offered;
    std::ranges::copy_if(FLAG_ORDER, std::back_inserter(offered), [&](std::string_view name) {
        return std::ranges::find(registered, name) != registered.end();
    });
    return offered;
}

} // namespace

void Language::init(const std::vector<std::string>& registered, std::string_view current) {
    if (!_flags && !isDisposed())
        initalizeView(registered, current);
}

void Language::initalizeView(const std::vector<std::string>& registered, std::string_view current) {
    setBgWidth(MENU_POPUP_WIDTH);
    setBgHeight(MENU_POPUP_HEIGHT);
    setTitle(toUpperCase(translate("language")));
    createBottomButton(translate("ok"), [this] { dispatchEventWith(EXIT_LANGUAGE_REQUEST); });

    _flags = create<ToggleGroup>();
    const auto languages = offeredLanguages(registered);
    for (int index = 0; const auto language : languages)
        addFlag(language, index++, language == current);
    // Attached after the loop, so that selecting the current flag there is not reported as a
    // choice. The handler keeps its own copy of the list, because the local one ends with this
    // method.
    _flags->addEventListener(Events::CHANGE, this, [this, languages] {
        dispatchEventWith(LANGUAGE, languages.at(static_cast<std::size_t>(_flags->selectedIndex())));
    });

    createBlackOverlay();
    update();
}

void Language::addFlag(std::string_view language, int index, bool isCurrent) {
    const auto radio = _holder->add<Button>();
    radio->setName(language);
    radio->setDefaultSkin(createLook(language, "MM_button01_flagborder_inactive", UNSELECTED_ALPHA));
    radio->setSelectedSkin(createLook(language, "MM_button01_flagborder", 1));
    // Index 4 falls in row 1 and column 1, which puts it at x = 40 + 145 = 185 and y = 86 + 80 =
    // 166.
    const int row = index / COLUMNS;
    radio->setPosition(GRID_ORIGIN + Point{GRID_PITCH.x * (index % COLUMNS), GRID_PITCH.y * row});
    // The flag has to be in the group before its index can be selected.
    _flags->addItem(radio);
    if (isCurrent)
        _flags->setSelectedIndex(index);
}

Ptr<Sprite> Language::createLook(std::string_view language, std::string_view border, double flagAlpha) const {
    auto look = create<Sprite>();
    const auto flag = look->addChild(createImage("Flag_" + std::string(language)));
    flag->setHeight(flag->height() + FLAG_EXTRA_HEIGHT);
    flag->setPosition(FLAG_OFFSET);
    flag->setAlpha(flagAlpha);
    // Added after the flag, so the border is drawn over it and keeps its full strength when the
    // flag is faded.
    look->add<Scale3Image>(texture(border), 27, 11)->setWidth(LOOK_WIDTH);
    return look;
}

} // namespace boxcar
