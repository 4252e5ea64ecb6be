/*
 * Builds the game's facade and fills it from three tables: the proxies, the commands that answer
 * notifications, and the mediators. The tables hold factory functions, so nothing is constructed
 * until an `initialize...` method walks its table in order. Once `instance` has installed the
 * facade, `start` sends START_UP, and from then on control moves by notifications: a command goes
 * through `run`, which logs and executes it. A new part that is to last the whole run needs a row
 * in the matching table, at a place that respects its order.
 */
#include "game/GameFacade.hpp"

#include "game/NotificationList.hpp"
#include "log/Logger.hpp"
#include "platform/mvc/Command.hpp"
#include "platform/mvc/Mediator.hpp"
#include "platform/mvc/Proxy.hpp"

// The application core
#include "game/asset/AssetCommands.hpp"
#include "game/asset/AssetProxy.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/screen/ScreenCommands.hpp"
#include "game/screen/ScreenProxy.hpp"
#include "game/startup/StartUpCMD.hpp"
#include "game/startup/StartUpCommands.hpp"
#include "game/startup/StartUpProxy.hpp"
#include "game/system/ApplicationDataProxy.hpp"
#include "game/system/DeviceInfoProxy.hpp"
#include "game/system/VersionProxy.hpp"
#include "game/view/med/AppMed.hpp"
#include "game/view/med/StageMed.hpp"

// Poker games
#include "game/pokergame/CardProxy.hpp"
#include "game/pokergame/GameLifecycleCommands.hpp"
#include "game/pokergame/HandFlowCommands.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/score/ScoreProxy.hpp"
#include "game/score/SetScoreByCurrentHandCMD.hpp"
#include "game/texas/TexasProxy.hpp"
#include "game/tournament/RandomTournamentProxy.hpp"
#include "game/tournament/TournamentProxy.hpp"
#include "game/trophy/TrophyProxy.hpp"

// Sound
#include "game/sound/SoundCommands.hpp"
#include "game/sound/SoundProxy.hpp"
#include "game/view/med/SoundManagerMed.hpp"

// Saves and the profile
#include "game/account/AccountCommands.hpp"
#include "game/account/AccountProxy.hpp"
#include "game/currency/CurrencyProxy.hpp"
#include "game/day/DayProxy.hpp"
#include "game/db/DBConnectorProxy.hpp"
#include "game/db/GameStateCommands.hpp"
#include "game/db/ValidateDatabaseCMD.hpp"
#include "game/hatshop/HatProxy.hpp"
#include "game/hatshop/UpdateHatCMD.hpp"
#include "game/options/OptionsCommands.hpp"
#include "game/options/OptionsProxy.hpp"
#include "game/player/CreateCurrentPlayerCMD.hpp"
#include "game/player/PlayerProxy.hpp"
#include "game/reward/RewardCommands.hpp"
#include "game/reward/RewardProxy.hpp"
#include "game/statistics/StatisticsProxy.hpp"
#include "game/tip/TipCommands.hpp"
#include "game/tip/TipProxy.hpp"

// Services
#include "game/ads/AdCommands.hpp"
#include "game/ads/AdProxy.hpp"
#include "game/analytics/AnalyticsProxy.hpp"
#include "game/googleplay/GooglePlayProxy.hpp"
#include "game/googleplay/LoginGoogleGamesCMD.hpp"
#include "game/localnotifications/LocalNotificationProxy.hpp"
#include "game/rate/RateCommands.hpp"
#include "game/rate/RateProxy.hpp"
#include "game/share/ShareCommands.hpp"

// Lessons
#include "game/tutorial/TutorialCommands.hpp"
#include "game/tutorial/TutorialProxy.hpp"
#include "game/view/med/popup/TutorialPopupMed.hpp"
#include "game/view/med/popup/TutorialSelectionPopupMed.hpp"

// General popups
#include "game/view/med/popup/AccountLoadingPopupMed.hpp"
#include "game/view/med/popup/InteractiveConfirmMed.hpp"
#include "game/view/med/popup/InteractiveInformationMed.hpp"
#include "game/view/med/popup/LoadingScreenPopupMed.hpp"
#include "game/view/med/popup/PopupQueueMed.hpp"
#include "game/view/med/popup/RateGamePopupMed.hpp"
#include "game/view/med/popup/RewardPopupMed.hpp"
#include "game/view/med/popup/SaveFailureMed.hpp"

// The poker room's popups
#include "game/view/med/popup/HandInfoMed.hpp"
#include "game/view/med/popup/LastHandMed.hpp"
#include "game/view/med/popup/OverviewMed.hpp"

