#pragma once

#include "game/currency/CurrencyDataVO.hpp"

#include <map>
#include <optional>
#include <string>

namespace boxcar {

/// A gift of currency, and how often the account has had it.
struct RewardDataVO {
    static constexpr std::string_view ALIAS = "RewardDataVO";

    std::string id;
    CurrencyDataVO currency;
    /// How often it was granted; for a daily reward, on the day in `date`.
    int progress = 0;
    /// 0: without limit.
    int limit = 0;
    /// 0: not a daily reward.
    int dailyLimit = 0;
    /// The local day of the last daily reset, like "24-11-2026". Months count from 0.
    std::string date;
    bool showToUser = true;
    /// Whether its amounts are decided at run time.
    bool isDynamic = false;

    void fields(auto& field) {
        field("id", id);
        field("currency", currency);
        field("progress", progress);
        field("limit", limit);
        field("dailyLimit", dailyLimit);
        field("date", date);
        field("showToUser", showToUser);
        field("isDynamic", isDynamic);
    }
};

struct RewardProxyDataVO {
    static constexpr std::string_view ALIAS = "RewardProxyDataVO";

    bool isInited = false;
    std::map<std::string, RewardDataVO, std::less<>> rewards;

    void fields(auto& field) {
        field("isInited", isInited);
        field("rewards", rewards);
    }
};

/// The body of `GIVE_DYNAMIC_REWARD`.
struct DynamicRewardParamVO {
    std::string rewardId;
    std::optional<CurrencyDataVO> currencyData;
};

/// The body of `SHOW_REWARD`.
struct ShowRewardParamsDataVO {
    std::string header;
    std::string body;
    CurrencyDataVO reward;
};

} // namespace boxcar
