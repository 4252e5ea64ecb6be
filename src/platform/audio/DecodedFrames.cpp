/*
 * Turns a sound into a block of 16-bit frames and later maps that block back from disk. `encode`
 * lays out a header and then the packed frames; `open` expects that same layout and takes the file
 * only where size, magic, frame count and fingerprint all agree with the sound in hand. The object
 * that `open` returns owns the mapping, and its span points into it, so the frames last only as
 * long as their owner.
 */
#include "platform/audio/DecodedFrames.hpp"

#include "platform/audio/VorbisReader.hpp"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace boxcar {

namespace {

constexpr std::string_view EXTENSION = ".frames";

// 32 bytes, so the frames start eight whole frames into the mapping and stay aligned.
struct Header {
    std::array<char, 8> magic;
    std::uint64_t fingerprint;
    std::int64_t frameCount;
    std::uint64_t unused;
};
/// A page of the file holds whole frames.
static_assert(sizeof(Header) % sizeof(PackedFrame) == 0);

constexpr std::array<char, 8> MAGIC{'F', 'R', 'A', 'M', 'E', 'S', '1', '\n'};

/// FNV-1a, 64 bits: quick, and enough to tell a file from the one it replaced.
std::uint64_t fingerprintOf(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}

} // namespace

std::string decoded_frames::besideOf(std::string_view sound) {
    const auto dot = sound.rfind('.');
    const auto slash = sound.rfind('/');
    // A dot before the last slash belongs to a directory: `a.b/theme` becomes `a.b/theme.frames`,
    // while `a/theme.ogg` becomes `a/theme.frames`.
    const bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    return std::string(hasExtension ? sound.substr(0, dot) : sound) + std::string(EXTENSION);
}

std::string decoded_frames::encode(std::string_view soundBytes) {
    VorbisReader reader(soundBytes);
    const std::int64_t frameCount = reader.frameCount();
    const Header header{MAGIC, fingerprintOf(soundBytes), frameCount, 0};
    std::string file(sizeof header + frameCount * sizeof(PackedFrame), '\0');
    std::memcpy(file.data(), &header, sizeof header);
    auto* out = reinterpret_cast<PackedFrame*>(file.data() + sizeof header);
    // What the file does not give stays silent, as in a play that keeps what it decodes.
    reader.decodeInto(0, frameCount, [&out](std::span<const AudioFrame> frames) {
        for (const AudioFrame& frame : frames)
            *out++ = {pack(frame.left), pack(frame.right)};
    });
    return file;
}

std::optional<DecodedFrames> DecodedFrames::open(const std::filesystem::path& path, std::string_view soundBytes,
                                                 std::int64_t frameCount) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status {};
    const std::size_t expected = sizeof(Header) + frameCount * sizeof(PackedFrame);
    void* mapping = MAP_FAILED;
    // The exact size keeps reads of the header and frames within the file: 48000 frames need 32 +
    // 48000 * 4 = 192032 bytes. The mapping outlives the descriptor, which is closed on either
    // outcome.
    if (frameCount > 0 && ::fstat(descriptor, &status) == 0 && static_cast<std::size_t>(status.st_size) == expected)
        mapping = ::mmap(nullptr, expected, PROT_READ, MAP_SHARED, descriptor, 0);
    ::close(descriptor);
    if (mapping == MAP_FAILED)
        return std::nullopt;
    Header header{};
    std::memcpy(&header, mapping, sizeof header);
    // The fingerprint comes last because it reads every byte of the sound; the cheaper comparisons
    // can spare that.
    if (header.magic != MAGIC || header.frameCount != frameCount || header.fingerprint != fingerprintOf(soundBytes)) {
        ::munmap(mapping, expected);
        return std::nullopt;
    }
    // Read into the system's cache now, so that the sound's thread does not wait for the disk as it plays.
    ::madvise(mapping, expected, MADV_WILLNEED);
    const auto* const frames = reinterpret_cast<const PackedFrame*>(static_cast<const char*>(mapping) + sizeof header);
    return DecodedFrames(mapping, expected, std::span(frames, static_cast<std::size_t>(frameCount)));
}

// The null left in `other` tells its destructor that there is nothing to unmap.
DecodedFrames::DecodedFrames(DecodedFrames&& other) noexcept
    : _mapping(std::exchange(other._mapping, nullptr)), _bytes(other._bytes), _frames(other._frames) {}

// The mapping held here until now passes to `other`, whose destructor releases it.
DecodedFrames& DecodedFrames::operator=(DecodedFrames&& other) noexcept {
    std::swap(_mapping, other._mapping);
    std::swap(_bytes, other._bytes);
    std::swap(_frames, other._frames);
    return *this;
}

DecodedFrames::~DecodedFrames() {
    if (_mapping)
        ::munmap(_mapping, _bytes);
}

} // namespace boxcar
