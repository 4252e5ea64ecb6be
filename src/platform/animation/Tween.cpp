/*
 * Moves numbers of a target from start values, read only when the delay is over, to given end
 * values. Tween::of turns the display properties set in vars into getters and setters and hands
 * them to animate; seek works out the values for a given time and sets them. A clock gets to seek
 * through advanceTime, which also keeps the time and completes the tween, while a Timeline calls
 * seek directly.
 */
#include "platform/animation/Tween.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Runtime.hpp"

#include <algorithm>
#include <cmath>

namespace boxcar {

namespace {

// A share of one interval, not seconds, as it is added after the division.
constexpr double STEP_TOLERANCE = 1e-6;

struct DisplayProperty {
    std::optional<double> TweenVars::*end;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

// Tween::of looks only at the properties listed here; one without a row would be ignored silently.
constexpr DisplayProperty DISPLAY_PROPERTIES[] = {
    {&TweenVars::x, &DisplayObject::x, &DisplayObject::setX},
    {&TweenVars::y, &DisplayObject::y, &DisplayObject::setY},
    {&TweenVars::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
    {&TweenVars::width, &DisplayObject::width, &DisplayObject::setWidth},
    {&TweenVars::height, &DisplayObject::height, &DisplayObject::setHeight},
    {&TweenVars::scaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX},
    {&TweenVars::scaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY},
    {&TweenVars::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
};

} // namespace

double inWholePixels(const DisplayObject& target, bool isAcross, double start, double value) {
    const Stage* const stage = target.stage();
    if (!stage)
        return value;
    const Matrix parent = target.parent() ? target.parent()->stageTransform() : Matrix{};
    // A unit along x goes to (a, b) on the stage, one along y to (c, d).
    const double slant = isAcross ? parent.b : parent.c;
    const double pixels = isAcross ? parent.a * stage->pixelsPerUnit().x : parent.d * stage->pixelsPerUnit().y;
    if (slant != 0 || pixels == 0 || !std::isfinite(pixels))
        return value;
    // With 2 pixels to a unit, a start of 0.3 and a value of 1, the way is 1.4 pixels, which
    // rounds to 1 and gives 0.8.
    return start + std::round((value - start) * pixels) / pixels;
}

Tween::Tween(Owner owner, const Object* target, double seconds, TweenVars vars)
    : _owner(std::move(owner)), _target(target), _duration(seconds), _delay(vars.delay),
      _ease(vars.ease.value_or(Ease::LINEAR)), _onComplete(std::move(vars.onComplete)),
      _frameInterval(vars.frameInterval) {
    if (_frameInterval > 0)
        _frame = frameNow();
}

Ptr<Tween> Tween::of(Owner owner, DisplayObject& target, double seconds, TweenVars vars) {
    // Passed as a copy, not moved, because the loop below still reads vars.
    auto tween = create<Tween>(std::move(owner), &target, seconds, vars);
    for (const auto& property : DISPLAY_PROPERTIES)
        if (const auto& end = vars.*property.end) {
            std::function<double(double, double)> snap;
            if (vars.wholePixels && (property.end == &TweenVars::x || property.end == &TweenVars::y))
                snap = [&target, isAcross = property.end == &TweenVars::x](double start, double value) {
                    return inWholePixels(target, isAcross, start, value);
                };
            // These functions outlive this call. The property they refer to must therefore stay a
            // reference into the constant table, not a copy local to the loop; the target is
            // covered by the check in seek.
            tween->animate([&] { return (target.*property.get)(); },
                           [&](double value) { (target.*property.set)(value); }, *end, std::move(snap));
        }
    return tween;
}

void Tween::animate(std::function<double()> get, std::function<void(double)> set, double endValue,
                    std::function<double(double, double)> snap) {
    _properties.push_back({std::move(get), std::move(set), endValue, std::move(snap)});
}

void Tween::seek(double time) {
    if (isFinished())
        return;
    const auto keptAlive = _target.retain();
    const bool hasEnded = time >= totalTime();
    // With a delay of 0.2 and a duration of 1, a time of 0.7 is half the way. Past the end the
    // ratio exceeds 1, or is infinite for a duration of 0, but then hasEnded makes the setter take
    // the end value instead.
    const double progress = time <= _delay ? 0 : applyEase(_ease, (time - _delay) / _duration);
    for (auto& property : _properties) {
        // Read once and kept, so seeking backwards returns to the same start. Until then the
        // property is left untouched.
        if (!property.start && time >= _delay)
            property.start = property.get();
        if (!property.start)
            continue;
        const double value = *property.start + (property.end - *property.start) * progress;
        property.set(hasEnded ? property.end : property.snap ? property.snap(*property.start, value) : value);
    }
}

double Tween::timeToChange() const {
    if (isFinished())
        return NEVER;
    // The time left to the next step: with an interval of 0.5, step 4 shown and an uptime of 2.2,
    // that is 0.3.
    if (_frameInterval > 0)
        return (_frame + 1) * _frameInterval - Runtime::instance().uptime();
    return std::max(0.0, _delay - _time);
}

double Tween::frameNow() const {
    // A loop that waits for the next interval wakes on its sum of seconds, which rounding may leave just short.
    return std::floor(Runtime::instance().uptime() / _frameInterval + STEP_TOLERANCE);
}

void Tween::advanceTime(double seconds) {
    // Counted on skipped turns too, so the next step shows all the time that has passed.
    _time += seconds;
    if (_frameInterval > 0) {
        // Counted on the run's clock, so that all such tweens change in the same frames, their last one too.
        if (const double frame = frameNow(); frame == std::exchange(_frame, frame))
            return;
    }
    seek(_time);
    // seek applies the same test of time, so the end values are set before onComplete runs. Its
    // setters may also have ended the tween or its owner, hence the second look at isFinished.
    if (_time < totalTime() || isFinished())
        return;
    _isFinished = true;
    // Holds both while the callback runs, even if it lets go of them.
    const auto keptAlive = std::pair(_owner.retain(), _target.retain());
    if (const auto onComplete = std::exchange(_onComplete, {}))
        onComplete();
}

} // namespace boxcar
