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

    /// A copy with trophies of its own, to store: it stays as it was while the proxy counts on.
    TrophyProxyDataVO storedCopy() const {
        TrophyProxyDataVO copy{.isInited = isInited,
                               .onGoingAccountTrophies = onGoingAccountTrophies,
                               .unseenTrophyList = unseenTrophyList};
        for (const auto& [id, item] : trophyItemDic)
            copy.trophyItemDic.emplace(id, item ? std::make_shared<TrophyItemDataVO>(*item) : nullptr);
        return copy;
    }

    void fields(auto& field) {
        field("isInited", isInited);
        field("trophyItemDic", trophyItemDic);
        field("onGoingAccountTrophies", onGoingAccountTrophies);
        field("unseenTrophyList", unseenTrophyList);
    }
};

} // namespace boxcar
