// The least that the idle main menu's music can cost on this machine: the sound device opened as the game opens it,
// and the same file decoded from memory, as many frames at a time as the game decodes once a play goes on, and added
// to each of the device's buffers. Nothing else runs: the main thread sleeps until the program is stopped.
//
// sound-floor <file.ogg>

#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/MemoryInput.hpp"
#include "platform/audio/VorbisReader.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using boxcar::SAMPLE_RATE;
constexpr int STEREO = 2;
constexpr long AHEAD_FRAMES = boxcar::VorbisReader::MOST_AHEAD_FRAMES;

struct Music {
    std::string bytes;
    boxcar::MemoryInput input;
    OggVorbis_File file{};
    // Left and right side by side, as the device takes them.
    std::vector<float> ahead = std::vector<float>(STEREO * AHEAD_FRAMES);
    long aheadCount = 0;
    long played = 0;

    /// From the start again at the end, as the menu's music loops.
    void decodeAhead() {
        aheadCount = 0;
        for (bool isAtStart = false; aheadCount < AHEAD_FRAMES;) {
            float** channels = nullptr;
            const long count = ov_read_float(&file, &channels, static_cast<int>(AHEAD_FRAMES - aheadCount), nullptr);
            if (count <= 0) {
                // A file that gives nothing even from its start is left silent.
                if (std::exchange(isAtStart, true) || ov_pcm_seek(&file, 0) != 0)
                    break;
                continue;
            }
            isAtStart = false;
            const int right = ov_info(&file, 0)->channels - 1;
            for (long frame = 0; frame < count; ++frame) {
                ahead[STEREO * (aheadCount + frame)] = channels[0][frame];
                ahead[STEREO * (aheadCount + frame) + 1] = channels[right][frame];
            }
            aheadCount += count;
        }
        played = 0;
    }
};

void fill(void* source, Uint8* buffer, int byteCount) {
    auto& music = *static_cast<Music*>(source);
    auto* const out = reinterpret_cast<float*>(buffer);
    const long frames = byteCount / static_cast<long>(STEREO * sizeof(float));
    for (long done = 0; done < frames;) {
        if (music.played == music.aheadCount)
            music.decodeAhead();
        if (music.aheadCount == 0)
            return;
        const long count = std::min(frames - done, music.aheadCount - music.played);
        const float* const in = &music.ahead[STEREO * music.played];
        for (long sample = 0; sample < STEREO * count; ++sample)
            out[STEREO * done + sample] += in[sample];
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
    music.bytes.assign(std::istreambuf_iterator<char>(input), {});
    music.input.bytes = music.bytes;
    if (ov_open_callbacks(&music.input, &music.file, nullptr, 0, boxcar::MemoryInput::CALLBACKS) != 0 ||
        ov_info(&music.file, 0)->rate != SAMPLE_RATE)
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
