#include "platform/audio/Mixer.hpp"

#include "base/AppScope.hpp"
#include "platform/audio/Playhead.hpp"
#include "platform/audio/SoundChannel.hpp"
#include "platform/runtime/Runtime.hpp"

#include <cstring>

namespace boxcar {

Mixer& Mixer::instance() {
    return appScoped<Mixer>();
}

Mixer::Mixer() {
    Runtime& runtime = Runtime::instance();
    runtime.addEventListener(Runtime::TURN, this, [this](Event& event) { onTurn(event.data.as<double>()); });
    if (!runtime.isHeadless())
        _device.emplace([this](std::span<AudioFrame> output) { mix(output); });
}

Ptr<SoundChannel> Mixer::start(Ptr<Playhead> playhead) {
    if (playingCount() >= MAX_CHANNELS)
        return nullptr;
    const auto channel = _channels.emplace_back(create<SoundChannel>(std::move(playhead)));
    channel->_startedAt = Runtime::instance().uptime();
    return channel;
}

std::size_t Mixer::playingCount() const {
    return std::ranges::count_if(_channels, &SoundChannel::isPlaying);
}

void Mixer::onTurn(double seconds) {
    publishPlayheads();
    // A sound's end, and that of each pass of one that repeats, is reported in the turn after it, which a sleeping
    // loop must not put off.
    for (const auto& channel : _channels)
        if (channel->isPlaying())
            Runtime::instance().expectChangeIn(static_cast<double>(channel->_playhead->framesLeftInPass()) /
                                               SAMPLE_RATE);
    if (!hasDevice())
        advanceWithoutDevice(seconds);
    for (const auto channels = _channels; const auto& channel : channels)
        channel->reportCompletedPasses();
}

void Mixer::publishPlayheads() {
    // A stopped channel stays until it has faded out.
    std::erase_if(_channels,
                  [](const auto& channel) { return !channel->isPlaying() && channel->_playhead->isFinished(); });

    const std::scoped_lock lock(_playheadsMutex);
    _playheads.clear();
    for (const auto& channel : _channels)
        _playheads.push_back(channel->_playhead);
}

void Mixer::advanceWithoutDevice(double seconds) {
    _framesOwed += seconds * SAMPLE_RATE;
    const int frameCount = toInt(roundHalfUp(_framesOwed));
    _framesOwed -= frameCount;

    // The turn's frames are those of the time that has just passed. A sound asked for while the turn ran, and so at
    // its end, begins with the next turn; one asked for between turns, with this one.
    const double turnStart = Runtime::instance().uptime() - seconds;
    const auto framesBefore = [&](const SoundChannel& channel) {
        const double late = (channel._startedAt - turnStart) * SAMPLE_RATE;
        return std::clamp(toInt(roundHalfUp(late)), 0, frameCount);
    };
    if (_listener) {
        std::vector<AudioFrame> output(frameCount);
        for (const auto& channel : _channels)
            channel->_playhead->mixInto(std::span(output).subspan(framesBefore(*channel)));
        _limiter.process(output);
        _listener(output);
    } else {
        for (const auto& channel : _channels)
            channel->_playhead->skip(frameCount - framesBefore(*channel));
    }
}

void Mixer::mix(std::span<AudioFrame> output) {
    // Cleared whole, where filling it frame by frame takes eight bytes at a time.
    std::memset(static_cast<void*>(output.data()), 0, output.size_bytes());
    const std::scoped_lock lock(_playheadsMutex);
    for (const auto& playhead : _playheads)
        playhead->mixInto(output);
    _limiter.process(output);
}

} // namespace boxcar
