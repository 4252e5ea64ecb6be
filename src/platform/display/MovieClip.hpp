#pragma once

#include "platform/animation/Animatable.hpp"
#include "platform/display/Image.hpp"

namespace boxcar {

/// An image that steps through frames while its `playback()` is on a clock. It loops unless told otherwise; then it
/// dispatches `Events::COMPLETE` once, when the last frame has had its time. Disposal takes it off the clock.
class MovieClip : public Image {
public:
    /// Throws when there are no frames.
    MovieClip(std::vector<Ptr<Texture>> frames, double fps);

    const Ptr<Animatable>& playback() const { return _playback; }

    void setLoop(bool loops);
    /// From frame `last` the clip goes back to `first`, for ever.
    void loopFrames(int first, int last);
    /// Ignored for a frame that the clip does not have.
    void setFrameDuration(int frame, double seconds);

    int numFrames() const { return static_cast<int>(_frames.size()); }
    double totalTime() const;
    int currentFrame() const { return _frame; }

private:
    class Playback;

    void advance(double seconds);
    double timeToNextFrame() const;

    std::vector<Ptr<Texture>> _frames;
    std::vector<double> _durations;
    Ptr<Animatable> _playback;
    int _frame = 0;
    int _loopStart = 0;
    int _lastFrame;
    double _timeInFrame = 0;
    bool _loops = true;
    bool _isComplete = false;
};

} // namespace boxcar
