/*
 * Builds a fixed table of placements and tracks which one is current and which one awaits a
 * reward. init must come first, since it fills the table and sets the platform that showAd
 * requires. Showing a rewardable placement starts the wait, completeRewardProcess asks for the
 * reward, and the success or failure handler ends the wait. Placements are matched by pointer, so
 * an answer must carry the same adData that went out. The paid-per-action record is kept apart
 * from this, in the database and in memory.
 */
#include "game/ads/AdProxy.hpp"

#include "api/main/APIManager.hpp"
#include "base/EnumText.hpp"
#include "game/NotificationList.hpp"
#include "game/ads/AdList.hpp"
#include "game/db/DBConnectorProxy.hpp"
#include "game/reward/RewardDataVO.hpp"
#include "game/reward/RewardId.hpp"
#include "game/system/ApplicationDataProxy.hpp"
#include "log/Logger.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar {

using namespace APIActionList;

namespace {

// The order matters, because lookups return the first match. A placement without a size counts as
// neither banner, offer wall nor fullscreen. One with just an ANDROID name cannot be shown on an
// iPhone or iPad.
std::vector<AdDataVO> placements() {
    using enum AdPlatform;
    return {
        {.id = AdList::MAIN_MENU_TOP,
         .size = AdSize::BANNER_TOP,
         .adVars = {{ANDROID, "KOT2MainMenuBannerTopAndroid"}}},
        {.id = AdList::POKER_ROOM_BOTTOM,
         .size = AdSize::BANNER_BOTTOM,
         .adVars = {{ANDROID, "KOT2PokerRoomBannerBottomAndroid"}}},
        {.id = AdList::INTERSTITIAL_MAIN_VIEW,
         .isRewardable = true,
         .size = AdSize::FULLSCREEN,
         .adVars = {{IPHONE, "INTERSTITIAL_MAIN_VIEW"},
                    {IPAD, "KOT2HDGetFreeChips"},
                    {ANDROID, "KOT2GetFreeChipsAndroid"}}},
        {.id = AdList::CHARTBOOST_INTERSTITIAL_MAIN_VIEW,
         .showAPIAction = SHOW_INTERSTITIAL,
         .removeAPIAction = HIDE_INTERSTITIAL,
         .cacheAPIAction = CACHE_INTERSTITIAL_LOCATION,
         .isSupportsCaching = true,
         .adVars = {{ALL, "pokerRoomExit"}}},
        {.id = AdList::BANNNER_DURING_POKER,
         .showAPIAction = SHOW_BANNER,
         .removeAPIAction = HIDE_BANNER,
         .adVars = {{ALL, "pokerBanner"}}},
        {.id = AdList::OFFERWALL,
         .isRewardable = true,
         .size = AdSize::OFFERWALL,
         .showAPIAction = SHOW_TAPJOY_OFFERWALL,
         .rewardAPIAction = GET_TAPJOY_REWARD,
         .adVars = {{ALL, "offerwall"}}},
        {.id = AdList::ADCOLONY_OFFERWALL,
         .isRewardable = true,
         .size = AdSize::OFFERWALL,
         .showAPIAction = SHOW_ADCOLONY_VIDEO,
         .rewardAPIAction = GET_DAILYVIDEO_REWARD,
         .adVars = {{ALL, "offerwall"}}},
    };
}

// Looks for the platform's text anywhere in the manufacturer, with case respected. Whatever names
// neither Apple device counts as Android, even an empty text.
AdPlatform platformOf(std::string_view manufacturer) {
    for (const auto platform : {AdPlatform::IPAD, AdPlatform::IPHONE})
        if (manufacturer.find(toText(platform)) != std::string_view::npos)
            return platform;
    return AdPlatform::ANDROID;
}

// MAIN_MENU_TOP has no show action of its own, so it goes out as SHOW_AD, while OFFERWALL uses
// SHOW_TAPJOY_OFFERWALL.
void report(std::string_view ownAction, std::string_view generalAction, AdParamDataVO param) {
    APIManager::instance().reportAction(ownAction.empty() ? generalAction : ownAction, std::move(param));
}

} // namespace

void AdProxy::init(const std::optional<std::string>& manufacturer) {
    _data.currentPlatform = platformOf(manufacturer.value_or(Runtime::deviceInfo().manufacturer));
    _data.ppaEventData = proxy<DBConnectorProxy>().getPPAEventData();
    // Placements are appended, so a second call would list them twice.
    for (auto& placement : placements())
        _data.ads.push_back(std::make_shared<AdDataVO>(std::move(placement)));
}

AdProxy::Ad AdProxy::getAdById(std::string_view id) const {
    const auto found = std::ranges::find(_data.ads, id, &AdDataVO::id);
    return found == _data.ads.end() ? nullptr : *found;
}

AdProxy::Ad AdProxy::getAdByAdName(std::string_view adName) const {
    // Two placements are named "offerwall"; the search returns OFFERWALL, which is listed first. A
    // placement without a name here matches nothing, not even an empty text.
    const auto found = std::ranges::find_if(_data.ads, [&](const Ad& ad) { return getAdVar(*ad) == adName; });
    return found == _data.ads.end() ? nullptr : *found;
}

std::optional<std::string> AdProxy::getAdVar(const AdDataVO& ad) const {
    // A name for ALL wins over one for the platform. Before init the platform is unknown and just
    // ALL is tried.
    for (const auto platform : {AdPlatform::ALL, _data.currentPlatform.value_or(AdPlatform::ALL)})
        if (ad.adVars.contains(platform))
            return ad.adVars.at(platform);
    return std::nullopt;
}

