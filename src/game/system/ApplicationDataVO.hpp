#pragma once

#include "game/analytics/AnalyticsProxyDataVO.hpp"
#include "game/lang/LanguageProxyDataVO.hpp"
#include "game/options/OptionsProxyDataVO.hpp"

#include <cstdint>

namespace boxcar {

/// The bits of `ApplicationDataVO::state`.
namespace ApplicationState {
inline constexpr std::uint32_t GAME_RATED = 1;
} // namespace ApplicationState

/// The install record: what belongs to the installation rather than to an account.
struct ApplicationDataVO {
    static constexpr std::string_view ALIAS = "ApplicationDataVO";

    std::string userId;
    std::uint32_t state = 0;
    /// Unused: the date has a column of its own.
    int firstOpenDate = 0;
    bool shouldAutoLoginToGooglePlayServices = false;
    std::string testGroupName;
    bool hasAgeLock = false;
    double userAge = 0;
    int ageLockAttempts = 0;
    /// The end of the age gate's lock-out in seconds since the epoch, or 0.
    double ageLockTimeout = 0;
    std::shared_ptr<OptionsProxyDataVO> optionsData;
    std::shared_ptr<LanguageProxyDataVO> languageData;
    std::shared_ptr<AnalyticsProxyDataVO> analyticsData;

    void fields(auto& field) {
        field("userId", userId);
        field("state", state);
        field("firstOpenDate", firstOpenDate);
        field("shouldAutoLoginToGooglePlayServices", shouldAutoLoginToGooglePlayServices);
        field("testGroupName", testGroupName);
        field("hasAgeLock", hasAgeLock);
        field("userAge", userAge);
        field("ageLockAttempts", ageLockAttempts);
        field("ageLockTimeout", ageLockTimeout);
        field("optionsData", optionsData);
        field("languageData", languageData);
        field("analyticsData", analyticsData);
    }
};

} // namespace boxcar
