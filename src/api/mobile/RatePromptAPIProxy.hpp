#pragma once

#include "api/ui/IAPIProxy.hpp"
#include "platform/mvc/Proxy.hpp"

namespace boxcar {

class RatingPrompt;

/// Decides whether a request to ask for a rating shows the store's prompt. The user's "later" and "never" hold here
/// for the run; what lasts longer is the prompt's own memory.
class RatePromptAPIProxy final : public Proxy, public IAPIProxy {
public:
    static constexpr std::string_view NAME = "RatePromptAPIProxy";
    /// As the parameter of `OPEN_RATE_PROMPT_POPUP`: go to the store's page without asking.
    static constexpr std::string_view FORCE_OPEN = "forceOpen";

    explicit RatePromptAPIProxy(Ptr<RatingPrompt> prompt) : Proxy(NAME), _prompt(std::move(prompt)) {}

    void start() override;
    void reportAction(std::string_view actionName, const Payload& param) override;
    std::vector<std::string_view> interestedActionList() const override;
    std::string_view qualifiedClassName() const override { return "api.mobile::RatePromptAPIProxy"; }

    bool isRateAvailable() const { return _isRateAvailable; }
    void resetRatePrompt();
    void incrementEventCounter();

private:
    void openByTheRules();
    void onRateChosen();
    void onLaterChosen();

    Ptr<RatingPrompt> _prompt;
    bool _isRateAvailable = false;
    bool _isCanceled = false;
    /// After "later", the request that brings this to 0 may ask again.
    int _askAgainCounter = 0;
};

} // namespace boxcar
