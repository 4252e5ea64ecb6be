#pragma once

#include "platform/display/Sprite.hpp"

#include <array>

namespace boxcar {

class MovieClip;

/// A looping effect on a hat, about the hat's centre. It fades in when created, and disposes itself when it has
/// faded out; from then on it ignores everything.
class HatEffect : public Sprite {
public:
    virtual void endAnimation();

protected:
    static constexpr double FADE = 0.3;

    void onCreate() override;
    Ptr<MovieClip> addLoop(std::string_view sequence, Point position);
    void fadeIn(double seconds);
    void fadeOut(double seconds, double delay = 0);

    Ptr<Sprite> _holder;
};

/// Two jets of steam from under the brim: lasting, or a single puff.
class SteamyEffect final : public HatEffect {
public:
    explicit SteamyEffect(bool loop = true) : _startsLooping(loop) {}

    /// A lasting steam calls off any fade-out.
    void startAnimation(bool loop = true);
    void endAnimation() override;

protected:
    void onCreate() override;

private:
    void openJets(double opening, double seconds, double delay = 0);

    bool _startsLooping;
    /// Left and right.
    std::array<Ptr<MovieClip>, 2> _jets;
};

/// Flames on a burnt hat.
class OnFireEffect final : public HatEffect {
public:
    void startAnimation();

protected:
    void onCreate() override;
};

} // namespace boxcar
