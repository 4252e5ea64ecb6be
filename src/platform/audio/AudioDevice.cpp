#include "platform/audio/AudioDevice.hpp"

#include <SDL_mixer.h>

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

} // namespace

AudioDevice::AudioDevice(Source source)
    : _source(std::move(source)),
      _isOpen(Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_F32SYS, STEREO, BUFFER_FRAMES, nullptr, NO_FORMAT_CHANGES) == 0) {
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
