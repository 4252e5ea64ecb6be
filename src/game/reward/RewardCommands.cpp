/*
 * Grants rewards and tells the user about them. `GiveRewardCMD` checks that the reward is
 * available, advances its progress, adds the currency and saves, then hands a copy to
 * `OpenRewardPopupCMD` if the user is to see it. That command picks between a line in the
 * information popup and a queued reward popup. `GiveDynamicRewardCMD` stands apart: it sets what a
 * reward is worth and pays nothing out itself.
 */
#include "game/reward/RewardCommands.hpp"

#include "game/NotificationList.hpp"
#include "game/currency/CurrencyProxy.hpp"
#include "game/reward/RewardProxy.hpp"
#include "game/view/med/popup/InteractiveInformationParams.hpp"
#include "game/view/med/popup/PopupQueueParamVO.hpp"
#include "lang/LanguageManager.hpp"
#include "log/Logger.hpp"

namespace boxcar {

using namespace NotificationList;

namespace {

/// These get a line in the information popup, rather than the reward popup.
constexpr std::array SUMMARIZED_REWARDS{RewardId::FACEBOOK_SHARE,      RewardId::LIKED_FACEBOOK_PAGE,
                                        RewardId::SEND_GAME_TO_FRIEND, RewardId::VIDEO_FOR_CHIPS,
                                        RewardId::VIDEO_FOR_DIAMONDS,  RewardId::RATE_THE_APP};

std::string summaryOf(const CurrencyDataVO& amounts) {
    const LangVar cash{"cash", std::to_string(amounts.cash)};
    const LangVar wildCard{"wildCard", std::to_string(amounts.wildCard)};
    // The first three cases need the other two amounts to be exactly zero. 500 cash alone gives
    // `rewardOnlyCash`; 500 cash with 2 wild cards fails all three and reaches
    // `rewardCashandWildCard`.
    if (amounts.cash > 0 && amounts.wildCard == 0 && amounts.diamond == 0)
        return translate("rewardOnlyCash", {cash});
    if (amounts.cash == 0 && amounts.wildCard > 0 && amounts.diamond == 0)
        return translate("rewardOnlyWildCard", {wildCard});
    if (amounts.cash == 0 && amounts.wildCard == 0 && amounts.diamond > 0)
        return translate("rewardOnlyDiamond", {{"diamond", std::to_string(amounts.diamond)}});
    if (amounts.cash > 0 && amounts.wildCard > 0)
        return translate("rewardCashandWildCard", {cash, wildCard});
    return {};
}

void queueRewardPopup(const RewardDataVO& reward) {
    LangVars vars;
    if (reward.id == RewardId::DYNAMIC_FREE_CHIPS_FROM_ADS)
        vars.push_back({"cashCount", std::to_string(reward.currency.cash)});
    // The text keys are built from the reward's id, so a reward shown this way needs a header and
    // a body entry under that id.
    const ShowRewardParamsDataVO params{.header = translate("rewardHeader_" + reward.id, vars),
                                        .body = translate("rewardBody_" + reward.id, vars),
                                        .reward = reward.currency};
    // `SHOW_REWARD` is not sent here but travels inside the queue entry as its trigger.
    sendNotification(APPEND_ON_POPUP_QUEUE, PopupQueueParamVO{.triggerNotification = {std::string(SHOW_REWARD), params},
                                                              .medName = "RewardPopupMed"});
}

} // namespace

void GiveRewardCMD::execute(const Notification& notification) {
    const std::string rewardId = notification.body.toText();
    auto& rewards = proxy<RewardProxy>();
    if (!rewards.isRewardAvailable(rewardId))
        return Logger::log(Logger::CHECKPOINT_LOG, this, "Reward is not available.");

    // Runs only after the availability test, which also guards the dereference below. The reward
    // is copied after its progress has moved on, so payment and popup use the same amounts.
    rewards.incrementRewardProgress(rewardId);
    const RewardDataVO reward = *rewards.getReward(rewardId);
    proxy<CurrencyProxy>().addCurrency(reward.currency);
    // Saved after both the progress and the currency have changed, so that the stored game holds
    // the two together.
    sendNotification(SAVE_GAME, {}, "GiveRewardCMD");
    if (reward.showToUser)
        sendNotification(OPEN_REWARD_POPUP, reward);
}

void GiveDynamicRewardCMD::execute(const Notification& notification) {
    const auto& request = notification.body.as<DynamicRewardParamVO>();
    proxy<RewardProxy>().changeCashValueById(request.rewardId, request.currencyData);
}

void OpenRewardPopupCMD::execute(const Notification& notification) {
    const auto& reward = notification.body.as<RewardDataVO>();
    if (std::ranges::count(SUMMARIZED_REWARDS, reward.id) == 0)
        return queueRewardPopup(reward);
    sendNotification(INTERACTIVE_INFORMATION, InteractiveInformationParams{.header = translate("toCongratulations"),
                                                                           .body = summaryOf(reward.currency)});
}

} // namespace boxcar
