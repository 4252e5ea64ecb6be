#include "platform/audio/AudioDevice.hpp"

#include <SDL.h>
#include <alsa/asoundlib.h>

namespace boxcar {

namespace {

constexpr int STEREO = 2;
/// 43 ms: a card's sound still comes with the card, a busy machine has time to fill the buffer, and the sound's
/// thread wakes half as often as with 21 ms, which at rest was a third of its cost.
constexpr int BUFFER_FRAMES = 2048;
/// SDL converts to whatever the hardware wants.
constexpr int NO_FORMAT_CHANGES = 0;

void fillBuffer(void* source, Uint8* buffer, int byteCount) {
    const std::span frames(reinterpret_cast<AudioFrame*>(buffer), byteCount / sizeof(AudioFrame));
    (*static_cast<AudioDevice::Source*>(source))(frames);
}

void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// The device, or 0 when there is none. Our mixer fills each buffer whole, straight from SDL's thread: nothing clears
/// it before, or mixes into it after.
SDL_AudioDeviceID openOutput(AudioDevice::Source& source) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return 0;
    SDL_AudioSpec wanted{};
    wanted.freq = SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = STEREO;
    wanted.samples = BUFFER_FRAMES;
    wanted.callback = fillBuffer;
    wanted.userdata = &source;
    // Without a sound card, ALSA would fill the log with the details of its search for one.
    snd_lib_error_set_handler(ignoreAlsaMessage);
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, NO_FORMAT_CHANGES);
    snd_lib_error_set_handler(nullptr);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    SDL_PauseAudioDevice(device, 0);
    return device;
}

} // namespace

AudioDevice::AudioDevice(Source source) : _source(std::move(source)), _device(openOutput(_source)) {}

AudioDevice::~AudioDevice() {
    if (!isOpen())
        return;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace boxcar
