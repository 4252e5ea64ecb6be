/*
 * Opens the main menu and turns its button ids into notifications, service actions and screen
 * changes. Building the scene starts the music, reports the service connections, tells of a
 * damaged save if there is one, and schedules the sign-in question. That question runs on a
 * delayed call which can put itself off again, and which is taken back when the screen goes. The
 * Google Play buttons follow the shared flag in `StatusInfo`, read afresh at each refresh.
 */
#include "game/view/med/screen/MainMenuScreenMed.hpp"
#include "game/screen/ScreenProxy.hpp"

#include "game/NotificationList.hpp"
#include "game/StatusInfo.hpp"
#include "game/account/AccountProxy.hpp"
#include "game/analytics/TrackEvent.hpp"
#include "game/api/Links.hpp"
#include "game/db/DBConnectorProxy.hpp"
#include "game/sound/SoundManagerDataVO.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/system/ApplicationDataProxy.hpp"
#include "game/tutorial/TutorialId.hpp"
#include "game/util/ShownPath.hpp"
#include "game/view/med/popup/InteractiveInformationMed.hpp"
#include "game/view/ui/screen/interactive/ConfirmParamVO.hpp"
#include "game/view/ui/screen/mainmenu/MainMenuScene.hpp"
#include "game/view/ui/screen/mainmenu/MainMenuScreen.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/animation/Juggler.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {

namespace {

using namespace NotificationList;

/// Long enough for an automatic sign-in to finish.
constexpr double SIGN_IN_QUESTION_DELAY = 2;
/// How often the question looks again whether the notice before it has been read.
constexpr double NOTICE_READ_CHECK = 0.25;

void report(std::string_view action) {
    APIManager::instance().reportAction(action);
}

void connectServices() {
    report(APIActionList::CONNECT_TO_GAME_CENTER);
    if (proxy<ApplicationDataProxy>().shouldAutoLoginToGooglePlayServices())
        report(APIActionList::CONNECT_TO_GOOGLE_PLAY);
    report(APIActionList::CONNECT_TO_GAME_CIRCLE);
    report(APIActionList::INIT_HEYZAP);
}

/// Says what went back to its defaults, and where the file as it was found is kept.
std::string describe(const SaveDamage& damage) {
    struct Part {
        unsigned areas;
        std::string_view key;
    };
    // The whole profile is told as one, so that its name and difficulty are not told twice.
    const unsigned profile = damage.areas & SaveDamage::PROFILE
                                 ? SaveDamage::PROFILE
                                 : damage.areas & (SaveDamage::NAME | SaveDamage::DIFFICULTY);
    constexpr Part RESETS[] = {{SaveDamage::PROFILE, "desktop_saveDamagedProfile"},
                               {SaveDamage::NAME | SaveDamage::DIFFICULTY, "desktop_saveDamagedProfile"},
                               {SaveDamage::NAME, "desktop_saveDamagedName"},
                               {SaveDamage::DIFFICULTY, "desktop_saveDamagedDifficulty"},
                               {SaveDamage::SETTINGS, "desktop_saveDamagedSettings"},
                               {SaveDamage::PROGRESS, "desktop_saveDamagedProgress"}};
    std::string parts;
    for (const auto& [areas, key] : RESETS) {
        const bool isProfile = (areas & (SaveDamage::PROFILE | SaveDamage::NAME | SaveDamage::DIFFICULTY)) != 0;
        // Profile rows are compared for equality, so at most one of them is told; the other rows
        // need only a shared flag. Damage to NAME and PROGRESS, for example, gives the name's
        // text, the separator, then the progress text.
        if (isProfile ? profile == areas : (damage.areas & areas) != 0)
            parts += (parts.empty() ? "" : translate("desktop_saveDamagedSeparator")) + translate(key);
    }

    // The first match wins: an empty file, then a damaged file as a whole, and only then the list
    // of parts. Damage that matches no row leaves `parts` empty and gets the general text.
    const std::string what = damage.areas & SaveDamage::EMPTY  ? translate("desktop_saveDamagedEmpty")
                             : damage.areas & SaveDamage::FILE ? translate("desktop_saveDamagedAll")
                             : parts.empty()                   ? translate("desktop_saveDamagedDetail")
                                             : translate("desktop_saveDamagedReset", {{"parts", parts}});
    // Without a copy there is no folder or file to name, so the message ends here.
    if (damage.copy.empty())
        return what;
    return what + "\n" +
           translate("desktop_saveDamagedCopy", {{"folder", shownPath(damage.copy.parent_path().string())},
                                                 {"file", shownPath(damage.copy.filename().string())}});
}

/// Told once a run; the file owes it until the player closes it.
void tellOfSaveDamage() {
    // Taking the damage is what keeps a second visit to the menu from repeating the notice. The
    // confirmation sends `SAVE_DAMAGE_TOLD`, whose handler in the constructor marks it as told;
    // until then it is only taken, not settled.
    if (const auto damage = proxy<DBConnectorProxy>().takeUntoldDamage())
        sendNotification(
            INTERACTIVE_INFORMATION,
            InteractiveInformationParams{.header = translate("desktop_saveDamagedTitle"),
                                         .body = describe(*damage),
                                         .confirmNotificaiton = Notification{std::string(SAVE_DAMAGE_TOLD)}});
}

// Only asks. The application's exit is requested by the notification attached to the approval.
void handleExitRequest() {
    sendNotification(INTERACTIVE_CONFIRM, ConfirmParamVO{.title = translate("exitApplicationConfirmationTitle"),
                                                         .context = translate("exitApplicationConfirmationText"),
                                                         .onApprove = Notification{std::string(HANDLE_EXIT_APP)}});
}

void startLearning() {
    // The lesson is played under an account, so a first-time player gets one here, with a
    // translated default name. An existing account is kept as it is.
    if (!proxy<AccountProxy>().getCurrentAccount()) {
        sendNotification(REMOVE_CURRENT_AD);
        sendNotification(CREATE_ACCOUNT, CreateAccountParamVO{.name = translate("cowboy")});
    }
    // The lesson and its game are requested before the room, so that the screen opens on a game
    // already asked for.
    sendNotification(START_TUTORIAL, TutorialId::BASICS);
    sendNotification(CREATE_TUTORIAL_GAME, TutorialId::BASICS);
    sendNotification(CHANGE_SCREEN, ScreenNames::POKER_ROOM, "MainMenuScreenMed.handleStartGameButton:START_TUTORIAL");
    trackEvent("MainMenu:ClickedPlay");
}

void openUpsell() {
    // The menu is named as the screen to follow the upsell, before the change that leads there is
    // sent.
    StatusInfo::instance().OPEN_AFTER_UPSELL = MainMenuScreenMed::NAME;
    sendNotification(CHANGE_SCREEN, ScreenNames::UPSELL, MainMenuScreenMed::NAME);
    trackEvent("Upsell:Show:MainMenu");
}

void openPlayers() {
    // Without an account there is no player to switch from, so the popup for a new one opens
    // instead, and the current ad is left alone.
    if (!proxy<AccountProxy>().getCurrentAccount())
        return sendNotification(INITIALIZE_CREATE_NEW_PLAYER_POPUP);
    sendNotification(REMOVE_CURRENT_AD);
    sendNotification(INITIALIZE_OTHER_PLAYER_POPUP);
}

} // namespace

