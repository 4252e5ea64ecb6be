/*
 * Opening the popup reads the options into an array of control steps, which feeds the view and is
 * kept for comparison. Each change from the view goes into a second array and is announced at
 * once. When the popup is disposed of, differing arrays lead to a request to save.
 */
#include "game/view/med/popup/OptionsPopupMed.hpp"

#include "game/NotificationList.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/options/OptionsProxy.hpp"
#include "game/screen/ScreenProxy.hpp"
#include "game/system/ApplicationDataProxy.hpp"
#include "game/view/ui/screen/mainmenu/Options.hpp"

namespace boxcar {

namespace {

using namespace NotificationList;

struct OptionControl {
    std::string_view event;
    std::string_view option;
};

// A row's index is also its index in both step arrays, and init() reads indexes 0 to 3 by number,
// so moving a row means changing those reads. The arrays have five places; a sixth row would make
// the transform in init() write past the end.
constexpr auto CONTROLS = std::to_array<OptionControl>({
    {Options::MUSIC, OptionTypes::MUSIC},
    {Options::EFFECTS, OptionTypes::EFFECT},
    {Options::VOICES, OptionTypes::VOICE},
    {Options::POKER_SPEED, OptionTypes::GAME_SPEED},
    {Options::TIPS, OptionTypes::TIPS},
});

} // namespace

OptionsPopupMed::OptionsPopupMed() : AbstractPopupMed(NAME, create<AbstractPopupContentManager>()) {
    _popupContentManager->setCloseOnTap(false);
    handle(INITIALIZE_OPTIONS_POPUP, [this] { init(); });
    disposeWhenAnotherPopupOpens();
}

void OptionsPopupMed::init() {
    if (viewComponent())
        return;
    _isOpeningOtherMenu = false;
    auto& options = proxy<OptionsProxy>();
    options.setGameSpeed(options.getGameSpeed());
    std::ranges::transform(CONTROLS, _openingSteps.begin(), [&](const OptionControl& control) {
        return options.getViewValueFromOption(control.option);
    });
    // Both arrays start equal, so a control that is moved and then put back, say from 2 to 3 to 2,
    // causes no save.
    _currentSteps = _openingSteps;

    buildView<Options>()->init({.music = _openingSteps[0],
                                .effects = _openingSteps[1],
                                .voices = _openingSteps[2],
                                .speed = _openingSteps[3],
                                .language = proxy<LanguageProxy>().getCurrentLanguageName(),
                                .canChangeLanguage = proxy<ScreenProxy>().isCurrentScreenTheMainMenu()});
    initListeners();
    open();
    // The popup queue listens to this too and drops whatever is waiting in it.
    sendNotification(CLOSE_POPUP_WITH_EXCEPTION, NAME);
}

void OptionsPopupMed::initListeners() {
    DisplayObject& view = *viewComponent();
    for (std::size_t control = 0; control < CONTROLS.size(); ++control)
        view.addEventListener(CONTROLS[control].event, this,
                              [this, control](Event& event) { changeOption(control, event.data.as<int>()); });
    view.addEventListener(Options::LANGUAGE, this, [this] { openLanguageMenu(); });
    // The exit button only asks for closing; dispose() follows from the content manager's CLOSE
    // event below.
    view.addEventListener(Options::EXIT_OPTIONS_REQUEST, this, [this] { close(); });
    _popupContentManager->addEventListener(Events::CLOSE, this, [this] { dispose(); });
}

void OptionsPopupMed::changeOption(std::size_t control, int step) {
    _currentSteps[control] = step;
    sendNotification(OPTION_CHANGED, proxy<OptionsProxy>().getOptionValueFromView(CONTROLS[control].option, step));
}

void OptionsPopupMed::openLanguageMenu() {
    // Set before the notification, so that a dispose() running inside it already sees the flag and
    // does not bring back the main menu bar.
    _isOpeningOtherMenu = true;
    sendNotification(OPEN_LANGUAGE_MENU, NAME);
}

void OptionsPopupMed::dispose() {
    if (!closeAndReleaseView() || _isOpeningOtherMenu)
        return;
    sendNotification(SHOW_MAIN_MENU_BAR);
    if (_currentSteps != _openingSteps)
        proxy<ApplicationDataProxy>().requestOptionsSave();
}

} // namespace boxcar
