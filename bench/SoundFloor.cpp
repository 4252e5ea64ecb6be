// The least that the idle main menu's music can cost on this machine: the sound device opened as the game opens it,
// and the same music played from the frames that the build decoded beside it, as the game plays them, added to each of
// the device's buffers. Nothing else runs: the main thread sleeps until the program is stopped.
//
// sound-floor <file.ogg>

#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/DecodedFrames.hpp"
#include "platform/audio/VorbisReader.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

using boxcar::SAMPLE_RATE;
constexpr int STEREO = 2;
constexpr float UNPACKED_SCALE = 1 / boxcar::PACKED_SCALE;

struct Music {
    std::optional<boxcar::DecodedFrames> decoded;
    std::size_t played = 0;
};

/// From the start again at the end, as the menu's music loops.
void fill(void* source, Uint8* buffer, int byteCount) {
    auto& music = *static_cast<Music*>(source);
    const auto frames = music.decoded->frames();
    auto* const out = reinterpret_cast<float*>(buffer);
    const std::size_t wanted = byteCount / (STEREO * sizeof(float));
    for (std::size_t done = 0; done < wanted;) {
        if (music.played == frames.size())
            music.played = 0;
        const std::size_t count = std::min(wanted - done, frames.size() - music.played);
        for (std::size_t frame = 0; frame < count; ++frame) {
            out[STEREO * (done + frame)] += frames[music.played + frame][0] * UNPACKED_SCALE;
            out[STEREO * (done + frame) + 1] += frames[music.played + frame][1] * UNPACKED_SCALE;
        }
        done += count;
        music.played += count;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    static Music music;
    std::ifstream input(argv[1], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(input), {}};
    try {
        music.decoded = boxcar::DecodedFrames::open(boxcar::decoded_frames::besideOf(argv[1]), bytes,
                                                    boxcar::VorbisReader(bytes).frameCount());
    } catch (const std::runtime_error&) {
    }
    if (!music.decoded)
        return 1;
    // Stopped as any program is, by its signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_F32SYS, STEREO, boxcar::AudioDevice::BUFFER_FRAMES, nullptr, 0) != 0)
        return 1;
    Mix_HookMusic(fill, &music);
    std::fputs("playing\n", stderr);
    std::fflush(stderr);
    for (;;)
        pause();
}
