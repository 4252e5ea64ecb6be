/*
 * Turns bus actions into calls on the rating prompt, and the user's choices into state or answers.
 * `start` prepares the prompt and its listeners. After that `reportAction` shows the prompt
 * outright, goes to the store's page, or lets `openByTheRules` weigh the counter, the cancel flag
 * and the prompt's own conditions. The listeners set the counter and the flag that those rules
 * read at the next request.
 */
#include "api/mobile/RatePromptAPIProxy.hpp"

#include "api/main/APIManager.hpp"
#include "lang/LanguageManager.hpp"
#include "log/Logger.hpp"
#include "platform/services/Deployment.hpp"
#include "platform/services/RatingPrompt.hpp"

namespace boxcar {

using namespace APIActionList;

namespace {

constexpr int REQUESTS_UNTIL_ASKING_AGAIN = 5;

// Translates on each call, so a prompt shown later gets the texts of that moment, not those of
// `start`.
RatingTexts currentTexts() {
    return {translate("ratingHeader"), translate("ratingText"), translate("ratingBtnRate"), translate("ratingBtnLater"),
            translate("ratingBntNever")};
}

} // namespace

std::vector<std::string_view> RatePromptAPIProxy::interestedActionList() const {
    return {RATE_PROMPT_ON_LAUNCH, RATE_PROMPT_RATE_SELECTED, OPEN_RATE_PROMPT_POPUP, RATE_PROMPT_CANCEL_SELECTED};
}

void RatePromptAPIProxy::start() {
    if (!_prompt->isSupported()) {
        Logger::log(Logger::CHECKPOINT_LOG, this, "The rating prompt is not supported on this platform.", "start");
        return;
    }
    _prompt->createPrompt(Deployment::instance().setting("storeId"), currentTexts(), {});
    _prompt->setAutoPrompt(false);
    _isRateAvailable = !_prompt->didRateCurrentVersion();

    _prompt->addEventListener(RatingPrompt::RATE_CHOSEN, this, [this] { onRateChosen(); });
    _prompt->addEventListener(RatingPrompt::LATER_CHOSEN, this, [this] { onLaterChosen(); });
    _prompt->addEventListener(RatingPrompt::NEVER_CHOSEN, this, [this] { _isCanceled = true; });
    APIManager::instance().apiReady(this, true);
}

void RatePromptAPIProxy::reportAction(std::string_view actionName, const Payload& param) {
    if (!_prompt->isSupported())
        return;
    // Names are compared whole, since the bus also hands over an action whose name is only a part
    // of a listed one.
    if (actionName == RATE_PROMPT_ON_LAUNCH) {
        _prompt->onLaunch();
    } else if (actionName == RATE_PROMPT_RATE_SELECTED) {
        _prompt->showRatingPrompt(currentTexts());
    } else if (actionName == OPEN_RATE_PROMPT_POPUP) {
        if (param.toText() == FORCE_OPEN)
            _prompt->goToRatingsNow();
        else
            openByTheRules();
    } else if (actionName == RATE_PROMPT_CANCEL_SELECTED) {
        _isCanceled = true;
        APIManager::instance().completeAPIAction(RATE_PROMPT_CANCEL_SELECTED, "", this, "User canceled rating");
    }
}

void RatePromptAPIProxy::openByTheRules() {
    // The count falls even when another condition refuses. "Later" sets it to 5: four requests
    // bring it down to 1 and show nothing, the fifth brings it to 0 and may ask. It then stays at
    // 0 until the next "later".
    if (_askAgainCounter > 0)
        --_askAgainCounter;
    if (_askAgainCounter == 0 && !_isCanceled && _prompt->areRatingConditionsMet() && !_prompt->didRateCurrentVersion())
        _prompt->showRatingPrompt(currentTexts());
}

void RatePromptAPIProxy::onRateChosen() {
    _isRateAvailable = !_prompt->didRateCurrentVersion();
    APIManager::instance().completeAPIAction(RATE_PROMPT_RATE_SELECTED, RatingPrompt::RATE_CHOSEN, this,
                                             "User did rate");
}

void RatePromptAPIProxy::onLaterChosen() {
    _askAgainCounter = REQUESTS_UNTIL_ASKING_AGAIN;
}

// Leaves `_isCanceled` and `_askAgainCounter` as they are, so a "never" from this run still holds
// afterwards.
void RatePromptAPIProxy::resetRatePrompt() {
    if (_prompt->isSupported())
        _prompt->resetConditions();
}

void RatePromptAPIProxy::incrementEventCounter() {
    if (_prompt->isSupported())
        _prompt->incrementEventCount();
}

} // namespace boxcar
