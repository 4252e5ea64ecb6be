/*
 * Counts launches and events in a service file and asks for a rating once enough of them, and
 * enough days, have passed. `createPrompt` comes first, as it loads the file and sets the
 * conditions that `count` checks after each step. The player's answer returns through `onChosen`,
 * which stores it so that later checks respect it. A stored 0 means unset throughout.
 */
#include "platform/services/BrowserRatingPrompt.hpp"

#include "platform/runtime/Runtime.hpp"

namespace boxcar {

namespace {

constexpr double DAY_MS = 24 * 60 * 60 * 1000;

constexpr auto COUNTED_SINCE = "countedSince";
constexpr auto LAUNCHES = "launches";
constexpr auto EVENTS = "events";
constexpr auto REMIND_AT = "remindAt";
constexpr auto NEVER = "never";

// The version is part of the key, so a new version starts out unrated.
std::string ratedKey() {
    return "rated " + Runtime::instance().descriptor().versionNumber;
}

double now() {
    return Runtime::instance().now();
}

} // namespace

void BrowserRatingPrompt::createPrompt(std::string_view, const RatingTexts& texts, RatingConditions conditions) {
    _texts = texts;
    _conditions = conditions;
    _file.load();
    // Only the first run starts the clock; later ones keep the stored time.
    if (_file.get(COUNTED_SINCE) == 0)
        _file.store({{COUNTED_SINCE, now()}});
}

bool BrowserRatingPrompt::didRateCurrentVersion() const {
    return _file.get(ratedKey()) != 0;
}

bool BrowserRatingPrompt::areRatingConditionsMet() const {
    // Times are in milliseconds: 3 days are 259,200,000. An unset reminder is 0 and so already
    // past.
    return _file.get(NEVER) == 0 && now() >= _file.get(REMIND_AT) &&
           now() >= _file.get(COUNTED_SINCE) + _conditions.daysUntilPrompt * DAY_MS &&
           _file.get(LAUNCHES) >= _conditions.launchesUntilPrompt && _file.get(EVENTS) >= _conditions.eventsUntilPrompt;
}

void BrowserRatingPrompt::showRatingPrompt(const RatingTexts& texts) {
    // The answer may come after the prompt is gone; the weak pointer then lets it drop.
    _view->askForRating(texts, [prompt = std::weak_ptr(share(this))](RatingChoice choice) {
        if (const auto alive = prompt.lock())
            alive->onChosen(choice);
    });
}

void BrowserRatingPrompt::onChosen(RatingChoice choice) {
    switch (choice) {
    case RatingChoice::RATE:
        // If the page does not open, `openRatingPage` has already dispatched NETWORK_UNAVAILABLE,
        // and RATE_CHOSEN stays out.
        if (openRatingPage())
            dispatchEventWith(RATE_CHOSEN);
        break;
    case RatingChoice::LATER:
        // A setting of 0 days still waits 86,400,000 ms, or the very next count could ask again.
        _file.store({{REMIND_AT, now() + std::max(_conditions.daysUntilReminder, 1) * DAY_MS}});
        dispatchEventWith(LATER_CHOSEN);
        break;
    case RatingChoice::NEVER:
        _file.store({{NEVER, 1}});
        dispatchEventWith(NEVER_CHOSEN);
        break;
    }
}

void BrowserRatingPrompt::goToRatingsNow() {
    openRatingPage();
}

bool BrowserRatingPrompt::openRatingPage() {
    const bool isOpen = Runtime::instance().openLink(_link);
    if (isOpen)
        _file.store({{ratedKey(), 1}});
    else
        dispatchEventWith(NETWORK_UNAVAILABLE);
    return isOpen;
}

void BrowserRatingPrompt::onLaunch() {
    count(LAUNCHES);
}

void BrowserRatingPrompt::incrementEventCount() {
    count(EVENTS);
}

void BrowserRatingPrompt::count(const std::string& counter) {
    // Stored before the check, so with `launchesUntilPrompt` at 3 the third launch itself can ask.
    // A direct `showRatingPrompt` skips these checks.
    _file.store({{counter, _file.get(counter) + 1}});
    if (_opensByItself && areRatingConditionsMet() && !didRateCurrentVersion())
        showRatingPrompt(_texts);
}

void BrowserRatingPrompt::resetConditions() {
    // The rated keys are left alone, so a version already rated stays rated and does not ask by
    // itself.
    _file.store({{COUNTED_SINCE, now()}, {LAUNCHES, 0}, {EVENTS, 0}, {REMIND_AT, 0}, {NEVER, 0}});
}

} // namespace boxcar
