/*
 * Opens the stored link for a page, and answers sharing, signing in and profile requests with a
 * failure event posted to the runtime.
 */
#include "platform/services/BrowserSocialService.hpp"

#include "platform/runtime/Runtime.hpp"

namespace boxcar {

namespace {

// Posting gives a caller time to listen on the returned dialog. `eventType` is captured as a view,
// so its text must outlive the call, as the constants do.
void failLater(const Ptr<EventDispatcher>& source, std::string_view eventType) {
    Runtime::instance().post(Owner::none(),
                             [=] { source->dispatchEventWith(eventType, "not available on the desktop"); });
}

} // namespace

Ptr<EventDispatcher> BrowserSocialService::showShareDialog(const FacebookShareParamVO&) {
    auto dialog = create<EventDispatcher>();
    failLater(dialog, DIALOG_FAILED);
    return dialog;
}

void BrowserSocialService::presentPage(std::string_view) {
    Runtime::instance().openLink(_pageLink);
}

void BrowserSocialService::signIn(std::string_view) {
    failLater(share(this), SIGN_IN_FAILED);
}

void BrowserSocialService::requestProfile() {
    failLater(share(this), REQUEST_FAILED);
}

} // namespace boxcar
