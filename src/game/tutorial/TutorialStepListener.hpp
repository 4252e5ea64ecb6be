#pragma once

#include "platform/mvc/Mediator.hpp"

namespace boxcar {

/// Moves one chapter on: it starts it on its starter, and ends the current step on that step's result.
/// Anything that arrives out of turn is ignored.
class TutorialStepListener final : public Mediator {
public:
    static constexpr std::string_view NAME = "TutorialStepListener";

    /// `resultNames` are those of the chapter's steps, each once.
    TutorialStepListener(std::string_view starter, std::vector<std::string_view> resultNames);

    std::vector<std::string_view> listNotificationInterests() const override { return _interests; }
    void handleNotification(const Notification& notification) override;

private:
    std::string _starter;
    std::vector<std::string_view> _interests;
};

} // namespace boxcar
