#pragma once

#include "base/EventDispatcher.hpp"

#include <map>
#include <optional>

namespace boxcar {

/// A post to share: the parameter of the service action `FACEBOOK_SHARE`.
struct FacebookShareParamVO {
    /// The headline.
    std::string name;
    std::string caption;
    std::string description;
    std::string linkUrl;
    std::string imageUrl;
    std::map<std::string, std::string> extraParams;
};

struct SocialProfile {
    std::string name;
};

/// What the network says to a request.
struct SocialAnswer {
    std::string graphPath;
    std::optional<std::vector<SocialProfile>> profiles;
    std::string json;
};

/// A social network. Answers come in a later turn.
class SocialService : public EventDispatcher {
public:
    static constexpr std::string_view SIGNED_IN = "signedIn";
    /// Data: the error message.
    static constexpr std::string_view SIGN_IN_FAILED = "signInFailed";
    /// Data: a `SocialAnswer`.
    static constexpr std::string_view REQUEST_ANSWERED = "requestAnswered";
    /// Data: the error message.
    static constexpr std::string_view REQUEST_FAILED = "requestFailed";

    // The events of one share dialog.
    static constexpr std::string_view DIALOG_FINISHED = "dialogFinished";
    static constexpr std::string_view DIALOG_CANCELED = "dialogCanceled";
    static constexpr std::string_view DIALOG_FAILED = "dialogFailed";

    virtual bool isSupported() const = 0;
    /// Everything below needs a client.
    virtual void createClient() = 0;

    virtual bool isShareDialogAvailable() const = 0;
    /// The result arrives on the object that is returned.
    virtual Ptr<EventDispatcher> showShareDialog(const FacebookShareParamVO& post) = 0;
    virtual void presentPage(std::string_view pageId) = 0;

    virtual void signIn(std::string_view permission) = 0;
    virtual bool isSignedIn() const = 0;
    /// Milliseconds since the epoch; 0 while signed out.
    virtual double accessExpiry() const = 0;
    virtual void requestProfile() = 0;
};

} // namespace boxcar
