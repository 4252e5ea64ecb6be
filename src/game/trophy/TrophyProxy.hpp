#pragma once

#include "game/trophy/TrophyProxyDataVO.hpp"
#include "game/trophy/item/ITrophyItem.hpp"
#include "platform/mvc/Proxy.hpp"

namespace boxcar {

class Random;

/// The body of `SET_ACHIEVEMENT_DATA_FROM_TROPHY`.
struct TrophyProgressParamVO {
    int trophyId = 0;
    /// The count as a share of the last threshold; above 1 once it has passed it.
    double progress = 0;
    int progressCount = 0;
};

/// The current account's trophies and the observers that watch the play for them, visited in the order of their ids.
class TrophyProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "TrophyProxy";

    TrophyProxy() : Proxy(NAME) {}

    /// Adopts the record of a loaded game state, gives a new account its trophies, and starts fresh observers.
    void init(Ptr<TrophyProxyDataVO> data);
    Ptr<const TrophyProxyDataVO> proxyData() const { return _data; }

    void enableTrophies() { _disableTrophySystem = false; }
    /// `update` and `check` do nothing from now on.
    void disableTrophies() { _disableTrophySystem = true; }

    /// A new set of all trophies, none of them earned.
    static TrophyMap getTrophyItemDic();
    void initTrophyItemObserverList();

    void update(TrophyActionType actionType, const BaseActionTypeParamVO* actionTypeParam);
    /// Counts every trophy that is earned now. Sends `TROPHY_GAIN` with those that rose in rank, or else
    /// `POKER_TROPHIES_FINISHED` after a pause.
    void check();

    /// Null for an unknown id.
    Ptr<const TrophyItemDataVO> getTrophyById(int id) const;
    ConstTrophyList getAllTrophies() const;
    /// The debug bar's gift: `draws` trophies drawn at random, but the special ones, each at a rank up to `ranks`
    /// and just past its threshold. Returns those given, as `TROPHY_GAIN` carries them.
    TrophyList grantRandomTrophies(int draws, int ranks, Random& random);

    std::vector<int> getUnseenTrophyList() const { return require(_data).unseenTrophyList; }
    void resetUnseenTrophyList() { require(_data).unseenTrophyList.clear(); }

    /// How many of the thresholds `progress` has reached. Sorts them.
    static int getTrophyRank(int progress, std::vector<int>& values);

private:
    Ptr<TrophyItemDataVO> findTrophy(int id) const;
    /// Returns whether the trophy rose in rank.
    bool count(TrophyItemDataVO& trophy);
    void announceRise(int trophyId);

    Ptr<TrophyProxyDataVO> _data = std::make_shared<TrophyProxyDataVO>();
    std::map<int, Ptr<ITrophyItem>> _trophyItemObserverDic;
    bool _disableTrophySystem = false;
};

} // namespace boxcar