// The view is created here rather than in `createScene`, so `screen<MainMenuScreen>()` finds one
// in the handlers below even while the scene is not yet built.
MainMenuScreenMed::MainMenuScreenMed() : BaseScreenMed(NAME, create<MainMenuScreen>()) {
    handle(SHOW_MAIN_MENU_BAR, [this] { screen<MainMenuScreen>().showBottomBar(); });
    handle(CHANGED_LANGUAGE, [this] { screen<MainMenuScreen>().changedLanguage(); });
    // Signing in and signing out share one refresh, because it reads the state from `StatusInfo`
    // and not from the notification.
    handle(GPG_LOGGED_IN, [this] { refreshGooglePlayButton(); });
    handle(GPG_LOGGED_OUT, [this] { refreshGooglePlayButton(); });
    handle(SAVE_DAMAGE_TOLD, [] { proxy<DBConnectorProxy>().markDamageTold(); });
}

// The order matters: the view is initialised before listeners are added to it, and the damage
// notice is sent before the sign-in question is scheduled, so the question can find the notice
// open and wait.
void MainMenuScreenMed::createScene() {
    report(APIActionList::INIT_NATIVESAVE);
    screen<MainMenuScreen>().initView();
    screen<MainMenuScreen>().init();
    initListeners();
    sendNotification(START_BACKGROUND_MUSIC, SoundManagerDataVO{.soundName = SoundNames::MENU_BACKGROUND});
    connectServices();
    tellOfSaveDamage();
    // The call is given no owner and its callback uses `this`, so the handle is kept for `dispose`
    // to remove it.
    _signInQuestion = ticker().delayCall(Owner::none(), SIGN_IN_QUESTION_DELAY, [this] { askToSignIn(); });
}

void MainMenuScreenMed::dispose() {
    // A question left for later would open over the next screen, and take the taps meant for it.
    if (const auto waiting = std::exchange(_signInQuestion, nullptr))
        ticker().remove(waiting);
    BaseScreenMed::dispose();
}

