/*
 * Creates the stage, runs or stops it, and swaps the screens. `onRegister` builds the stage, whose
 * root arrives later by event; only then are the clocks added and start-up confirmed. Focus and
 * context changes all end in `updateRunState`. A screen change starts with
 * `CHANGE_SCREEN_ALLOWED`, closes the old mediator and opens the new one, and stays pending until
 * `CLOSE_PREVIOUS_SCREEN` arrives; requests in between are dropped.
 */
#include "game/view/med/StageMed.hpp"

#include "extensions/stage/StageExtended.hpp"
#include "game/NotificationList.hpp"
#include "game/StatusInfo.hpp"
#include "game/options/OptionsProxy.hpp"
#include "game/screen/ScreenProxy.hpp"
#include "game/startup/StartUpProxy.hpp"
#include "game/util/PokerJuggler.hpp"
#include "game/util/StageJuggler.hpp"
#include "game/view/med/screen/MainMenuScreenMed.hpp"
#include "game/view/med/screen/pokergamescreen/PokerRoomScreenMed.hpp"
#include "game/view/med/screen/splashscreen/SplashScreenMed.hpp"
#include "game/view/med/screen/splashscreen/UpsellScreenMed.hpp"
#include "game/view/ui/OnScreenLog.hpp"
#include "game/view/ui/StageRoot.hpp"
#include "game/view/ui/screen/interactive/ConfirmParamVO.hpp"
#include "lang/LanguageManager.hpp"
#include "log/Logger.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar {

using namespace NotificationList;

StageMed::StageMed() : Mediator(NAME) {
    handle(STAGE_ACTIVATED, [this] { setHasFocus(true); });
    handle(STAGE_DEACTIVATED, [this] { setHasFocus(false); });
    handle(CHANGE_SCREEN_ALLOWED, [this](const Notification& notification) { handleScreenAllowed(notification); });
    handle(CLOSE_PREVIOUS_SCREEN, [this] { finishChange(); });
    handle(GPU_CONTEXT_RESTORATION_PROCESS_STARTED, [this] { setHasActiveContext(false); });
    handle(GPU_CONTEXT_RESTORATION_PROCESS_FINISHED, [this] { setHasActiveContext(true); });
}

// The factories are stored under the names that requests carry, so each screen must be registered
// before it is first asked for.
void StageMed::onRegister() {
    createStage();
    registerScreen(ScreenNames::MAIN_MENU, create<MainMenuScreenMed>);
    registerScreen(ScreenNames::SPLASH, create<SplashScreenMed>);
    registerScreen(ScreenNames::UPSELL, create<UpsellScreenMed>);
    registerScreen(ScreenNames::POKER_ROOM, create<PokerRoomScreenMed>);
}

void StageMed::registerScreen(std::string_view name, ScreenFactory factory) {
    _screenFactories[std::string(name)] = std::move(factory);
}

std::string StageMed::shownScreenName() const {
    // An active mediator alone is not enough, because it is set before its view is added to the
    // root.
    return _activeScreen && _root->numChildren() > 0 ? _activeScreen->getMediatorName() : "";
}

void StageMed::createStage() {
    const Size screen = Runtime::instance().screenSize();
    _stage = create<StageExtended>(create<StageRoot>);
    // Scales the height by the same factor as the width: 1080 x 1920 pixels give 1920 * 800 / 1080
    // = 1422.2, cut to 1422.
    _stage->setStageSize({STAGE_WIDTH, std::trunc(screen.height * STAGE_WIDTH / screen.width)});
    _stage->addEventListener(Stage::CONTEXT_CREATED, this, [this] { setHasActiveContext(true); });
    _stage->addEventListener(Stage::ROOT_CREATED, this, [this] { handleRootCreated(); });
    Logger::setScreen(std::bind_front(&OnScreenLog::show, _stage->overlay().add<OnScreenLog>()));
}

void StageMed::handleRootCreated() {
    // The static cast holds because the stage was given `create<StageRoot>` as its root factory.
    _root = std::static_pointer_cast<StageRoot>(_stage->root());
    addClock(create<StageJuggler>());
    addClock(create<PokerJuggler>());
    // Focus or context may have changed before the clocks existed, so they are told the current
    // state now.
    updateRunState();

    // The speed was restored before there was a clock to take its time scale.
    auto& options = proxy<OptionsProxy>();
    options.setGameSpeed(options.getGameSpeed());

    sendNotification(CONFIRM_START_UP_ACTION, StartUpActionList::STAGE);
    Runtime::instance().addEventListener(Runtime::KEY_DOWN, this, [this](Event& event) { handleKeyDown(event); });
    StatusInfo::instance().STAGE_ROOT_CREATED = true;
}

// Kept in a list of its own besides the juggler, so that `updateRunState` can reach every clock.
void StageMed::addClock(const Ptr<FrameClock>& clock) {
    _clocks.push_back(clock);
    _stage->juggler().add(clock);
}

