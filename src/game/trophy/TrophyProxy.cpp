/*
 * Lets one observer per trophy watch the play and turns what they report into counts, ranks and
 * notifications. `init` adopts the record and builds the observers; `update` then feeds them game
 * actions, and `check` asks each whether its condition is met. A met condition raises the trophy's
 * count, from which the rank is derived, and resets the observer. Records and observers are
 * matched by trophy id, and a completed trophy loses its observer but keeps its record.
 */
#include "game/trophy/TrophyProxy.hpp"

#include "api/main/APIManager.hpp"
#include "base/Random.hpp"
#include "game/NotificationList.hpp"
#include "game/options/OptionsProxy.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/score/PointTypes.hpp"
#include "game/score/ScoreProxy.hpp"
#include "game/trophy/TrophyTable.hpp"
#include "game/trophy/item/HandTrophies.hpp"
#include "log/Logger.hpp"
#include "platform/animation/Juggler.hpp"

#include <algorithm>

namespace boxcar {
namespace {

// The seconds between a check without gain and `POKER_TROPHIES_FINISHED`.
constexpr double PAUSE_AFTER_LEAVING = 0.3;
constexpr double PAUSE_AT_NORMAL_SPEED = 2.5;
constexpr double PAUSE_AT_HIGHER_SPEED = 1.5;

double pauseAfterCheck() {
    if (proxy<PokerGameProxy>().proxyData().userJustDecidedToLeaveTheTableNow)
        return PAUSE_AFTER_LEAVING;
    return proxy<OptionsProxy>().getGameSpeed() == PokerGameSpeed::NORMAL ? PAUSE_AT_NORMAL_SPEED
                                                                          : PAUSE_AT_HIGHER_SPEED;
}

// With three requirements a trophy is complete at rank 3. One without requirements is never
// complete and stays watched.
bool isComplete(const TrophyItemDataVO& trophy) {
    return !trophy.parametricRequirements.empty() && trophy.rank >= std::ssize(trophy.parametricRequirements);
}

} // namespace

void TrophyProxy::init(Ptr<TrophyProxyDataVO> data) {
    // The flag protects stored progress: the default trophies are filled in once, for a record
    // that has never had them.
    if (!require(data).isInited) {
        data->trophyItemDic = getTrophyItemDic();
        data->isInited = true;
    }
    _data = std::move(data);
    // Must follow the assignment, since it reads the trophies from `_data`.
    initTrophyItemObserverList();
}

TrophyMap TrophyProxy::getTrophyItemDic() {
    return makeTrophies();
}

void TrophyProxy::initTrophyItemObserverList() {
    _trophyItemObserverDic.clear();
    // Taken before the loop, which itself adds entries. Testing the list inside the loop would
    // stop after the first, leaving the other account-based trophies without theirs.
    const bool hadNoneStored = _data->onGoingAccountTrophies.empty();
    for (auto& [id, trophy] : _data->trophyItemDic) {
        // A trophy that this version does not know keeps its record, unwatched.
        const auto observer = trophy ? makeTrophyObserver(trophy) : nullptr;
        if (!observer)
            continue;
        _trophyItemObserverDic[id] = observer;
        if (hadNoneStored && dynamic_cast<const BaseTrophyItemByAccount*>(observer.get()))
            _data->onGoingAccountTrophies.emplace_back();
    }
}

void TrophyProxy::update(TrophyActionType actionType, const BaseActionTypeParamVO* actionTypeParam) {
    if (_disableTrophySystem)
        return;
    for (const auto& [id, observer] : _trophyItemObserverDic)
        observer->update(actionType, actionTypeParam);
}

void TrophyProxy::check() {
    if (_disableTrophySystem)
        return;

    TrophyList gained;
    // Iterates over a copy because the loop erases completed trophies from the member map. The
    // copied pointers also keep an erased observer alive until the loop ends.
    const auto observers = _trophyItemObserverDic;
    for (const auto& [id, observer] : observers) {
        if (!observer->check())
            continue;
        const auto trophy = findTrophy(id);
        if (count(require(trophy))) {
            gained.push_back(trophy);
            announceRise(id);
        }
        // Done whether or not the rank rose, so that the next count needs the condition to be met
        // anew.
        observer->reset();
        if (isComplete(*trophy))
            _trophyItemObserverDic.erase(id);
    }

    // Just one of the two notifications goes out per check: a gain returns here and leaves the
    // finished message unsent.
    if (!gained.empty())
        return sendNotification(NotificationList::TROPHY_GAIN, gained);
    ticker().delayCall(this, pauseAfterCheck(), [] { sendNotification(NotificationList::POKER_TROPHIES_FINISHED); });
}

bool TrophyProxy::count(TrophyItemDataVO& trophy) {
    const int previousRank = trophy.rank;
    // Ranking comes first because it also sorts the thresholds, which makes `back()` the largest.
    // With thresholds 5, 10 and 20, a count going from 9 to 10 lifts the rank from 1 to 2 and
    // reports a share of 0.5. Without thresholds the rank stays 0 and the share equals the count.
    trophy.rank = getTrophyRank(++trophy.progressCount, trophy.progressValues);
    const double goal = trophy.progressValues.empty() ? 1 : trophy.progressValues.back();
    sendNotification(NotificationList::SET_ACHIEVEMENT_DATA_FROM_TROPHY,
                     TrophyProgressParamVO{trophy.id, trophy.progressCount / goal, trophy.progressCount});
    return trophy.rank > previousRank;
}

void TrophyProxy::announceRise(int trophyId) {
    if (trophyId == Bluffing::ID) {
        proxy<ScoreProxy>().setScore(PointTypes::BLUF_WIN);
        Logger::log(Logger::NOTIFICATION_LOG, this, std::to_string(PointTypes::BLUF_WIN));
    }
    // An id is listed once, even if its trophy rises again before the user has looked.
    if (std::ranges::count(_data->unseenTrophyList, trophyId) == 0)
        _data->unseenTrophyList.push_back(trophyId);
    APIManager::instance().reportAction(APIActionList::WON_AWARD);
    sendNotification(NotificationList::REMOVE_CURRENT_AD);
}

Ptr<const TrophyItemDataVO> TrophyProxy::getTrophyById(int id) const {
    return findTrophy(id);
}

Ptr<TrophyItemDataVO> TrophyProxy::findTrophy(int id) const {
    const auto found = _data->trophyItemDic.find(id);
    return found == _data->trophyItemDic.end() ? nullptr : found->second;
}

ConstTrophyList TrophyProxy::getAllTrophies() const {
    ConstTrophyList trophies;
    // The list is new, but it shares the trophies with the record, so later progress shows through
    // it.
    for (const auto& [id, trophy] : _data->trophyItemDic)
        trophies.push_back(trophy);
    return trophies;
}

TrophyList TrophyProxy::grantRandomTrophies(int draws, int ranks, Random& random) {
    TrophyList all;
    for (auto& [id, trophy] : _data->trophyItemDic)
        all.push_back(trophy);
    TrophyList gained;
    for (int draw = 0; draw < draws && !all.empty(); ++draw) {
        const auto& trophy = all[static_cast<std::size_t>(random.below(static_cast<int>(all.size())))];
        // A special trophy uses up its draw, so fewer than `draws` may be given. The same trophy
        // can also be drawn twice; it is then listed twice and has the rank of the last draw.
        if (trophy->type == TrophyType::SPECIAL)
            continue;
        trophy->rank = 1 + random.below(ranks);
        // Rank 2 with thresholds 5, 10 and 20 gives a count of 11. `at` throws if the rank exceeds
        // the number of thresholds, so `ranks` must not be larger than that.
        trophy->progressCount = trophy->progressValues.at(static_cast<std::size_t>(trophy->rank - 1)) + 1;
        gained.push_back(trophy);
    }
    return gained;
}

int TrophyProxy::getTrophyRank(int progress, std::vector<int>& values) {
    std::ranges::sort(values);
    // `upper_bound` finds the first threshold above the progress, so its position is the number
    // already reached, an exact hit included: with 5, 10 and 20, a progress of 4 gives 0 and 10
    // gives 2.
    return static_cast<int>(std::ranges::upper_bound(values, progress) - values.begin());
}

} // namespace boxcar
