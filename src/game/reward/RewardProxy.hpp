#pragma once

#include "game/reward/RewardDataVO.hpp"
#include "game/reward/RewardId.hpp"
#include "platform/mvc/Proxy.hpp"

namespace boxcar {

/// The table of rewards, with the current account's progress on each.
class RewardProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "RewardProxy";

    RewardProxy() : Proxy(NAME) {}

    /// Rebuilds the table, takes nothing but the progress from `data`, and renews the daily rewards on a new day.
    void init(const Ptr<RewardProxyDataVO>& data = nullptr);
    /// The same record for the whole run.
    Ptr<const RewardProxyDataVO> proxyData() const { return _data; }

    /// Null for an id that is not in the table.
    const RewardDataVO* getReward(std::string_view rewardId) const;
    bool isRewardAvailable(std::string_view rewardId) const;
    void incrementRewardProgress(std::string_view rewardId) { ++require(findReward(rewardId), rewardId).progress; }
    /// Sets the amounts of a dynamic reward until the next `init`, and tells whether it did.
    bool changeCashValueById(std::string_view rewardId, const std::optional<CurrencyDataVO>& currencyData);

private:
    RewardDataVO* findReward(std::string_view rewardId);
    void resetDailyRewards();

    const Ptr<RewardProxyDataVO> _data = std::make_shared<RewardProxyDataVO>();
};

} // namespace boxcar
