#pragma once

#include "platform/services/RatingPrompt.hpp"
#include "platform/services/ServiceFile.hpp"
#include "platform/services/ServiceViews.hpp"

namespace boxcar {

/// The desktop's rating prompt: a panel, and a rating page that opens in the browser. Unsupported without a link.
/// A version counts as rated once its page has opened. "Never" holds for good, "later" for at least a day.
class BrowserRatingPrompt final : public RatingPrompt {
public:
    BrowserRatingPrompt(std::string link, ServiceFile file, Ptr<RatingView> view)
        : _link(std::move(link)), _file(std::move(file)), _view(std::move(view)) {}

    bool isSupported() const override { return !_link.empty(); }
    /// The link names the page, so the store id is not needed.
    void createPrompt(std::string_view storeId, const RatingTexts& texts, RatingConditions conditions) override;
    void setAutoPrompt(bool opensByItself) override { _opensByItself = opensByItself; }

    bool didRateCurrentVersion() const override;
    bool areRatingConditionsMet() const override;
    void showRatingPrompt(const RatingTexts& texts) override;
    void goToRatingsNow() override;

    void onLaunch() override;
    void incrementEventCount() override;
    void resetConditions() override;

private:
    void count(const std::string& counter);
    void onChosen(RatingChoice choice);
    bool openRatingPage();

    std::string _link;
    ServiceFile _file;
    Ptr<RatingView> _view;
    RatingTexts _texts;
    RatingConditions _conditions;
    bool _opensByItself = true;
};

} // namespace boxcar
