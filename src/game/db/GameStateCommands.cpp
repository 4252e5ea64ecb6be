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
#include "game/tip/TipProxy.hpp"
#include "game/tournament/RandomTournamentProxy.hpp"
#include "game/trophy/TrophyProxy.hpp"
#include "game/tutorial/TutorialProxy.hpp"

namespace boxcar {
namespace {

GameStateDataVO collectFromProxies() {
    GameStateDataVO state;
    state.currencyProxyData = proxy<CurrencyProxy>().proxyData();
    state.hatProxyData = proxy<HatProxy>().proxyData();
    state.trophyProxyData = proxy<TrophyProxy>().proxyData();
    state.screenProxyData = proxy<ScreenProxy>().proxyData();
    state.pokerSaveData = proxy<PokerGameProxy>().getPokerGameSaveData();
    state.rewardProxyData = proxy<RewardProxy>().proxyData();
    state.scoreProxyData = proxy<ScoreProxy>().proxyData();
    state.statisticsProxyData = proxy<StatisticsProxy>().proxyData();
    state.tutorialProxyData = proxy<TutorialProxy>().proxyData();
    state.tipShowState = proxy<TipProxy>().proxyData().showState;
    state.randomTournamentProxyData = proxy<RandomTournamentProxy>().proxyData();
    return state;
}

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

void store(const GameStateDataVO& state, const AccountDataVO& account, std::string_view caller) {
    auto& database = proxy<DBConnectorProxy>();
    database.transaction([&] {
        database.updateGameState(account.id, state);
        database.updateAccount(account);
        database.updateSaveID(caller);
    });
}

} // namespace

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
    handToProxies(stored ? *stored : GameStateDataVO(), *account);
    APIManager::instance().reportAction(APIActionList::USER_CREATED);
    sendNotification(NotificationList::CREATE_CURRENT_PLAYER);
}

void ResetSaveDataCMD::execute(const Notification&) {
    const auto account = proxy<AccountProxy>().getCurrentAccount();
    const GameStateDataVO state;
    handToProxies(state, require(account));
    store(state, *account, "ResetSaveDataCMD");
}

} // namespace boxcar
