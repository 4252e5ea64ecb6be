#pragma once

#include "base/Object.hpp"

namespace boxcar {

/// Something that a clock (`Juggler`) advances.
class Animatable : public Object {
public:
    virtual void advanceTime(double seconds) = 0;

    /// A clock drops what has finished.
    virtual bool isFinished() const { return false; }
    virtual bool animates(const Object* /*target*/) const { return false; }

    /// A clock passes over what is paused.
    bool isPaused() const { return _isPaused; }
    void setPaused(bool isPaused) { _isPaused = isPaused; }

private:
    bool _isPaused = false;
};

} // namespace boxcar