void StageMed::setHasFocus(bool hasFocus) {
    _hasFocus = hasFocus;
    updateRunState();
}

void StageMed::setHasActiveContext(bool hasContext) {
    _hasActiveContext = hasContext;
    StatusInfo::instance().STAGE_GOT_CONTEXT = hasContext;
    updateRunState();
}

// Needs the stage, so the setters may not run before `onRegister`. The context flag starts as
// false, which keeps the stage stopped until a context is reported.
void StageMed::updateRunState() {
    if (_hasFocus && _hasActiveContext)
        _stage->start();
    else
        _stage->stop();
    // Clocks hear both flags separately, even when the stage as a whole is stopped.
    for (const auto& clock : _clocks) {
        clock->gotFocus(_hasFocus);
        clock->gotContext(_hasActiveContext);
    }
}

void StageMed::handleKeyDown(Event& event) {
    // Until the game has started, the back key keeps its default effect.
    if (event.data.as<Key>() != Key::BACK || !proxy<StartUpProxy>().isGameStarted())
        return;
    event.preventDefault();
    event.stopPropagation();
    // Nothing is left yet: `HANDLE_BACK_BUTTON` travels along as the notification for approval.
    sendNotification(INTERACTIVE_CONFIRM, ConfirmParamVO{.title = translate("exitApplicationConfirmationTitle"),
                                                         .context = translate("exitApplicationConfirmationText"),
                                                         .onApprove = Notification{std::string(HANDLE_BACK_BUTTON)}});
}

void StageMed::handleScreenAllowed(const Notification& notification) {
    Logger::log(Logger::COMMAND_LOG, this,
                "change screen with reserved zone requested -> " + notification.body.toText());
    // A copy: whatever runs during the change may ask for another screen.
    const ScreenProxyDataVO request = *proxy<ScreenProxy>().proxyData();
    // The request is dropped, not queued, so whoever sent it has to ask again after the change.
    if (_isInChangeProcess)
        return Logger::log(Logger::WARNING_LOG, this,
                           "Wait screen change process to finish, currentScreenName=" + request.currentScreen +
                               ", prevScreenName=" + request.prevScreen);
    // Asking for the screen already open does nothing unless `force` is set, which rebuilds it.
    if (!request.force && _activeScreen && _activeScreen->getMediatorName() == request.currentScreen)
        return;
    // Looked up before anything is closed, so an unknown name leaves the current screen open and
    // later changes possible.
    const auto factory = _screenFactories.find(request.currentScreen);
    if (factory == _screenFactories.end())
        return Logger::logError(this, "handleScreenAllowed", "There is no screen named " + request.currentScreen);

    // Stays set when this method returns normally, unless `finishChange` has already run; that is
    // what holds off other requests while the new screen gets ready.
    _isInChangeProcess = true;
    try {
        sendNotification(OPEN_LOADING_SCREEN);
        closeActiveScreen();
        openScreen(request.currentScreen, factory->second);
    } catch (...) {
        // Otherwise one screen that fails to build would lock the user out of all the others.
        if (std::exchange(_isInChangeProcess, false))
            sendNotification(CLOSE_LOADING_SCREEN);
        // If the factory had already returned, the half-built screen is still active, and the next
        // change disposes of it.
        throw;
    }
}

void StageMed::closeActiveScreen() {
    // Emptied first, so that code run by the closing sees no active screen and cannot close it
    // twice. The local pointer keeps the mediator alive until its name has been used for the last
    // time.
    const auto screen = std::exchange(_activeScreen, nullptr);
    if (!screen)
        return;
    // Not the proxy's previous name, which a dropped request can have overwritten.
    if (screen->getMediatorName() == ScreenNames::POKER_ROOM)
        PokerJuggler::instance().doPurge(NAME);
    screen->dispose();
    Facade::instance().removeMediator(screen->getMediatorName());
    _root->removeScreen(screen->getMediatorName());
}

// The view is added before `init`, so the mediator can set itself up with its view already in the
// root.
void StageMed::openScreen(const std::string& name, const ScreenFactory& factory) {
    StageRoot& root = require(_root);
    // Active before it is built, so that the next change clears it away even if building fails or asks for that change.
    const auto screen = _activeScreen = factory();
    Facade::instance().registerMediator(screen);
    root.addScreen(name, screen->viewComponent());
    screen->init();
    // `init` may have finished this change and set off another; showing this screen then would
    // bring up one that is already closed.
    if (_activeScreen == screen)
        root.showScreen(name);
}

void StageMed::finishChange() {
    sendNotification(CLOSE_LOADING_SCREEN);
    // Lowered before the completion is announced, so that a listener may ask for the next screen
    // right away; a request made while the loading screen closes is still dropped.
    _isInChangeProcess = false;
    sendNotification(CHANGE_SCREEN_COMPLETED);
}

} // namespace boxcar
