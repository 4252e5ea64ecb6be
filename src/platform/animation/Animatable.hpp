#pragma once

#include "base/Object.hpp"

#include <limits>

namespace boxcar {

/// For `Animatable::timeToChange`: nothing is due.
inline constexpr double NEVER = std::numeric_limits<double>::infinity();

/// Something that a clock (`Juggler`) advances.
class Animatable : public Object {
public:
    virtual void advanceTime(double seconds) = 0;

    /// A clock drops what has finished.
    virtual bool isFinished() const { return false; }
    virtual bool animates(const Object* /*target*/) const { return false; }
    /// Seconds of its clock until advancing could change anything, at the soonest: 0 where any turn may, infinity
    /// where nothing will until something else starts it again. A loop with nothing due sooner may sleep that long.
    virtual double timeToChange() const { return 0; }

    /// A clock passes over what is paused.
    bool isPaused() const { return _isPaused; }
    void setPaused(bool isPaused) { _isPaused = isPaused; }

private:
    bool _isPaused = false;
};

} // namespace boxcar
