/*
 * Connects the application's life to the game: it starts the facade, saves when the app is left or
 * closed, and loads or saves again when it comes back. `onCreate` hooks the handlers to the
 * runtime's events and then starts the game. Deactivation leaves two flags behind, whether the app
 * is in the background and whether the game was saved, and the next activation chooses between
 * loading and saving by them. The saving methods report an exception as `false`, so a handler can
 * go on after a failed save.
 */
#include "game/GameRunner.hpp"

#include "api/analytics/AnalyticsErrorDataVO.hpp"
#include "api/main/APIManager.hpp"
#include "base/AppScope.hpp"
#include "game/GameConfig.hpp"
#include "game/GameFacade.hpp"
#include "game/NotificationList.hpp"
#include "game/account/AccountProxy.hpp"
#include "game/db/DBConnectorProxy.hpp"
#include "game/localnotifications/LocalNotificationProxy.hpp"
#include "game/startup/StartUpProxy.hpp"
#include "game/system/ApplicationDataProxy.hpp"
#include "game/view/med/StageMed.hpp"
#include "log/Logger.hpp"
#include "platform/runtime/Runtime.hpp"
#include "sound/SoundManager.hpp"

namespace boxcar {

namespace {

using namespace NotificationList;

// Only two levels are sent: critical stays critical, and any other severity becomes a warning.
void reportToAnalytics(const std::string& message, Logger::Severity severity) {
    const bool isCritical = severity == Logger::Severity::CRITICAL;
    APIManager::instance().reportAction(
        APIActionList::TRACK_ERROR,
        AnalyticsErrorDataVO{message, isCritical ? AnalyticsErrorSeverity::CRITICAL : AnalyticsErrorSeverity::WARNING});
}

} // namespace

GameRunner& GameRunner::instance() {
    return require(appScoped<Ptr<GameRunner>>());
}

const std::string& GameRunner::getVersion() {
    return Runtime::instance().descriptor().versionNumber;
}

void GameRunner::onCreate() {
    auto& runtime = Runtime::instance();
    runtime.addEventListener(Runtime::EXITING, this, [this] { applicationExitHandler(); });
    runtime.addEventListener(Runtime::DEACTIVATE, this, [this] { applicationDeactivateHandler(); });
    runtime.addEventListener(Runtime::ACTIVATE, this, [this] { applicationActivateHandler(); });

    Logger::setReporter(reportToAnalytics);
    logLaunch();
    Logger::filter(false, {});

    // Stored before the start, so that `instance` works in whatever the start-up runs. `share` is
    // possible here but not in the constructor, as `create` calls `onCreate` on a finished object.
    appScoped<Ptr<GameRunner>>() = share(this);
    GameFacade::instance().start();
    // Set only after `start` returns: an exception that escapes `start` leaves `onCreate` instead
    // of reaching this handler.
    setUncaughtErrorHandler([this](const std::exception& error) { handleGlobalErrors(error); });
}

void GameRunner::logLaunch() const {
    const auto& runtime = Runtime::instance();
    const DeviceInfo device = Runtime::deviceInfo();
    Logger::log(Logger::CHECKPOINT_LOG, this,
                "Application Started: Application Domain: " + runtime.descriptor().id + " Version: " + getVersion() +
                    " OS: " + device.osName + " " + device.osVersion + " Manufacturer: " + device.manufacturer);
    Logger::log(Logger::CHECKPOINT_LOG, this,
                "App Dir:" + runtime.applicationDirectory().string() +
                    " App Storage Dir: " + runtime.storageDirectory().string());
    Logger::log(Logger::CHECKPOINT_LOG, this,
                "CONFIG::defaultLanguage is set to " + std::string(GameConfig::DEFAULT_LANGUAGE));
}

void GameRunner::sendErrorPopup(std::string_view errorText, bool) const {
    Logger::log(Logger::WARNING_LOG, this, errorText);
}

// Once the game has started, a database error ends at `tellFailure` and does not mark the game as
// broken. Before that it is treated like any other error and can end the application.
void GameRunner::handleGlobalErrors(const std::exception& error) {
    sendErrorPopup(error.what());
    // A write that no save of play guards, such as a new player's account, is a failed save: the player is told, and
    // the next try may hold.
    if (dynamic_cast<const SqlError*>(&error) && proxy<StartUpProxy>().isGameStarted())
        return proxy<DBConnectorProxy>().tellFailure(SaveFailure::PROGRESS, "", error);
    Logger::logError(this, "GameRunner/handleGlobalErrors", error.what() + (" - " + className(typeid(error))));
    _isBroken = true;

    // Play goes on after an error, but a start-up that has not reached its first screen never would.
    if (!proxy<StartUpProxy>().isGameStarted() && mediator<StageMed>().shownScreenName().empty())
        Runtime::instance().exit(EXIT_FAILURE);
}

void GameRunner::applicationExitHandler() {
    constexpr std::string_view HANDLER = "applicationExitHandler";
    APIManager::instance().reportAction(APIActionList::APP_DEACTIVATED);
    const bool isGameSaved = saveGame(HANDLER);
    // Both saves run before their results are combined; calling them inside the `&&` would skip
    // the settings after a failed game save.
    const bool areSettingsSaved = saveSettings(HANDLER);
    Runtime::instance().exit(isGameSaved && areSettingsSaved ? EXIT_SUCCESS : EXIT_FAILURE);
}

void GameRunner::applicationDeactivateHandler() {
    constexpr std::string_view HANDLER = "applicationDeactivateHandler";
    Runtime::instance().setKeepAwake(false);
    APIManager::instance().reportAction(APIActionList::SEND_EVENTS);
    // Kept for the next activation. The outcome of the settings is not, as it has no part in the
    // choice between loading and saving.
    _wasSavedOnLeaving = saveGame(HANDLER);
    saveSettings(HANDLER);
    SoundManager::instance().setMute(true);
    _runningInBackground = true;
}

void GameRunner::applicationActivateHandler() {
    Runtime::instance().setKeepAwake(true);
    APIManager::instance().reportAction(APIActionList::TURN_OFF_BACKGROUND_SOUND);

    // Reading the flag also clears it, so a second activation with no deactivation between them
    // counts as not returning. After a good save on leaving, the game is loaded if there is a
    // current account; after a failed one, or when not returning, it is saved.
    const bool isReturning = std::exchange(_runningInBackground, false);
    if (isReturning)
        APIManager::instance().reportAction(APIActionList::CLOUD_RETRIEVE_DATA);
    // After a failed save the database is behind the game, and loading it would undo progress.
    if (!isReturning || !_wasSavedOnLeaving)
        saveGame("applicationActivateHandler");
    else if (proxy<AccountProxy>().getCurrentAccount())
        runGuarded([] { sendNotification(LOAD_GAME); });

    SoundManager::instance().setMute(false);
    proxy<LocalNotificationProxy>().updateNotifications();
}

bool GameRunner::saveGame(std::string_view handler) const {
    // A save can fail without an exception reaching this point, so the connector is asked too, and
    // `&&` has it asked only after the attempt.
    return trySave(handler, [&] { sendNotification(SAVE_GAME, {}, handler); }) &&
           !proxy<DBConnectorProxy>().isUnsaved(SaveFailure::PROGRESS);
}

bool GameRunner::saveSettings(std::string_view handler) const {
    // One guard covers both steps: if the first throws, the options are not saved and the result
    // is `false`.
    return trySave(handler,
                   [&] {
                       sendNotification(SAVE_AGE_LOCK, {}, handler);
                       proxy<ApplicationDataProxy>().saveChangedOptions();
                   }) &&
           !proxy<DBConnectorProxy>().isUnsaved(SaveFailure::SETTINGS);
}

// Turns an exception from `save` into a log line and `false`, so it does not travel on to the
// caller. Only types derived from `std::exception` are caught.
bool GameRunner::trySave(std::string_view handler, const std::function<void()>& save) const {
    try {
        save();
        return true;
    } catch (const std::exception& error) {
        Logger::logError(this, handler, std::string("The game could not be saved: ") + error.what());
        return false;
    }
}

} // namespace boxcar
