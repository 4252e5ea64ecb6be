/*
 * Moves one account's progress between the proxies that hold it in play and the save file. Saving
 * gathers the proxies' data into a new GameStateDataVO and stores it together with the account.
 * Loading and resetting go the other way and hand a stored or a new state to the same proxies.
 * collectFromProxies and handToProxies must therefore cover the same parts: one left out of either
 * would not survive a save and a load.
 */
#include "game/db/GameStateCommands.hpp"

#include "api/APIActionList.hpp"
#include "api/main/APIManager.hpp"
#include "game/NotificationList.hpp"
#include "game/account/AccountProxy.hpp"
#include "game/currency/CurrencyProxy.hpp"
#include "game/db/DBConnectorProxy.hpp"
#include "game/db/GameStateDataVO.hpp"
#include "game/hatshop/HatProxy.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/reward/RewardProxy.hpp"
#include "game/score/ScoreProxy.hpp"
#include "game/screen/ScreenProxy.hpp"
#include "game/statistics/StatisticsProxy.hpp"
#include "game/system/ApplicationDataProxy.hpp"
#include "game/tip/TipProxy.hpp"
#include "game/tournament/RandomTournamentProxy.hpp"
#include "game/trophy/TrophyProxy.hpp"
#include "game/tutorial/TutorialProxy.hpp"

namespace boxcar {
namespace {

/// The stored state takes copies: a proxy's record changes only through its proxy.
template <class Record>
Ptr<Record> copyOf(const Ptr<const Record>& record) {
    // A missing record stays null here; reading the state back replaces it with a default.
    return record ? std::make_shared<Record>(*record) : nullptr;
}

GameStateDataVO collectFromProxies() {
    GameStateDataVO state;
    state.currencyProxyData = copyOf(proxy<CurrencyProxy>().proxyData());
    state.hatProxyData = copyOf(proxy<HatProxy>().proxyData());
    // The trophy data makes its own form for storage. It is dereferenced without a test, so the
    // proxy must already hold data.
    state.trophyProxyData = std::make_shared<TrophyProxyDataVO>(proxy<TrophyProxy>().proxyData()->storedCopy());
    state.screenProxyData = copyOf(proxy<ScreenProxy>().proxyData());
    // Taken as the proxy gives it, null included. Reading keeps that null too, unlike a null in
    // the other parts.
    state.pokerSaveData = proxy<PokerGameProxy>().getPokerGameSaveData();
    state.rewardProxyData = copyOf(proxy<RewardProxy>().proxyData());
    state.scoreProxyData = copyOf(proxy<ScoreProxy>().proxyData());
    state.statisticsProxyData = copyOf(proxy<StatisticsProxy>().proxyData());
    state.tutorialProxyData = copyOf(proxy<TutorialProxy>().proxyData());
    state.tipShowState = proxy<TipProxy>().proxyData().showState;
    state.randomTournamentProxyData = copyOf(proxy<RandomTournamentProxy>().proxyData());
    return state;
}

// The proxies get the state's own pointers and not copies, so a change that a proxy makes to its
// record shows in `state` as well. Gender and difficulty come from the account because the state
// does not hold them.
void handToProxies(const GameStateDataVO& state, const AccountDataVO& account) {
    proxy<CurrencyProxy>().init(state.currencyProxyData);
    proxy<HatProxy>().init(state.hatProxyData, account.gender);
    proxy<TrophyProxy>().init(state.trophyProxyData);
    proxy<ScreenProxy>().init(state.screenProxyData);
    proxy<PokerGameProxy>().setSaveDataForLoad(state.pokerSaveData, account.difficulty);
    proxy<RewardProxy>().init(state.rewardProxyData);
    proxy<ScoreProxy>().init(state.scoreProxyData);
    proxy<StatisticsProxy>().init(state.statisticsProxyData);
    proxy<TutorialProxy>().init(state.tutorialProxyData);
    proxy<TipProxy>().init(state.tipShowState);
    proxy<RandomTournamentProxy>().init(state.randomTournamentProxyData);
}

/// What the player would miss of a state that is not stored.
std::string stakeOf(const GameStateDataVO& state) {
    // Only compared for equality with the stake last told, so the comma at the end does no harm.
    // One more finished lesson, "a," becoming "a,b,", makes a new failure worth telling again.
    std::string lessons;
    for (const std::string& lesson : state.tutorialProxyData->completedTutorials)
        lessons += lesson + ",";
    return lessons;
}

/// Play goes on whether it holds or not; settings that could not be stored before are tried again with it.
void store(const GameStateDataVO& state, const AccountDataVO& account, std::string_view caller) {
    auto& database = proxy<DBConnectorProxy>();
    // All three updates go into one call, so that the account, its state and the save id are
    // stored or refused together.
    const bool held = database.saveDuringPlay(SaveFailure::PROGRESS, stakeOf(state), [&] {
        database.updateGameState(account.id, state);
        database.updateAccount(account);
        database.updateSaveID(caller);
    });
    // Waits for a save that held, which shows that the file takes writes again.
    if (held && database.isUnsaved(SaveFailure::SETTINGS))
        proxy<ApplicationDataProxy>().save();
}

} // namespace

// Logs the type alone and leaves the notification's body out.
std::string SaveGameCMD::logMessage(const Notification& notification) const {
    return notification.type;
}

void SaveGameCMD::execute(const Notification&) {
    if (const auto account = proxy<AccountProxy>().getCurrentAccount())
        store(collectFromProxies(), *account, "SaveGameCMD");
}

void LoadGameCMD::execute(const Notification&) {
    const auto account = proxy<AccountProxy>().getCurrentAccount();
    const auto stored = proxy<DBConnectorProxy>().getGameState(require(account).id);
    // An account without a stored state starts with the defaults of a new one. Dereferencing the
    // account here relies on require() above.
    handToProxies(stored ? *stored : GameStateDataVO(), *account);
    APIManager::instance().reportAction(APIActionList::USER_CREATED);
    // Sent last, so that the proxies already hold the loaded state when the player is created.
    sendNotification(NotificationList::CREATE_CURRENT_PLAYER);
}

void ResetSaveDataCMD::execute(const Notification&) {
    const auto account = proxy<AccountProxy>().getCurrentAccount();
    // Only the progress is new; the account keeps its name, gender and difficulty. The state is
    // stored at once, so the old progress does not return at the next load.
    const GameStateDataVO state;
    handToProxies(state, require(account));
    store(state, *account, "ResetSaveDataCMD");
}

} // namespace boxcar
