/*
 * Lets the user choose a language and applies it once the popup has closed. A tap on a flag is
 * only remembered in `_choice`; `dispose` makes the switch, goes back to the opener and has the
 * options saved.
 */
#include "game/view/med/popup/LanguagePopupMed.hpp"

#include "game/NotificationList.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/system/ApplicationDataProxy.hpp"
#include "game/view/med/popup/OptionsPopupMed.hpp"
#include "game/view/ui/screen/mainmenu/Language.hpp"

namespace boxcar {

using namespace NotificationList;

LanguagePopupMed::LanguagePopupMed() : AbstractPopupMed(NAME, create<AbstractPopupContentManager>()) {
    _popupContentManager->setCloseOnTap(false);
    handle(OPEN_LANGUAGE_MENU, [this](const Notification& note) { openFor(note.body); });
    disposeWhenAnotherPopupOpens();
}

void LanguagePopupMed::openFor(const Payload& opener) {
    // Stored before the guard, so a request during a showing still changes where the popup returns
    // to.
    _opener = opener.toText();
    if (viewComponent())
        return;
    // A choice left from the last showing would otherwise be applied again.
    _choice.clear();
    const auto& languages = proxy<LanguageProxy>();
    buildView<Language>()->init(languages.getLanguages(), languages.getCurrentLanguageName());
    initListeners();
    open();
    sendNotification(CLOSE_POPUP_WITH_EXCEPTION, NAME);
}

void LanguagePopupMed::initListeners() {
    viewComponent()->addEventListener(Language::LANGUAGE, this,
                                      [this](Event& event) { _choice = event.data.as<std::string>(); });
    viewComponent()->addEventListener(Language::EXIT_LANGUAGE_REQUEST, this, [this] { close(); });
    // Exit and outside touches both arrive here through the presenter, so they apply the choice
    // alike.
    _popupContentManager->addEventListener(Events::CLOSE, this, [this] { dispose(); });
}

void LanguagePopupMed::dispose() {
    // Without a view there was no showing to end, so neither the options nor the menu bar is
    // called up.
    if (!closeAndReleaseView())
        return;
    auto& languages = proxy<LanguageProxy>();
    // No tap, or a tap on the current language, counts as no change and saves nothing.
    const bool hasChanged = !_choice.empty() && _choice != languages.getCurrentLanguageName();
    // First, so that the options are rebuilt in the new language.
    if (hasChanged)
        languages.changeCurrentLanguage(_choice);
    sendNotification(_opener == OptionsPopupMed::NAME ? INITIALIZE_OPTIONS_POPUP : SHOW_MAIN_MENU_BAR);
    if (hasChanged)
        proxy<ApplicationDataProxy>().requestOptionsSave();
}

} // namespace boxcar
