#include "platform/audio/AudioDevice.hpp"

#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

namespace boxcar {

namespace {

constexpr int STEREO = 2;
/// 21 ms: a card's sound keeps up with the card, and a busy machine still has time to fill the buffer.
constexpr int BUFFER_FRAMES = 1024;
/// SDL converts to whatever the hardware wants.
constexpr int NO_FORMAT_CHANGES = 0;

void fillBuffer(void* source, Uint8* buffer, int byteCount) {
    const std::span frames(reinterpret_cast<AudioFrame*>(buffer), byteCount / sizeof(AudioFrame));
    (*static_cast<AudioDevice::Source*>(source))(frames);
}

void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

bool openOutput() {
    // Without a sound card, ALSA would fill the log with the details of its search for one.
    snd_lib_error_set_handler(ignoreAlsaMessage);
    const int result =
        Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_F32SYS, STEREO, BUFFER_FRAMES, nullptr, NO_FORMAT_CHANGES);
    snd_lib_error_set_handler(nullptr);
    return result == 0;
}

} // namespace

AudioDevice::AudioDevice(Source source) : _source(std::move(source)), _isOpen(openOutput()) {
    // SDL_mixer's own channels need whole files decoded and cannot loop from an offset, so ours come in by its hook.
    if (_isOpen)
        Mix_HookMusic(fillBuffer, &_source);
}

AudioDevice::~AudioDevice() {
    if (!_isOpen)
        return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
}

} // namespace boxcar
