/*
 * Plays tweens in a row by moving one playhead over them; the steps are not put on a clock
 * themselves. advanceTime adds up the elapsed time and folds it into a position within one run,
 * and movePlayhead then seeks each step touched on the way there.
 */
#include "platform/animation/Timeline.hpp"

#include <algorithm>
#include <cmath>

namespace boxcar {

Timeline::Timeline(Owner owner, Playback playback, std::function<void()> onComplete)
    : _owner(std::move(owner)), _playback(playback), _onComplete(std::move(onComplete)) {}

void Timeline::append(DisplayObject& target, double seconds, TweenVars vars) {
    vars.ease = vars.ease.value_or(Ease::QUAD_OUT);
    // A step is only sought, never advanced, so its vars.onComplete and vars.frameInterval have no
    // effect.
    _steps.push_back(Tween::of(_owner, target, seconds, std::move(vars)));
}

double Timeline::duration() const {
    double total = 0;
    for (const auto& step : _steps)
        total += step->totalTime();
    return total;
}

bool Timeline::animates(const Object* target) const {
    return std::ranges::any_of(_steps, [&](const auto& step) { return step->animates(target); });
}

void Timeline::advanceTime(double seconds) {
    const double run = duration();
    const double cycle = _playback == Playback::ONCE ? run : 2 * run;
    const bool wasOutbound = _elapsed < run;
    _elapsed += seconds;

    // However long the tick, every step is reached before the way back begins.
    if (wasOutbound && _elapsed >= run)
        movePlayhead(run);
    // A cycle of 0 would make fmod give NaN; left alone, such a timeline ends on this tick.
    if (_playback == Playback::THERE_AND_BACK_FOR_EVER && cycle > 0)
        _elapsed = std::fmod(_elapsed, cycle);
    // Folds the way back: with a run of 2 and 3 elapsed, the playhead stands at 1.
    movePlayhead(run - std::abs(run - std::min(_elapsed, cycle)));

    if (_elapsed < cycle)
        return;
    _isFinished = true;
    const auto keptAlive = _owner.retain();
    if (const auto onComplete = std::exchange(_onComplete, {}))
        onComplete();
}

void Timeline::movePlayhead(double time) {
    // Both names are references, one of them to _playhead, so that must not change until the loops
    // are done.
    const auto [from, to] = std::minmax(_playhead, time);
    std::vector<std::pair<Tween*, double>> passed;
    double start = 0;
    for (const auto& step : _steps) {
        if (start <= to && start + step->totalTime() >= from)
            passed.emplace_back(step.get(), time - start);
        start += step->totalTime();
    }
    // The step nearest the new position goes last, so its values win where steps move the same
    // property.
    if (time < _playhead)
        std::ranges::reverse(passed);
    for (const auto& [step, stepTime] : passed)
        step->seek(stepTime);
    _playhead = time;
}

} // namespace boxcar
