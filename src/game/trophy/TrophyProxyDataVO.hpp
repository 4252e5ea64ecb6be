#pragma once

#include "game/trophy/TrophyItemDataVO.hpp"

namespace boxcar {

/// What is stored of an observer that lasts as long as the account: that there is one.
struct StoredTrophyItem {
    static constexpr std::string_view ALIAS = "ITrophyItem";
    void fields(auto&) {}
};

/// The saved trophies of one account.
struct TrophyProxyDataVO {
    static constexpr std::string_view ALIAS = "TrophyProxyDataVO";

    /// Whether the trophies have been created for this account.
    bool isInited = false;
    TrophyMap trophyItemDic;
    std::vector<StoredTrophyItem> onGoingAccountTrophies;
    /// The trophies that rose in rank since the user last looked: each id once, in the order they rose.
    std::vector<int> unseenTrophyList;

    TrophyProxyDataVO() = default;
    /// A copy holds trophies of its own: the one that is saved stays as it was while the proxy counts on.
    TrophyProxyDataVO(const TrophyProxyDataVO& other)
        : isInited(other.isInited), onGoingAccountTrophies(other.onGoingAccountTrophies),
          unseenTrophyList(other.unseenTrophyList) {
        for (const auto& [id, item] : other.trophyItemDic)
            trophyItemDic.emplace(id, item ? std::make_shared<TrophyItemDataVO>(*item) : nullptr);
    }
    TrophyProxyDataVO(TrophyProxyDataVO&&) = default;
    TrophyProxyDataVO& operator=(TrophyProxyDataVO&&) = default;

    void fields(auto& field) {
        field("isInited", isInited);
        field("trophyItemDic", trophyItemDic);
        field("onGoingAccountTrophies", onGoingAccountTrophies);
        field("unseenTrophyList", unseenTrophyList);
    }
};

} // namespace boxcar
