/*
 * Decides which drawn quads deserve a kept picture, and drops old pictures to stay within a byte
 * budget. A key passes through `find` in stages: the first call only notes it in `_seen`, the
 * second draws it and moves it to `_kept`, and later calls return the picture. `_bytes` is the sum
 * of the kept entries' sizes, and `_uses` counts calls, serving as the clock by which
 * `makeRoomFor` finds the oldest entry.
 */
#include "platform/display/KeptQuads.hpp"

#include <pixman.h>

#include <algorithm>
#include <bit>

namespace boxcar {

namespace {

/// Quads seen once are forgotten beyond this many: most of them moved on.
constexpr std::size_t MOST_SEEN = 4096;

} // namespace

bool KeptQuads::Key::operator==(const Key& other) const {
    return page == other.page && transform == other.transform && box.x == other.box.x && box.y == other.box.y &&
           box.width == other.box.width && box.height == other.box.height && shape == other.shape;
}

std::size_t KeptQuads::Hash::operator()(const Key& key) const {
    std::uint64_t hash = key.page * 0x9E3779B97F4A7C15ULL;
    const auto mix = [&](std::int64_t value) { hash = (hash ^ static_cast<std::uint64_t>(value)) * 0x100000001B3ULL; };
    for (const std::int32_t value : key.transform)
        mix(value);
    // The lower half goes through an unsigned type because a negative y, sign-extended, would
    // overwrite the bits of x.
    mix(std::int64_t{key.box.x} << 32 | static_cast<std::uint32_t>(key.box.y));
    mix(std::int64_t{key.box.width} << 32 | static_cast<std::uint32_t>(key.box.height));
    // Equal keys hash alike: -0 is 0.
    for (const double value : key.shape)
        mix(value == 0 ? 0 : std::bit_cast<std::int64_t>(value));
    return static_cast<std::size_t>(hash ^ hash >> 29);
}

void KeptQuads::Unref::operator()(pixman_image* image) const {
    pixman_image_unref(image);
}

pixman_image* KeptQuads::find(const Key& key, const std::function<pixman_image*()>& make) {
    ++_uses;
    if (const auto kept = _kept.find(key); kept != _kept.end()) {
        kept->second.lastUse = _uses;
        return kept->second.picture.get();
    }
    // Four bytes a pixel: a box of 1024x1024 comes to 4 MiB, exactly `LARGEST_BYTES`, and is still
    // kept.
    const std::size_t bytes = std::size_t{4} * key.box.width * key.box.height;
    if (bytes > LARGEST_BYTES)
        return nullptr;
    if (_seen.size() >= MOST_SEEN)
        _seen.clear();
    if (_seen.insert(key).second)
        return nullptr;
    // The key leaves `_seen` before the drawing, so if `make` gives null the quad starts over as
    // one never seen.
    _seen.erase(key);
    makeRoomFor(bytes);
    pixman_image* const picture = make();
    if (!picture)
        return nullptr;
    _bytes += bytes;
    return _kept.emplace(key, Kept{std::unique_ptr<pixman_image, Unref>(picture), bytes, _uses})
        .first->second.picture.get();
}

void KeptQuads::makeRoomFor(std::size_t bytes) {
    // Ends with enough room, as `find` asks for no more than a quarter of the budget. Each round
    // scans all entries for the smallest `lastUse`.
    while (!_kept.empty() && _bytes + bytes > BUDGET_BYTES) {
        const auto oldest = std::ranges::min_element(_kept, {}, [](const auto& entry) { return entry.second.lastUse; });
        _bytes -= oldest->second.bytes;
        _kept.erase(oldest);
    }
}

} // namespace boxcar
