/*
 * Builds the options popup once and turns changes of its controls into events that carry the new
 * step. Each row is a label on the left and a control on the right, both placed from the middle
 * line of the row. The popup applies no setting itself; whoever listens has to do that.
 */
#include "game/view/ui/screen/mainmenu/Options.hpp"

#include "game/asset/Theme.hpp"
#include "game/options/OptionParams.hpp"
#include "game/view/ui/StandardLabel.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/controls/Slider.hpp"
#include "platform/controls/ToggleGroup.hpp"
#include "platform/display/Image.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {

namespace {

constexpr int POPUP_HEIGHT = 410;

// The middles of the rows.
constexpr double MUSIC_ROW = 96;
constexpr double EFFECTS_ROW = 150;
constexpr double VOICES_ROW = 204;
constexpr double SPEED_ROW = 264;
constexpr double LANGUAGE_ROW = 328;

constexpr double LABEL_LEFT = 20;
constexpr double LABEL_WIDTH = 155;
constexpr double LABEL_SIZE = 24;
constexpr double CONTROL_LEFT = 188;

constexpr double SLIDER_WIDTH = 255;
constexpr double THUMB_TOUCH_WIDTH = 70;
constexpr int SPEED_COUNT = 3;
// From one speed button's left edge to the next, so the three start at 188, 278 and 368.
constexpr double SPEED_PITCH = 90;

constexpr double FLAG_INSET = 1;
constexpr double DISABLED_LABEL_ALPHA = 0.4;
constexpr double DISABLED_FLAG_ALPHA = 0.3;

void placeInRow(DisplayObject& control, double x, double middle) {
    // The height is read here, so a control needs its skin before it is placed. One that is 40
    // high goes to y 76 in the row at 96.
    control.setPosition(x, toInt(middle - control.height() / 2));
}

TextFormat speedFormat(Color color) {
    return {.font = std::string(Theme::font()), .size = LABEL_SIZE, .color = color, .bold = true};
}

} // namespace

void Options::init(const Shown& shown) {
    // `_speeds` is filled during the build, so it doubles as the mark that the popup is built.
    if (!_speeds && !isDisposed())
        initalizeView(shown);
}

void Options::initalizeView(const Shown& shown) {
    setBgWidth(MENU_POPUP_WIDTH);
    setBgHeight(POPUP_HEIGHT);
    setTitle(toUpperCase(translate("options")));
    addVolumeRow(MUSIC, shown.music, MUSIC_ROW);
    addVolumeRow(EFFECTS, shown.effects, EFFECTS_ROW);
    addVolumeRow(VOICES, shown.voices, VOICES_ROW);
    addSpeedRow(shown.speed);
    addLanguageRow(shown.language, shown.canChangeLanguage);
    // The same event that the constructor hands to the base class.
    createBottomButton(translate("ok"), [this] { dispatchEventWith(EXIT_OPTIONS_REQUEST); });
    createBlackOverlay();
    update();
}

Ptr<StandardLabel> Options::addRowLabel(std::string_view key, double middle) {
    auto label = _holder->add<StandardLabel>(toUpperCase(translate(key)), LabelLook{.size = LABEL_SIZE,
                                                                                    .color = Theme::BROWN,
                                                                                    .font = Theme::font(),
                                                                                    .align = HAlign::RIGHT,
                                                                                    .width = LABEL_WIDTH});
    // The lift comes from the type size, not from the label's own height, so it is 14.4 units in
    // each row.
    label->setPosition(LABEL_LEFT, middle - LABEL_SIZE * 0.6);
    return label;
}

void Options::addVolumeRow(std::string_view event, int step, double middle) {
    // The event's name is also the key of its label.
    addRowLabel(event, middle);
    const auto slider = _holder->add<Slider>();
    slider->setName(event);
    slider->setTrack(createImage("MM_slider_empty"), createImage("MM_slider_full"));
    slider->setThumb(createImage("MM_slider_button"), THUMB_TOUCH_WIDTH);
    slider->setWidth(SLIDER_WIDTH);
    slider->setRange(0, MAX_VOLUME_LEVEL);
    slider->setStep(1);
    // Set before the listener is attached, so the opening value is not reported as a change.
    slider->setValue(step);
    placeInRow(*slider, CONTROL_LEFT, middle);
    // `source` is a raw pointer because the slider holds this listener; a `Ptr` to itself would
    // keep the slider alive for good. `event` is a view, which stays valid because the callers
    // pass the class's constants.
    slider->addEventListener(Events::CHANGE, this, [this, event, source = slider.get()] {
        dispatchEventWith(event, toInt(source->value()));
    });
}

void Options::addSpeedRow(int selected) {
    addRowLabel("opt_pokerSpeed", SPEED_ROW);
    // The buttons belong to the holder, while the group that links them is kept alive by this
    // member.
    _speeds = create<ToggleGroup>();
    for (int step = 0; step < SPEED_COUNT; ++step) {
        const auto radio = _holder->add<Button>();
        radio->setDefaultSkin(createImage("MM_button02_ivory"));
        radio->setSelectedSkin(createImage("MM_button02_blue"));
        // Steps count from 0 and captions from 1, so step 0 reads "1".
        radio->setLabel(std::to_string(step + 1));
        radio->setLabelFormat(speedFormat(Theme::BROWN));
        radio->setSelectedLabelFormat(speedFormat(Theme::LIGHT_YELLOW));
        radio->setLabelOffset({0, -2});
        placeInRow(*radio, CONTROL_LEFT + step * SPEED_PITCH, SPEED_ROW);
        _speeds->addItem(radio);
    }
    // The choice needs the buttons in the group, and comes before the listener so that it
    // dispatches nothing.
    _speeds->setSelectedIndex(selected);
    _speeds->addEventListener(Events::CHANGE, this,
                              [this] { dispatchEventWith(POKER_SPEED, _speeds->selectedIndex()); });
}

void Options::addLanguageRow(const std::string& language, bool canChange) {
    const auto label = addRowLabel("language", LANGUAGE_ROW);
    const auto look = create<Sprite>();
    const auto flag = look->addChild(createImage("Flag_" + language));
    const auto border = look->addChild(createImage("MM_button02_flagborder"));
    // Fits the flag into the border's width, less one unit on either side: a border 62 wide and a
    // flag 120 wide give 60 / 120 = 0.5. The height follows in proportion and is not checked
    // against the border.
    flag->setScale((border->width() - 2 * FLAG_INSET) / flag->width());
    flag->setPosition(FLAG_INSET, FLAG_INSET);

    const auto button = _holder->add<Button>();
    button->setName(LANGUAGE);
    button->setDefaultSkin(look);
    placeInRow(*button, CONTROL_LEFT, LANGUAGE_ROW);
    button->addEventListener(Events::TRIGGERED, this, [this] { dispatchEventWith(LANGUAGE); });

    // The flag stays in view to show the language, but no longer reacts. The border keeps its full
    // strength, as only the label and the flag are dimmed.
    if (!canChange) {
        button->setEnabled(false);
        label->setAlpha(DISABLED_LABEL_ALPHA);
        flag->setAlpha(DISABLED_FLAG_ALPHA);
    }
}

} // namespace boxcar
