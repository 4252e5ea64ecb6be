#pragma once

#include "base/Object.hpp"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace boxcar {

class DisplayObject;

enum class AdPlatform { ALL, IPHONE, IPAD, ANDROID };

constexpr auto enumTexts(AdPlatform) {
    return std::to_array<std::string_view>({"all", "iPhone", "iPad", "Android"});
}

enum class AdSize { BANNER_TOP, BANNER_BOTTOM, FULLSCREEN, OFFERWALL };

constexpr auto enumTexts(AdSize) {
    return std::to_array<std::string_view>({"BANNER_TOP", "BANNER_BOTTOM", "FULLSCREEN", "OFERWALL"});
}

/// A place where an ad can show.
struct AdDataVO {
    std::string type;
    /// One of `AdList`.
    std::string_view id;
    bool isRewardable = false;
    std::optional<AdSize> size;
    // Service actions. Where one of the first three is empty, the general action serves.
    std::string_view showAPIAction;
    std::string_view removeAPIAction;
    std::string_view rewardAPIAction;
    std::string_view cacheAPIAction;
    bool isSupportsCaching = false;
    /// The names that the ad service knows it by.
    std::map<AdPlatform, std::string> adVars;
};

/// The parameter of a placement's show, remove and reward actions.
struct AdParamDataVO {
    Ptr<const AdDataVO> adData;
    std::map<std::string, std::string> cookies;
    std::string adName;
    Ptr<DisplayObject> viewData;
    bool isBanner = false;
    bool isOfferWall = false;
    bool isFullscreen = false;
};

/// A wrapper's answer to a reward action.
struct AdRewardParamVO {
    int cash = 0;
    int wildcard = 0;
    int diamond = 0;
    AdParamDataVO adParamData;
};

/// A wrapper's answer to `CLOSE_INTERSTITIAL_AD`.
struct ClosedInterstitialParamVO {
    std::string name;
};

} // namespace boxcar
