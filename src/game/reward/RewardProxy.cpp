/*
 * Builds the reward table from fixed definitions, merges in an account's stored progress and
 * answers whether a reward can still be granted. `init` has to run before any lookup, because the
 * map is empty until then. Limits, amounts and visibility are taken from the definitions each
 * time, so a changed definition also reaches accounts with older records.
 */
#include "game/reward/RewardProxy.hpp"

#include "base/LocalTime.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar {
namespace {

using namespace RewardId;

// The fixed part of a reward. What varies by account, its progress and date, is kept in
// `RewardDataVO`.
struct Definition {
    std::string_view id;
    CurrencyDataVO currency;
    int limit = 0;
    int dailyLimit = 0;
    bool isHidden = false;
    bool isDynamic = false;
};

// Fields left out keep their defaults: `UPDATE_GAME` has neither limit, so it stays available
// however often it was granted.
constexpr Definition REWARDS[] = {
    {.id = NEW_ACCOUNT, .currency = {.wildCard = 2}, .limit = 1, .isHidden = true},
    {.id = NEW_PUBLIC_TRANSPORT_TRAIN, .limit = 1, .isHidden = true},
    {.id = NEW_PUBLIC_TRANSPORT_STAGE_COACH, .limit = 1, .isHidden = true},
    {.id = NEW_PUBLIC_TRANSPORT_BOAT, .limit = 1, .isHidden = true},
    {.id = NEW_PRIVATE_TRANSPORT, .currency = {.wildCard = 2}, .limit = 3, .isHidden = true},
    {.id = UPDATE_GAME, .currency = {.wildCard = 2}},
    {.id = WIN_RANDOM_EVENT, .currency = {.wildCard = 1}},
    {.id = BEAT_MAGNATE, .currency = {.wildCard = 5}, .limit = 1},
    {.id = WIN_32_PLAYER_TOURNAMENT, .currency = {.wildCard = 1}},
    {.id = WIN_BIG_ASSET, .currency = {.wildCard = 1}, .limit = 4},
    {.id = RATE_THE_APP, .currency = {.cash = 100}, .limit = 1},
    {.id = SEND_GAME_TO_FRIEND, .currency = {.wildCard = 2}, .limit = 1},
    {.id = FIRST_TRY_OF_NOTORIOUS_PLAYER, .currency = {.wildCard = 2}, .limit = 14},
    {.id = DYNAMIC_FREE_CHIPS_FROM_ADS, .isDynamic = true},
    {.id = FACEBOOK_SHARE, .currency = {.cash = 100}, .dailyLimit = 1},
    {.id = VIDEO_FOR_CHIPS, .currency = {.cash = 80}, .dailyLimit = 6},
    {.id = VIDEO_FOR_DIAMONDS, .currency = {.diamond = 2}, .dailyLimit = 1},
    {.id = LIKED_FACEBOOK_PAGE, .currency = {.cash = 100}, .limit = 1},
};

/// In the form of `RewardDataVO::date`.
std::string today() {
    const std::tm local = toLocalDate(Runtime::instance().now());
    return std::to_string(local.tm_mday) + "-" + std::to_string(local.tm_mon) + "-" +
           std::to_string(1900 + local.tm_year);
}

// The map's transparent comparator lets a `string_view` search it without building a string. The
// pointer stays valid while the entry exists, even when others are added.
RewardDataVO* find(RewardProxyDataVO& data, std::string_view rewardId) {
    const auto entry = data.rewards.find(rewardId);
    return entry == data.rewards.end() ? nullptr : &entry->second;
}

} // namespace

void RewardProxy::init(const Ptr<RewardProxyDataVO>& data) {
    for (const Definition& definition : REWARDS) {
        // Only ids in the table are looked up, so a stored reward that is no longer defined is
        // dropped here.
        const RewardDataVO* const stored = data ? find(*data, definition.id) : nullptr;
        RewardDataVO& reward = _data->rewards[std::string(definition.id)];
        reward = {.id = std::string(definition.id),
                  .currency = definition.currency,
                  .progress = stored ? stored->progress : 0,
                  .limit = definition.limit,
                  .dailyLimit = definition.dailyLimit,
                  .date = stored ? stored->date : reward.date,
                  .showToUser = !definition.isHidden,
                  .isDynamic = definition.isDynamic};
    }
    // Must follow the loop, which has just copied stored dates and counts that may belong to an
    // earlier day.
    resetDailyRewards();
    _data->isInited = true;
}

void RewardProxy::resetDailyRewards() {
    const std::string date = today();
    for (auto& [id, reward] : _data->rewards) {
        // A new daily reward has an empty date, which differs from today's, so it gets its first
        // date here too.
        if (reward.dailyLimit != 0 && reward.date != date) {
            reward.date = date;
            reward.progress = 0;
        }
    }
}

const RewardDataVO* RewardProxy::getReward(std::string_view rewardId) const {
    return find(*_data, rewardId);
}

RewardDataVO* RewardProxy::findReward(std::string_view rewardId) {
    return find(*_data, rewardId);
}

bool RewardProxy::isRewardAvailable(std::string_view rewardId) const {
    const RewardDataVO* const reward = getReward(rewardId);
    if (!reward)
        return false;
    // A daily limit takes precedence over a total one. With `VIDEO_FOR_CHIPS` at 6 a day, progress
    // 5 still allows a grant and progress 6 does not.
    const int limit = reward->dailyLimit != 0 ? reward->dailyLimit : reward->limit;
    return limit == 0 || reward->progress < limit;
}

bool RewardProxy::changeCashValueById(std::string_view rewardId, const std::optional<CurrencyDataVO>& currencyData) {
    RewardDataVO* const reward = findReward(rewardId);
    // Fixed rewards are refused, so a caller cannot overwrite the amounts that the table gives
    // them.
    if (!reward || !reward->isDynamic || !currencyData)
        return false;
    reward->currency = *currencyData;
    return true;
}

} // namespace boxcar