void MainMenuScreenMed::askToSignIn() {
    // The call that led here has fired, so its handle is dropped; `dispose` then removes only a
    // call that is still to come.
    _signInQuestion.reset();
    // Checked when the question is due and not when it was scheduled, since the player may have
    // been signed in, or have left the menu, in the meantime.
    if (StatusInfo::instance().GPG_LOGGED_IN || !proxy<ScreenProxy>().isCurrentScreenTheMainMenu())
        return;
    // A notice, such as that of a damaged save, is read first: the question would cover it.
    if (mediator<InteractiveInformationMed>().isActive()) {
        // Each new look repeats the checks above, so signing in or leaving while the notice is
        // open ends the waiting. With looks at about 2, 2.25, 2.5 seconds and so on, a notice
        // closed at 3.1 is followed by the question at about 3.25.
        _signInQuestion = ticker().delayCall(Owner::none(), NOTICE_READ_CHECK, [this] { askToSignIn(); });
        return;
    }
    sendNotification(INTERACTIVE_CONFIRM, ConfirmParamVO{.title = toUpperCase(translate("login")),
                                                         .context = translate("ask_gpg_login"),
                                                         .onApprove = Notification{std::string(LOGIN_GOOGLE_GAMES)},
                                                         .approveText = "login",
                                                         .cancelText = "cancel"});
}

void MainMenuScreenMed::initListeners() {
    BaseScreen& view = *viewComponent();
    // The menu's buttons share this one event, and its data carries the id that tells them apart.
    view.addEventListener(MainMenuScreen::BUTTON_PRESSED, this,
                          [this](Event& event) { handleStartGameButton(event.data.as<std::string>()); });
    view.addEventListener(MainMenuScene::EXIT_BUTTON, this, handleExitRequest);
    view.addEventListener(MainMenuScene::OPEN_SUPPORT_WINDOW, this, [] { sendNotification(OPEN_SUPPORT_WINDOW); });
}

// Despite its name it takes far more than the start button. The ids are compared in turn, and one
// that matches none of them does nothing.
void MainMenuScreenMed::handleStartGameButton(std::string_view id) {
    if (id == MainMenuScreen::START_GAME) {
        startLearning();
    } else if (id == MainMenuScreen::OPEN_UPSELL) {
        openUpsell();
    } else if (id == MainMenuScreen::RATE_PROMPT) {
        report(APIActionList::GOOGLE_PLAY_SERVICES_LOGIN_REQUEST);
        trackEvent("MainMenu:ClickedRate");
        explainRating();
    } else if (id == MainMenuScreen::FACEBOOK_LIKE) {
        openSocialPage();
        trackEvent("MainMenu:ClickedLike");
    } else if (id == MainMenuScreen::OPTIONS_SCREEN) {
        sendNotification(INITIALIZE_OPTIONS_POPUP);
    } else if (id == MainMenuScreen::GOOGLE_PLAY_GAME_SERVICES_SIGNIN) {
        requestSignIn();
    } else if (id == MainMenuScreen::GOOGLE_PLAY_GAME_SERVICES_SIGNOUT) {
        report(APIActionList::GOOGLE_PLAY_SERVICES_SIGNOUT_REQUEST);
        // Redraws from the flag as it stands now. If the answer comes later, `GPG_LOGGED_OUT`
        // brings another refresh.
        refreshGooglePlayButton();
    } else if (id == MainMenuScreen::ACHIEVEMENTS) {
        showIfSignedIn(APIActionList::SHOW_ACHIEVEMENTS_GP);
    } else if (id == MainMenuScreen::LEADERBOARD) {
        showIfSignedIn(APIActionList::SHOW_LEADERBOARD);
    } else if (id == MainMenuScreen::GAME_CIRCLE) {
        report(APIActionList::SHOW_ACHIEVEMENTS);
    } else if (id == MainMenuScreen::GOOGLE_PLUS) {
        report(APIActionList::GOOGLE_PLUS_LOGIN_REQUEST);
    } else if (id == MainMenuScreen::OTHER_MENU_SCREEN) {
        sendNotification(INITIALIZE_OTHER_MENU_POPUP);
    } else if (id == MainMenuScreen::OTHER_PLAYER_SCREEN) {
        openPlayers();
    }
}

void MainMenuScreenMed::requestSignIn() {
    report(APIActionList::GOOGLE_PLAY_SERVICES_LOGIN_REQUEST);
    refreshGooglePlayButton();
}

// When nobody is signed in, the press becomes a sign-in request. The action is not remembered, so
// the player presses again once signed in.
void MainMenuScreenMed::showIfSignedIn(std::string_view action) {
    if (StatusInfo::instance().GPG_LOGGED_IN)
        report(action);
    else
        requestSignIn();
}

void MainMenuScreenMed::refreshGooglePlayButton() {
    // Without a scene there are no buttons to update, and the refresh does nothing.
    if (const auto scene = screen<MainMenuScreen>().getScene())
        scene->updateActiveButtons(StatusInfo::instance().GPG_LOGGED_IN);
}

} // namespace boxcar
