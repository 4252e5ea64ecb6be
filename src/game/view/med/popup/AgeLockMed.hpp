#pragma once

#include "game/view/med/popup/AbstractPopupMed.hpp"

#include <optional>

namespace boxcar {

class AgeLock;
class DelayedCall;

/// The age gate: only a high enough age closes it. Too many low ones lock it for a time that outlasts a restart.
class AgeLockMed final : public AbstractPopupMed {
public:
    static constexpr std::string_view NAME = "AgeLockMed";
    static constexpr int ALLOWED_AGE = 18;
    static constexpr int MAX_ATTEMPTS = 2;
    static constexpr int TIMEOUT_SECONDS = 14400;

    AgeLockMed();

    /// Opens the gate, unless it is open.
    void init();
    void dispose() override;

    /// "03:59:59"; the hours are not limited to a day.
    static std::string convertTimeToString(double seconds);

private:
    AgeLock& view() const;
    void processAgeInput(int age);
    void userNotAllowed();
    void startTimer();
    void stopTimer();
    void timerTick();
    void resetAgeLockAttempts();
    void saveTimeOut() const;

    Ptr<DelayedCall> _timer;
    /// Counted down by the timer. Unset until there has been a countdown in this run.
    std::optional<double> _remainingSeconds;
};

} // namespace boxcar
