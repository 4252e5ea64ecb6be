/*
 * Runs the start-up as one fixed sequence of notifications and direct calls, and then starts the
 * stage. Saved data comes first, because the account, language and local notification steps after
 * it work on what the proxies hold by then. The art is not requested in this sequence but by a
 * listener that runs when the stage reports its root.
 */
#include "game/startup/StartUpCMD.hpp"

#include "api/main/APIManager.hpp"
#include "game/NotificationList.hpp"
#include "game/StatusInfo.hpp"
#include "game/account/AccountProxy.hpp"
#include "game/analytics/AnalyticsProxy.hpp"
#include "game/analytics/TrackEvent.hpp"
#include "game/api/APIManagerProxy.hpp"
#include "game/asset/AssetProxy.hpp"
#include "game/db/DBConnectorProxy.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/localnotifications/LocalNotificationProxy.hpp"
#include "game/system/ApplicationDataProxy.hpp"
#include "lang/LanguageManager.hpp"
#include "log/Logger.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar {

namespace {

using namespace NotificationList;

void loadAccounts() {
    sendNotification(LOAD_ALL_ACCOUNTS);
    // Making an account current has applied the options already.
    if (proxy<AccountProxy>().getCurrentAccount())
        return;
    proxy<AnalyticsProxy>().increaseSession();
    sendNotification(SET_STARTUP_OPTIONS);
}

// Zero stands for no date yet, so later starts leave the stored date as it is.
void storeFirstOpenDate() {
    auto& database = proxy<DBConnectorProxy>();
    if (database.getApplicationFirstOpenDate() == 0)
        database.updateApplicationFirstOpenDate(Runtime::instance().now());
}

void handleRootCreate() {
    // Set before the assets are requested, from the screen's size and the stage's size at this
    // moment.
    AssetProxy::scaling() = ScreenScaling::fit(Runtime::instance().screenSize(), Stage::current().stageRect().size());
    sendNotification(INIT_TUTORIAL_DATA);
    sendNotification(LOAD_PERMANENT_ASSETS);
}

} // namespace

void StartUpCMD::execute(const Notification&) {
    auto& services = APIManager::instance();

    sendNotification(VALIDATE_DB);
    sendNotification(INITIALIZE_PROXIES);
    sendNotification(INITIALIZE_SOUND_MANAGER);
    StatusInfo::instance().ASK_RATE = true;
    create<APIManagerProxy>()->init();
    loadAccounts();
    trackEvent("AppStartup");

    // The listener is added before `start`, so that it also catches a root that is created during
    // that call.
    Stage::current().addEventListener(Stage::ROOT_CREATED, Owner::none(), handleRootCreate);
    Stage::current().start();
    Logger::log(Logger::CHECKPOINT_LOG, this, "Stage Started");

    services.reportAction(APIActionList::MUTE_BACKGROUND_SOUND_ACTIVE);
    // `require` needs a current language, so this must come after the language proxy has been
    // given its data.
    LanguageManager::instance().setLangXML(require(proxy<LanguageProxy>().getCurrentLanguage()).data);
    storeFirstOpenDate();
    proxy<LocalNotificationProxy>().updateNotifications();
    if (StatusInfo::instance().SHOW_AGE_LOCK)
        proxy<ApplicationDataProxy>().setAgeLock(true);
}

} // namespace boxcar
