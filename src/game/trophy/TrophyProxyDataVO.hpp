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

    void fields(auto& field) {
        field("isInited", isInited);
        field("trophyItemDic", trophyItemDic);
        field("onGoingAccountTrophies", onGoingAccountTrophies);
        field("unseenTrophyList", unseenTrophyList);
    }
};

} // namespace boxcar
