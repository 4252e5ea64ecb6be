#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace boxcar {

/// Who reports, and from which build.
struct AnalyticsSession {
    std::string secretKey;
    std::string gameKey;
    std::string build;
    std::optional<std::string> sessionId;
    std::optional<std::string> userId;
    /// Identify the device by its per-vendor id, not by its advertising id.
    bool usesVendorId = true;
};

/// What is known about the user; every field is optional.
struct AnalyticsUserEventDataVO {
    std::optional<std::string> gender;
    std::optional<int> birthYear;
    std::optional<int> friendCount;
    std::optional<std::string> facebookId;
    std::optional<std::string> googlePlusId;
    std::optional<std::string> installPublisher;
    std::optional<std::string> installSite;
    std::optional<std::string> installCampaign;
    std::optional<std::string> installAdGroup;
    std::optional<std::string> installAd;
    std::optional<std::string> installKeyword;
    std::optional<std::string> adTruthId;

    void fields(auto& field) const {
        field("gender", gender);
        field("birthYear", birthYear);
        field("friendCount", friendCount);
        field("facebookId", facebookId);
        field("googlePlusId", googlePlusId);
        field("installPublisher", installPublisher);
        field("installSite", installSite);
        field("installCampaign", installCampaign);
        field("installAdGroup", installAdGroup);
        field("installAd", installAd);
        field("installKeyword", installKeyword);
        field("adTruthId", adTruthId);
    }
};

/// An analytics service. It accepts every call and answers none.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    virtual void start(const AnalyticsSession& session) = 0;
    virtual void designEvent(std::string_view id, int value, std::string_view area) = 0;
    virtual void businessEvent(std::string_view id, std::uint32_t amount, std::string_view currency,
                               std::string_view area) = 0;
    virtual void errorEvent(std::string_view message, std::string_view severity, std::string_view area) = 0;
    virtual void userEvent(const AnalyticsUserEventDataVO& user) = 0;
    /// Sends whatever the client still holds.
    virtual void send() = 0;
};

} // namespace boxcar
