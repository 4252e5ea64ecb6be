#pragma once

#include "base/EventDispatcher.hpp"

namespace boxcar {

struct RatingTexts {
    std::string title;
    std::string message;
    std::string rateLabel;
    std::string laterLabel;
    std::string neverLabel;
};

/// The prompt's own conditions for asking. By default it asks at the first chance.
struct RatingConditions {
    int daysUntilPrompt = 0;
    int launchesUntilPrompt = 0;
    int eventsUntilPrompt = 0;
    /// After "later".
    int daysUntilReminder = 0;
};

/// A store's dialog that asks for a rating, with a memory of its own that outlasts the run.
class RatingPrompt : public EventDispatcher {
public:
    // The outcomes of the dialog.
    static constexpr std::string_view RATE_CHOSEN = "rateChosen";
    static constexpr std::string_view LATER_CHOSEN = "laterChosen";
    static constexpr std::string_view NEVER_CHOSEN = "neverChosen";
    /// The store could not be reached.
    static constexpr std::string_view NETWORK_UNAVAILABLE = "networkUnavailable";

    virtual bool isSupported() const = 0;
    /// Everything below needs this first.
    virtual void createPrompt(std::string_view storeId, const RatingTexts& texts, RatingConditions conditions) = 0;
    /// Whether the dialog opens by itself once the conditions are met.
    virtual void setAutoPrompt(bool opensByItself) = 0;

    virtual bool didRateCurrentVersion() const = 0;
    virtual bool areRatingConditionsMet() const = 0;
    virtual void showRatingPrompt(const RatingTexts& texts) = 0;
    /// Opens the store's rating page without asking.
    virtual void goToRatingsNow() = 0;

    virtual void onLaunch() = 0;
    virtual void incrementEventCount() = 0;
    virtual void resetConditions() = 0;
};

} // namespace boxcar