AdParamDataVO AdProxy::buildAdParamData(const Ad& ad) const {
    return {.adData = ad,
            .adName = getAdVar(*ad).value_or(""),
            .isBanner = isBanner(*ad),
            .isOfferWall = isOfferWall(*ad),
            .isFullscreen = isFullscreen(*ad)};
}

bool AdProxy::showAd(Ad ad, bool showAdPopup) {
    Logger::log(Logger::CHECKPOINT_LOG, this, "Showing ad", "showAd");
    if (!ad || !getAdVar(*ad))
        return false;
    // Already current, so it is not reported again and the wait for a reward is left as it is.
    if (_data.currentAd && _data.currentAd->id == ad->id)
        return true;

    // The old placement is reported as removed before the new one is reported as shown.
    removeCurrentAd();
    auto param = buildAdParamData(ad);
    const std::string platform(toText(require(_data.currentPlatform)));
    param.cookies = {{"udid", proxy<ApplicationDataProxy>().getUserId()},
                     {"appName", Runtime::instance().descriptor().id + "_" + platform}};
    _data.currentAd = ad;
    if (showAdPopup)
        report(ad->showAPIAction, SHOW_AD, std::move(param));
    // Replaces an earlier wait. A placement without a reward leaves that wait untouched.
    if (ad->isRewardable)
        _data.rewardProcessData = ad;
    return true;
}

void AdProxy::removeCurrentAd() {
    // The placement may still be waited for afterwards, so its reward can arrive once the ad is
    // gone.
    if (const auto ad = _data.currentAd) {
        report(ad->removeAPIAction, REMOVE_AD, buildAdParamData(ad));
        _data.currentAd = nullptr;
    }
}

void AdProxy::cacheAds() {
    if (_data.cacheRequestSent)
        return;
    Logger::log(Logger::CHECKPOINT_LOG, this, "Cacheable Ads are being registered.", "cacheAds");
    for (const auto& ad : _data.ads)
        if (ad->isSupportsCaching)
            APIManager::instance().reportAction(ad->cacheAPIAction, getAdVar(*ad).value_or(""));
    // Set even if the table was empty, so init has to run before this.
    _data.cacheRequestSent = true;
}

bool AdProxy::completeRewardProcess() {
    const auto ad = _data.rewardProcessData;
    if (!ad)
        return false;
    report(ad->rewardAPIAction, GET_AD_REWARD, buildAdParamData(ad));
    // The wait itself stays until an answer arrives, so a further call asks again.
    _data.currentAd = nullptr;
    return true;
}

void AdProxy::handleRewardComplete(const AdRewardParamVO& reward) {
    const auto& ad = reward.adParamData.adData;
    if (!hasRewardProcess(ad)) {
        Logger::log(Logger::WARNING_LOG, this, "Reward received but not matched on memory.", "handleRewardComplete");
        return;
    }
    Logger::log(Logger::CHECKPOINT_LOG, this, "Reward received.", "handleRewardComplete");
    if (reward.cash > 0 || reward.wildcard > 0) {
        const CurrencyDataVO amounts{.wildCard = reward.wildcard, .cash = reward.cash, .diamond = reward.diamond};
        sendNotification(NotificationList::GIVE_DYNAMIC_REWARD,
                         DynamicRewardParamVO{std::string(RewardId::DYNAMIC_FREE_CHIPS_FROM_ADS), amounts});
    }
    // Ends the wait, so a repeated answer for the same showing is logged as unmatched and gives
    // nothing.
    clearBy(ad);
}

void AdProxy::handleRewardFailed(const AdParamDataVO& param) {
    // Read before clearBy, which resets the wait that the log text depends on.
    const bool wasAwaited = hasRewardProcess(param.adData);
    if (wasAwaited)
        clearBy(param.adData);
    Logger::log(Logger::WARNING_LOG, this,
                wasAwaited ? "Reward receiving failed." : "Reward receiving failed and also not matched on memory.",
                "handleRewardFailed");
}

// The pointer is taken by value, so resetting a member cannot empty it before the second check.
void AdProxy::clearBy(Ad ad) {
    if (ad && ad == _data.currentAd) {
        Logger::log(Logger::CHECKPOINT_LOG, this, "Cleared current data on memory.", "clearBy");
        _data.currentAd = nullptr;
    }
    if (hasRewardProcess(ad)) {
        Logger::log(Logger::CHECKPOINT_LOG, this, "Cleared reward data on memory.", "clearBy");
        _data.rewardProcessData = nullptr;
    }
}

void AdProxy::addPPA(std::uint32_t bit) {
    // Sets one bit and keeps the date: state 1 with bit 4 becomes 5. A bit already set causes no
    // write.
    if (_data.ppaEventData && !hasPPA(bit))
        storePPA({_data.ppaEventData->state | bit, getPPADateline()});
}

void AdProxy::removePPA(std::uint32_t bit) {
    // Clears the bit and keeps the others: state 5 without bit 4 becomes 1.
    if (hasPPA(bit))
        storePPA({_data.ppaEventData->state & ~bit, getPPADateline()});
}

bool AdProxy::buildPPAEventDataIfNotExists() {
    if (proxy<DBConnectorProxy>().getPPAEventData())
        return false;
    // The clock gives milliseconds, the record holds seconds.
    storePPA({.dateline = static_cast<std::uint32_t>(Runtime::instance().now() / 1000)});
    return true;
}

void AdProxy::storePPA(const PPAEventDataVO& record) {
    // The database comes first, so a write that throws leaves the record in memory unchanged.
    proxy<DBConnectorProxy>().updatePPAEventData(record);
    _data.ppaEventData = std::make_shared<PPAEventDataVO>(record);
}

} // namespace boxcar
