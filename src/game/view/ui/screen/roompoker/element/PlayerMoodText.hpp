#pragma once

#include "game/pokergame/ai/PokerPlayerStates.hpp"
#include "platform/display/Sprite.hpp"
#include "records/Chips.hpp"

namespace boxcar {

/// A mood in a word or two. It pops up about its position, stands, shrinks away and disposes itself.
/// A mood that has no words draws nothing and never ends.
class PlayerMoodText final : public Sprite {
public:
    static constexpr std::string_view ANIMATION_COMPLETE = "animationCompleteEvent";
    /// The milliseconds until it starts to shrink.
    static constexpr int ANIMATION_DURATION = 1500;

    /// `language` names the current language in the warning about a missing text.
    explicit PlayerMoodText(PokerPlayerStates state, int seatId = NO_SEAT, std::string language = {})
        : _state(state), _seat(seatId), _language(std::move(language)) {}

    PokerPlayerStates getState() const { return _state; }
    int seatId() const { return _seat; }

protected:
    void onCreate() override;

private:
    struct Caption;

    void addLine(const Caption& caption, const std::string& line, double y);
    void animate();

    PokerPlayerStates _state;
    int _seat;
    std::string _language;
};

} // namespace boxcar
