#pragma once

#include "api/ui/IAPIProxy.hpp"
#include "platform/services/SocialService.hpp"

namespace boxcar {

/// Takes the social network's actions: its page, its share dialog and its sign-in. Mail and wall posts are taken
/// and ignored.
class ShareAPIProxy final : public Object, public IAPIProxy {
public:
    using NameReceiver = std::function<void(const std::string& profileName)>;

    /// `storeName` learns the user's name before the bus does.
    ShareAPIProxy(Ptr<SocialService> service, NameReceiver storeName)
        : _service(std::move(service)), _storeName(std::move(storeName)) {}

    void start() override;
    void reportAction(std::string_view actionName, const Payload& param) override;
    std::vector<std::string_view> interestedActionList() const override;
    std::string_view qualifiedClassName() const override { return "api.mobile::ShareAPIProxy"; }

    bool isFacebookShareDialogAvailable() const { return _available && _service->isShareDialogAvailable(); }
    /// Whether the dialog was available at the start.
    bool facebookShareAvailable() const { return _facebookShareAvailable; }
    /// Only a finished dialog is answered.
    void showFacebookShareDialog(const FacebookShareParamVO& param);

private:
    void signIn();
    void onSignedIn(const Payload& result);
    void onRequestAnswered(const SocialAnswer& answer);
    void failToConnect(const Payload& reason, std::string_view message);

    Ptr<SocialService> _service;
    NameReceiver _storeName;
    bool _available = false;
    bool _facebookShareAvailable = false;
};

} // namespace boxcar
