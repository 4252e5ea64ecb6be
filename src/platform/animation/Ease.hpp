#pragma once

namespace boxcar {

/// `EASE_IN`, `EASE_OUT` and `EASE_IN_OUT` are cubic; `BACK_IN` draws back a little before it starts.
enum class Ease { LINEAR, EASE_IN, EASE_OUT, EASE_IN_OUT, QUAD_OUT, BACK_IN };

/// The share of the way that is covered after `ratio` (0..1) of the time.
constexpr double applyEase(Ease ease, double ratio) {
    constexpr double OVERSHOOT = 1.70158;
    const double rest = 1 - ratio;
    switch (ease) {
    case Ease::LINEAR: break;
    case Ease::EASE_IN: return ratio * ratio * ratio;
    case Ease::EASE_OUT: return 1 - rest * rest * rest;
    case Ease::EASE_IN_OUT: return ratio < 0.5 ? 4 * ratio * ratio * ratio : 1 - 4 * rest * rest * rest;
    case Ease::QUAD_OUT: return 1 - rest * rest;
    case Ease::BACK_IN: return ratio * ratio * ((OVERSHOOT + 1) * ratio - OVERSHOOT);
    }
    return ratio;
}

} // namespace boxcar