// The menus' popups
#include "game/view/med/TipsPopupMed.hpp"
#include "game/view/med/popup/AgeLockMed.hpp"
#include "game/view/med/popup/InstructionsPopupMed.hpp"
#include "game/view/med/popup/LanguagePopupMed.hpp"
#include "game/view/med/popup/OptionsPopupMed.hpp"

namespace boxcar {

namespace {

using namespace NotificationList;

using ProxyFactory = Ptr<Proxy> (*)();
using MediatorFactory = Ptr<Mediator> (*)();

// Wraps the construction of `T` in a function whose signature does not depend on `T`, so that a
// plain pointer to it fits in `PROXIES`. `T` must derive from `Proxy` and be constructible without
// arguments, or this does not compile.
template <class T>
Ptr<Proxy> makeProxy() {
    // `create` rather than `std::make_shared`, because it also runs `onCreate` once the object is
    // shared; a proxy that finishes building itself there would otherwise stay incomplete.
    return create<T>();
}

// The counterpart of `makeProxy` for `MEDIATORS`: the `Ptr<T>` is converted to the base type on
// return.
template <class T>
Ptr<Mediator> makeMediator() {
    return create<T>();
}

struct Binding {
    // Only a view of the name. As the table is `constexpr`, the text must have static storage, so
    // a name put together at run time cannot be listed.
    std::string_view notification;
    CommandFactory command;
};

// clang-format off

/// A proxy may use those above it while it is being registered.
constexpr std::initializer_list<ProxyFactory> PROXIES = {
    makeProxy<StartUpProxy>,
    makeProxy<DBConnectorProxy>,
    makeProxy<AccountProxy>,
    makeProxy<LanguageProxy>,
    makeProxy<AssetProxy>,
    makeProxy<ApplicationDataProxy>,
    makeProxy<AdProxy>,
    makeProxy<RateProxy>,
    makeProxy<TrophyProxy>,
    makeProxy<TournamentProxy>,
    makeProxy<PlayerProxy>,
    makeProxy<PokerGameProxy>,
    makeProxy<CardProxy>,
    makeProxy<DayProxy>,
    makeProxy<CurrencyProxy>,
    makeProxy<HatProxy>,
    makeProxy<VersionProxy>,
    makeProxy<TexasProxy>,
    makeProxy<SoundProxy>,
    makeProxy<OptionsProxy>,
    makeProxy<ScreenProxy>,
    makeProxy<DeviceInfoProxy>,
    makeProxy<RewardProxy>,
    makeProxy<StatisticsProxy>,
    makeProxy<TutorialProxy>,
    makeProxy<ScoreProxy>,
    makeProxy<TipProxy>,
    makeProxy<RandomTournamentProxy>,
    makeProxy<AnalyticsProxy>,
    makeProxy<LocalNotificationProxy>,
    makeProxy<GooglePlayProxy>,
};

// Each constant has one row, while a command may have several: HANDLE_EXIT_APP and
// HANDLE_BACK_BUTTON both lead to `HandleExitAppCMD`, so a change to that command affects both.
// `start` depends on the START_UP row.
constexpr std::initializer_list<Binding> BINDINGS = {
    {START_UP, makeCommand<StartUpCMD>},
    {START_GAME, makeCommand<StartGameCMD>},
    {VALIDATE_DB, makeCommand<ValidateDatabaseCMD>},
    {LOAD_PERMANENT_ASSETS, makeCommand<LoadPermanentAssetsCMD>},
    {INITIALIZE_PROXIES, makeCommand<InitializeProxiesCMD>},
    {INITIALIZE_PROXIES_AFTER_FIRST_LOAD, makeCommand<InitializeProxiesAfterFirstLoadCMD>},
    {LAUNCH_GAME, makeCommand<LaunchGameCMD>},
    {LOAD_ASSET_ZONE, makeCommand<LoadAssetZoneCMD>},
    {SPLASH_SCREEN_ENDED, makeCommand<SplashScreenEndedCMD>},
    {CHANGE_SCREEN, makeCommand<ChangeScreenCMD>},
    {CHANGE_SCREEN_COMPLETED, makeCommand<ChangeScreenCompletedCMD>},
    {CONFIRM_START_UP_ACTION, makeCommand<ConfirmStartUpActionCMD>},
    {LOAD_ALL_ACCOUNTS, makeCommand<LoadAllAccountsCMD>},
    {CREATE_CURRENT_PLAYER, makeCommand<CreateCurrentPlayerCMD>},
    {SAVE_GAME, makeCommand<SaveGameCMD>},
    {LOAD_GAME, makeCommand<LoadGameCMD>},
    {CHECK_FOR_FIRST_PLAY, makeCommand<CheckForFirstPlayCMD>},
    {GIVE_REWARD, makeCommand<GiveRewardCMD>},
    {GIVE_DYNAMIC_REWARD, makeCommand<GiveDynamicRewardCMD>},
    {OPEN_REWARD_POPUP, makeCommand<OpenRewardPopupCMD>},
    {SHOW_POKER_FINISH_MESSAGE, makeCommand<ShowPokerFinishMessageCMD>},
    {UPDATE_HAT, makeCommand<UpdateHatCMD>},
    {START_POKER_GAME, makeCommand<StartPokerGameCMD>},
    {ROUND_STARTED, makeCommand<StartNewPokerRoundCMD>},
    {UPDATE_POKER_CHIPS, makeCommand<UpdatePokerChipsCMD>},
    {REPORT_VIEW_FINISH, makeCommand<ReportViewFinishCMD>},
    {SET_NEXT_DEALER_STATE, makeCommand<SetNextDealerStateCMD>},
    {ROUND_COMPLETED, makeCommand<PokerGameRoundCompleteCMD>},
    {PROCESS_USER_ACTION, makeCommand<ProcessUserActionCMD>},
    {FOLD_AND_SKIP, makeCommand<FoldAndSkipCMD>},
    {CLEAR_CURRENT_POKER_GAME, makeCommand<ClearCurrentPokerGameCMD>},
    {CREATE_POKER_GAME, makeCommand<CreatePokerGameCMD>},
    {CREATE_TUTORIAL_GAME, makeCommand<CreateTutorialPokerGameCMD>},
    {REMOVE_ACCOUNT_REQUEST, makeCommand<RemoveAccountCMD>},
    {DEALER_MADE_ACTION, makeCommand<AddDealerCardCMD>},
    {CREATE_ACCOUNT, makeCommand<CreateAccountCMD>},
    {CHANGE_CURRENT_ACCOUNT, makeCommand<ChangeCurrentAccountCMD>},
    {INITIALIZE_SOUND_MANAGER, makeCommand<InitializeSoundManagerCMD>},
    {FINISH_POKER_GAME, makeCommand<FinishPokerGameCMD>},
    {LEAVE_TABLE_NOW, makeCommand<LeaveTableNowCMD>},
    {LEAVE_TABLE_WHEN_ROUND_IS_OVER, makeCommand<LeaveTableWhenRoundIsOverCMD>},
    {SET_MUSIC_VOLUME, makeCommand<SetMusicVolumeCMD>},
    {SET_EFFECT_VOLUME, makeCommand<SetEffectVolumeCMD>},
    {SET_VOICE_VOLUME, makeCommand<SetVoiceVolumeCMD>},
    {SET_STARTUP_OPTIONS, makeCommand<SetStartupOptionsCMD>},
    {OPTION_CHANGED, makeCommand<SetOptionsCMD>},
    {HANDLE_EXIT_APP, makeCommand<HandleExitAppCMD>},
    {HANDLE_BACK_BUTTON, makeCommand<HandleExitAppCMD>},
    {RESET_SAVEDATA, makeCommand<ResetSaveDataCMD>},
    {LOGIN_GOOGLE_GAMES, makeCommand<LoginGoogleGamesCMD>},
    {SET_SCORE_BY_CURRENT_HAND, makeCommand<SetScoreByCurrentHandCMD>},
    {INIT_TUTORIAL_DATA, makeCommand<InitTutorialDataCMD>},
    {START_TUTORIAL, makeCommand<StartTutorialCMD>},
    {OPEN_TUTORIAL, makeCommand<OpenTutorialCMD>},
    {OPEN_NEXT_TUTORIAL, makeCommand<OpenNextTutorialCMD>},
    {FINISH_TUTORIAL, makeCommand<FinishTutorialCMD>},
    {TUTORIAL_FINISHED, makeCommand<TutorialFinishedCMD>},
    {FINISH_TUTORIAL_GAME, makeCommand<FinishTutorialGameCMD>},
    {GET_REWARD_DATA_COMPLETED, makeCommand<GetRewardDataCompletedCMD>},
    {GET_REWARD_DATA_FAILED, makeCommand<GetRewardDataFailedCMD>},
    {HANDLE_POKER_GAME_CRASH, makeCommand<HandlePokerGameCrashCMD>},
    {SHOW_TIP, makeCommand<ShowTipCMD>},
    {HIDE_ALL_TIPS, makeCommand<HideAllTipsCMD>},
    {FACEBOOK_SHARE, makeCommand<ShareFacebookCMD>},
    {FACEBOOK_SHARE_COMPLETE, makeCommand<CompleteFacebookShareCMD>},
    {CHECK_RATE_POPUP_TO_SHOW, makeCommand<CheckRatePopupToShowCMD>},
    {RATE_GAME_REQUESTED, makeCommand<RateGameRequestCMD>},
    {RATE_GAME_DECLINED, makeCommand<RateGameDeclinedCMD>},
    {RATE_SELECTED, makeCommand<RateSelectedCMD>},
    {SHOW_ALL_AVAILABLE_PEEK_EYES, makeCommand<ShowAllAvailablePeekEyesCMD>},
};

/// They hear a notification in this order, after its command.
constexpr std::initializer_list<MediatorFactory> MEDIATORS = {
    makeMediator<AppMed>,
    makeMediator<StageMed>,
    makeMediator<OverviewMed>,
    makeMediator<HandInfoMed>,
    makeMediator<LastHandMed>,
    makeMediator<InteractiveConfirmMed>,
    makeMediator<PopupQueueMed>,
    makeMediator<AgeLockMed>,
    makeMediator<OptionsPopupMed>,
    makeMediator<SoundManagerMed>,
    makeMediator<RateGamePopupMed>,
    makeMediator<InstructionsPopupMed>,
    makeMediator<InteractiveInformationMed>,
    makeMediator<LoadingScreenPopupMed>,
    makeMediator<RewardPopupMed>,
    makeMediator<TutorialPopupMed>,
    makeMediator<TutorialSelectionPopupMed>,
    makeMediator<TipsPopupMed>,
    makeMediator<AccountLoadingPopupMed>,
    makeMediator<LanguagePopupMed>,
    makeMediator<SaveFailureMed>,
};

// clang-format on

} // namespace

GameFacade& GameFacade::instance() {
    // The cast fails when the current facade is of another kind, and a `GameFacade` is then built
    // and installed. Once that is done it succeeds, so later calls get the same object.
    if (auto* const installed = dynamic_cast<GameFacade*>(&Facade::instance()))
        return *installed;
    const auto facade = create<GameFacade>();
    // Later calls find the facade only through this step. Code that `create` runs above must
    // therefore not call `GameFacade::instance`: it would not find the new facade and would start
    // building another. The reference returned below also relies on `install` keeping a share,
    // since the local one ends with this function.
    install(facade);
    Logger::log(Logger::CHECKPOINT_LOG, facade.get(), "GameFacade Created");
    return *facade;
}

// Needs the START_UP row to be registered already: it turns this one notification into
// `StartUpCMD`.
void GameFacade::start() {
    sendNotification(START_UP);
}

// Nothing is caught here, so an exception from the command passes on to the caller.
void GameFacade::run(Command& command, const Notification& notification) const {
    // Logged first, so that the line is there even if the command throws, and so that the log
    // reads in calling order. When one command sends a notification that runs a second, the first
    // one's line comes before the second's; logging afterwards would turn them round.
    Logger::log(Logger::COMMAND_LOG, &command, command.logMessage(notification));
    command.execute(notification);
}

// Works in two phases: the loop registers the proxies, and only then are the connector and the
// accounts initialised. Their `init` can thus look up a proxy from the whole table, even one
// listed below them, which they could not do while being registered.
void GameFacade::initializeModel() {
    // Each proxy is registered before the next factory runs. While `AccountProxy`, third in the
    // table, is being made, `DBConnectorProxy`, the second, can be found, but `LanguageProxy`, the
    // fourth, cannot. Making them all first and registering them afterwards would break this.
    for (const auto factory : PROXIES)
        registerProxy(factory());
    // The connector goes first, so that it is already initialised when the accounts' `init` runs.
    proxy<DBConnectorProxy>().init();
    proxy<AccountProxy>().init();
}

// Passes on names and factories; no command is constructed here.
void GameFacade::initializeController() {
    for (const auto& [notification, command] : BINDINGS)
        registerCommand(notification, command);
}

void GameFacade::initializeView() {
    // Table order becomes registration order, so moving a row can change behaviour:
    // `InteractiveConfirmMed` is registered, and hears a notification, before `PopupQueueMed`.
    for (const auto factory : MEDIATORS)
        registerMediator(factory());
}

} // namespace boxcar
