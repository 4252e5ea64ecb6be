/*
 * Reads a sound file whole, checks that it can be decoded and starts plays of it through the
 * mixer. The outcome of a load is posted to a later turn, and closing cancels a report still
 * waiting. Each play shares ownership of the file's data, so closing here does not pull it from
 * under a running play.
 */
#include "platform/audio/Sound.hpp"

#include "platform/audio/Mixer.hpp"
#include "platform/audio/Playhead.hpp"
#include "platform/runtime/Files.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar {

namespace {

Ptr<const SoundData> readSound(std::string_view url) {
    LoadedFile file = readAppFile(url);
    if (!file.bytes)
        throw std::runtime_error(file.error);
    // A passing reader checks the file and counts its frames. It must be done before the bytes are
    // moved away.
    const std::int64_t frameCount = VorbisReader(*file.bytes).frameCount();
    auto data = std::make_shared<SoundData>(SoundData{std::move(*file.bytes), frameCount, std::nullopt});
    if (const auto frames = resolveAppUrl(decoded_frames::besideOf(url)))
        data->decoded = DecodedFrames::open(*frames, data->bytes, frameCount);
    return data;
}

} // namespace

void Sound::load(std::string_view url) {
    close();
    try {
        _data = readSound(url);
        Runtime::instance().post(this, [this] { dispatchEventWith(COMPLETE); });
    } catch (const std::runtime_error& error) {
        // The text is built now, as the exception is gone when the posted call runs.
        const std::string text = "Sound " + std::string(url) + ": " + error.what();
        Runtime::instance().post(this, [this, text] { dispatchEventWith(IO_ERROR, text); });
    }
}

void Sound::close() {
    cancelCallbacks();
    _data.reset();
}

double Sound::length() const {
    return _data ? framesToMilliseconds(_data->frameCount) : 0;
}

Ptr<SoundChannel> Sound::play(double startTime, int repeats, double repeatTime) const {
    if (!_data)
        return nullptr;
    return Mixer::instance().start(std::make_shared<Playhead>(_data, frameAt(startTime), repeats, frameAt(repeatTime)));
}

std::int64_t Sound::frameAt(double milliseconds) const {
    // Needs a file, which `play` checks first. Times before the start or past the end land on the
    // nearest end.
    return std::clamp<std::int64_t>(toInt(roundHalfUp(milliseconds * SAMPLE_RATE / 1000)), 0, _data->frameCount);
}

} // namespace boxcar
