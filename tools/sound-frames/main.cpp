// Decodes a music file into the frames file that the game plays it from, so that the game need not decode it.
//
// sound-frames <sound.ogg> <sound.frames>

#include "platform/audio/DecodedFrames.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sound-frames <sound.ogg> <sound.frames>\n");
        return 2;
    }
    try {
        std::ifstream input(argv[1], std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(input), {}};
        if (!input.good() && !input.eof())
            throw std::runtime_error("cannot read it");
        const std::string frames = boxcar::decoded_frames::encode(bytes);
        // A game that plays the old file from its mapping keeps it whole: the new one takes its name in one step.
        const std::filesystem::path output = argv[2], part = output.string() + ".part";
        std::ofstream(part, std::ios::binary | std::ios::trunc).write(frames.data(), std::ssize(frames));
        if (std::filesystem::file_size(part) != frames.size())
            throw std::runtime_error("cannot write " + part.string());
        std::filesystem::rename(part, output);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sound-frames: %s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
