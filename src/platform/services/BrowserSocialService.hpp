#pragma once

#include "platform/services/SocialService.hpp"

namespace boxcar {

/// The desktop's social network: the game's page opens in the browser, and all else fails. Unsupported without a link.
class BrowserSocialService final : public SocialService {
public:
    explicit BrowserSocialService(std::string pageLink) : _pageLink(std::move(pageLink)) {}

    bool isSupported() const override { return !_pageLink.empty(); }
    void createClient() override {}

    bool isShareDialogAvailable() const override { return false; }
    Ptr<EventDispatcher> showShareDialog(const FacebookShareParamVO& post) override;
    /// There is one page, which the link names.
    void presentPage(std::string_view pageId) override;

    void signIn(std::string_view permission) override;
    bool isSignedIn() const override { return false; }
    double accessExpiry() const override { return 0; }
    void requestProfile() override;

private:
    std::string _pageLink;
};

} // namespace boxcar
