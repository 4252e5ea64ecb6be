#pragma once

#include "platform/animation/Animatable.hpp"
#include "platform/animation/Ease.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace boxcar {

class DisplayObject;

/// Where a tween takes a display object, and how: `{.x = 10, .alpha = 0, .delay = 0.2, .onComplete = ...}`.
struct TweenVars {
    std::optional<double> x, y, rotation, width, height, scaleX, scaleY, alpha;
    double delay = 0;
    std::optional<Ease> ease;
    std::function<void()> onComplete;
    /// Where more than 0, the values change only once in so many seconds of the run, together with every other tween
    /// that takes the same interval: a slow motion looks smooth at fewer frames than the screen could show. Between
    /// those steps it asks for no turn (`Runtime::REST_STEP` is the interval that the loop keeps to at rest).
    double frameInterval = 0;
    /// Where true, x and y move from where they start by whole pixels of the window, and land on their end values
    /// exactly: what only slides then looks as it did, moved, which the processor's drawing copies rather than filters
    /// again. Where the parent is turned, so that no move along one of them is whole pixels, they move as without.
    bool wholePixels = false;
};

/// `value` moved to the nearest whole number of window pixels from `start`, along x (or y) of the target's parent, as
/// `TweenVars::wholePixels` moves a tween on its way; left as it is where the parent is turned or nothing has been
/// painted yet.
double inWholePixels(const DisplayObject& target, bool isAcross, double start, double value);

/// Moves numbers of a target to new values. The start values are taken when the delay has run out.
class Tween final : public Animatable {
public:
    /// A tween of any object; give it its numbers with `animate`. Of `vars` it takes the delay, ease and callback.
    Tween(Owner owner, const Object* target, double seconds, TweenVars vars = {});

    /// A tween of the display properties named in `vars`.
    static Ptr<Tween> of(Owner owner, DisplayObject& target, double seconds, TweenVars vars);

    /// `get` and `set` are only called while the target is alive.
    /// `snap`, if given, takes the start and a value on the way and gives the value to set.
    void animate(std::function<double()> get, std::function<void(double)> set, double endValue,
                 std::function<double(double, double)> snap = {});

    /// Stops where it is, without completing.
    void kill() { _isFinished = true; }

    /// Shows the state at `time`, counted from the start of the delay. Completes nothing.
    void seek(double time);
    double totalTime() const { return _delay + _duration; }

    void advanceTime(double seconds) override;
    bool isFinished() const override { return _isFinished || !_owner.isAlive() || !_target.isAlive(); }
    bool animates(const Object* target) const override { return _target.is(target); }
    double timeToChange() const override;

private:
    /// The interval of the run that the uptime lies in.
    double frameNow() const;

    struct Property {
        std::function<double()> get;
        std::function<void(double)> set;
        double end;
        std::function<double(double, double)> snap;
        std::optional<double> start;
    };

    Owner _owner;
    Owner _target;
    double _duration;
    double _delay;
    Ease _ease;
    std::function<void()> _onComplete;
    std::vector<Property> _properties;
    double _time = 0;
    double _frameInterval;
    /// The interval of the run last shown: at first the one it was made in, whose start it shows already, so that its
    /// first change falls on the next step with every other tween's rather than in whatever turn comes first.
    double _frame = -1;
    bool _isFinished = false;
};

} // namespace boxcar
