#pragma once

#include "game/ads/AdDataVO.hpp"
#include "game/ads/PPAEventDataVO.hpp"
#include "platform/mvc/Proxy.hpp"

namespace boxcar {

struct AdProxyDataVO {
    Ptr<const AdDataVO> currentAd;
    /// The placement that waits for its reward.
    Ptr<const AdDataVO> rewardProcessData;
    std::optional<AdPlatform> currentPlatform;
    bool cacheRequestSent = false;
    Ptr<PPAEventDataVO> ppaEventData;
    std::vector<Ptr<const AdDataVO>> ads;
};

/// The ad placements, the ad on screen, the one that waits for its reward, and the paid-per-action record.
/// This game shows no ads: nothing calls `init`, and no wrapper takes the actions.
class AdProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "adProxy";

    using Ad = Ptr<const AdDataVO>;

    AdProxy() : Proxy(NAME) {}

    /// By default for the manufacturer of this device.
    void init(const std::optional<std::string>& manufacturer = std::nullopt);
    const AdProxyDataVO& proxyData() const { return _data; }

    // The first that matches, or null.
    Ad getAdById(std::string_view id) const;
    Ad getAdByAdName(std::string_view adName) const;
    /// The placement's ad name on this platform.
    std::optional<std::string> getAdVar(const AdDataVO& ad) const;

    static bool isBanner(const AdDataVO& ad) {
        return ad.size == AdSize::BANNER_TOP || ad.size == AdSize::BANNER_BOTTOM;
    }
    static bool isOfferWall(const AdDataVO& ad) { return ad.size == AdSize::OFFERWALL; }
    static bool isFullscreen(const AdDataVO& ad) { return ad.size == AdSize::FULLSCREEN; }

    /// Makes the placement the current one. False for none, and for one that has no name on this platform.
    bool showAd(Ad ad, bool showAdPopup = true);
    void removeCurrentAd();
    /// Asks once per run to load the cacheable ads ahead.
    void cacheAds();

    /// Asks for the reward that is waited for; false when there is none.
    bool completeRewardProcess();
    bool hasRewardProcess(const Ad& ad) const { return ad && ad == _data.rewardProcessData; }
    void handleRewardComplete(const AdRewardParamVO& reward);
    void handleRewardFailed(const AdParamDataVO& param);
    /// The placement is no longer current, nor waited for.
    void clearBy(Ad ad);

    bool videoForRewardAvailable() const { return _videoForRewardAvailable; }
    void setVideoForRewardAvailable(bool isAvailable) { _videoForRewardAvailable = isAvailable; }

    // The bits are those of `PPAEvent`. Without a record none is set, and none can be.
    bool hasPPA(std::uint32_t bit) const { return _data.ppaEventData && (_data.ppaEventData->state & bit) != 0; }
    void addPPA(std::uint32_t bit);
    void removePPA(std::uint32_t bit);
    /// When the record was made, in seconds since the epoch; 0 without one.
    std::uint32_t getPPADateline() const { return _data.ppaEventData ? _data.ppaEventData->dateline : 0; }
    /// Whether a record had to be made.
    bool buildPPAEventDataIfNotExists();

private:
    AdParamDataVO buildAdParamData(const Ad& ad) const;
    void storePPA(const PPAEventDataVO& record);

    AdProxyDataVO _data;
    bool _videoForRewardAvailable = false;
};

} // namespace boxcar
