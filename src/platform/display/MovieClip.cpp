/*
 * Turns elapsed time into a frame number and shows that frame's texture. A clock drives the clip
 * through its `Playback`, which forwards the time to `advance` and asks `timeToNextFrame` when the
 * picture will next change. `_frame` runs up to `_lastFrame`, then returns to `_loopStart` or
 * completes the clip.
 */
#include "platform/display/MovieClip.hpp"

#include <numeric>

namespace boxcar {

namespace {

// Must stay above zero: `advance` subtracts a duration in each round of its loop, and would never
// end on a looping clip whose frames take no time.
constexpr double MIN_FRAME_DURATION = 0.001;

} // namespace

class MovieClip::Playback final : public Animatable {
public:
    explicit Playback(MovieClip& clip) : _clip(clip), _owner(&clip) {}

    void advanceTime(double seconds) override {
        // Holds the clip for the length of the call, since a listener to `COMPLETE` may let go of
        // the last other reference to it.
        if (const auto keptAlive = _owner.retain())
            _clip.advance(seconds);
    }
    bool isFinished() const override { return !_owner.isAlive() || _clip._isComplete; }
    double timeToChange() const override { return _owner.isAlive() ? _clip.timeToNextFrame() : NEVER; }

private:
    MovieClip& _clip;
    Owner _owner;
};

// The base is built before `frames` is moved from, so it can still read the first one. An empty
// list hands it null, which throws.
MovieClip::MovieClip(std::vector<Ptr<Texture>> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), _frames(std::move(frames)),
      _durations(_frames.size(), std::max(1 / fps, MIN_FRAME_DURATION)), _playback(create<Playback>(*this)),
      _lastFrame(numFrames() - 1) {}

void MovieClip::setLoop(bool loops) {
    loopFrames(0, numFrames() - 1);
    // Comes after `loopFrames`, which turns looping on. Either way the range is the whole clip
    // again.
    _loops = loops;
}

void MovieClip::loopFrames(int first, int last) {
    _loops = true;
    // The end is clamped first because it bounds the start: with 5 frames, `loopFrames(7, 9)`
    // loops on frame 4 alone.
    _lastFrame = std::clamp(last, 0, numFrames() - 1);
    _loopStart = std::clamp(first, 0, _lastFrame);
}

void MovieClip::setFrameDuration(int frame, double seconds) {
    if (frame >= 0 && frame < numFrames())
        _durations[frame] = std::max(seconds, MIN_FRAME_DURATION);
}

double MovieClip::totalTime() const {
    return std::accumulate(_durations.begin(), _durations.end(), 0.0);
}

double MovieClip::timeToNextFrame() const {
    // A loop of one frame shows nothing new.
    if (_isComplete || (_loops && _loopStart == _lastFrame && _frame == _lastFrame))
        return NEVER;
    return std::max(0.0, _durations[_frame] - _timeInFrame);
}

void MovieClip::advance(double seconds) {
    _timeInFrame += seconds;
    // One long step may pass several frames: at 0.25 seconds each, 0.6 seconds from the start of
    // frame 0 lead to frame 2 with 0.1 left over. Only the frame reached is shown.
    while (!_isComplete && _timeInFrame >= _durations[_frame]) {
        _timeInFrame -= _durations[_frame];
        if (_frame < _lastFrame)
            ++_frame;
        else if (_loops)
            _frame = _loopStart;
        else
            _isComplete = true;
    }
    setTexture(_frames[_frame]);
    if (_isComplete)
        dispatchEventWith(Events::COMPLETE);
}

} // namespace boxcar
