#include "platform/audio/AudioDevice.hpp"

#include "platform/audio/SoundServerStream.hpp"
#include "platform/runtime/LoadedLibrary.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <cstdlib>
#include <string_view>

namespace boxcar {

namespace {

constexpr int STEREO = 2;
/// SDL converts to whatever the hardware wants.
constexpr int NO_FORMAT_CHANGES = 0;

void fillBuffer(void* source, Uint8* buffer, int byteCount) {
    const std::span frames(reinterpret_cast<AudioFrame*>(buffer), byteCount / sizeof(AudioFrame));
    (*static_cast<AudioDevice::Source*>(source))(frames);
}

void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// The sound library and what is used of it. It brings dozens of libraries of its own, whose loading would hold up
/// the window; the first sound can wait for them.
struct SoundLibrary {
    LoadedLibrary library{"libSDL2_mixer-2.0.so.0"};
    decltype(&Mix_OpenAudioDevice) openAudioDevice =
        library.function<decltype(Mix_OpenAudioDevice)>("Mix_OpenAudioDevice");
    decltype(&Mix_HookMusic) hookMusic = library.function<decltype(Mix_HookMusic)>("Mix_HookMusic");
    decltype(&Mix_CloseAudio) closeAudio = library.function<decltype(Mix_CloseAudio)>("Mix_CloseAudio");
};

/// Null when the library is missing: then there is no sound, as without a sound card.
const SoundLibrary* soundLibrary() {
    static const std::unique_ptr<const SoundLibrary> library = []() -> std::unique_ptr<const SoundLibrary> {
        try {
            return std::make_unique<const SoundLibrary>();
        } catch (const std::runtime_error&) {
            return nullptr;
        }
    }();
    return library.get();
}

bool openOutput() {
    const SoundLibrary* const sound = soundLibrary();
    if (!sound)
        return false;
    // Without a sound card, ALSA would fill the log with the details of its search for one.
    snd_lib_error_set_handler(ignoreAlsaMessage);
    const int result = sound->openAudioDevice(SAMPLE_RATE, AUDIO_F32SYS, STEREO, AudioDevice::BUFFER_FRAMES, nullptr,
                                              NO_FORMAT_CHANGES);
    snd_lib_error_set_handler(nullptr);
    // SDL's sound stays started after a failed open, with a thread that looks for new devices ten times a second for
    // as long as the game runs. The game opens its output once, so the thread would only wake for nothing.
    if (result != 0 && SDL_WasInit(SDL_INIT_AUDIO) != 0)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return result == 0;
}

std::string_view environment(const char* variable) {
    const char* const value = std::getenv(variable);
    return value ? value : "";
}

/// Unless the sound is left to SDL, or SDL is told to use another driver than the sound server's.
bool mayUseServer() {
    const std::string_view driver = environment("SDL_AUDIODRIVER");
    return environment("BOXCAR_SOUND_OUTPUT") != "sdl" && (driver.empty() || driver.starts_with("pulse"));
}

} // namespace

AudioDevice::AudioDevice(Source source) : _source(std::move(source)) {
    // SDL's PulseAudio driver leaves the size of the server's requests to the server, which asks for a quarter of
    // the buffer at a time.
    if (mayUseServer())
        _stream = SoundServerStream::open(_source, BUFFER_FRAMES);
    if (_stream)
        return;
    _isSdlOpen = openOutput();
    // SDL_mixer's own channels need whole files decoded and cannot loop from an offset, so ours come in by its hook.
    if (_isSdlOpen)
        soundLibrary()->hookMusic(fillBuffer, &_source);
}

AudioDevice::~AudioDevice() {
    if (!_isSdlOpen)
        return;
    soundLibrary()->hookMusic(nullptr, nullptr);
    soundLibrary()->closeAudio();
}

bool AudioDevice::isOpen() const {
    return _stream ? _stream->isPlaying() : _isSdlOpen;
}

} // namespace boxcar
