#pragma once

#include "game/db/SaveFailure.hpp"
#include "platform/mvc/Mediator.hpp"

#include <optional>

namespace boxcar {

/// Tells the player of saves that failed during play: what was not saved, why, and that the game tries again. The
/// notice waits its turn in the popup queue, and is owed across changes of screen until the player has closed it. A
/// failure that would lose no more than the one last told is not told again until a save has held.
class SaveFailureMed final : public Mediator {
public:
    static constexpr std::string_view NAME = "SaveFailureMed";

    SaveFailureMed();

private:
    void handleFailure(const SaveFailure& failure);
    void handleHeld(unsigned parts);
    void queue();
    void show();
    void handleTold();
    void handleInterrupted();

    /// What the notice is to say; none when nothing is owed.
    std::optional<SaveFailure> _owed;
    /// What the notice on show says.
    std::optional<SaveFailure> _shown;
    /// What the player last read, since the saves last held.
    std::optional<SaveFailure> _told;
    enum class State { IDLE, QUEUED, SHOWN } _state = State::IDLE;
};

} // namespace boxcar
