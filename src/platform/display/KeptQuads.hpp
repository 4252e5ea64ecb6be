#pragma once

#include "platform/display/PaintBackend.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>

union pixman_image;

namespace boxcar {

/// What still quads come out as where their page is scaled, turned or lies between pixels, kept to be copied: such a
/// quad filters four texels for each pixel, a copy takes one. A quad is kept when it is drawn the same a second time,
/// so that what moves on is never kept, and beyond the budget the least lately drawn go. Keys are counted from a pixel
/// of the quad's own, so that one moved by whole pixels, as a swaying figure is, is the same quad. The picture is what
/// drawing the quad whole would put over a clear target, to the bit, so copying it changes nothing on the screen.
class KeptQuads {
public:
    /// Two frames of a window of 1920x1080: room for the still pictures of a table, small beside the atlases.
    static constexpr std::size_t BUDGET_BYTES = std::size_t{16} << 20;
    /// A larger picture would push out too many others.
    static constexpr std::size_t LARGEST_BYTES = BUDGET_BYTES / 4;

    struct Key {
        /// The page's pixels as they are: renewed whenever they change.
        std::uint64_t page;
        /// From the target's pixels to the page's texels, in pixman's fixed point, counted from the quad's base pixel.
        std::array<std::int32_t, 6> transform;
        /// All the target pixels the quad covers, from its base pixel.
        PaintBackend::Box box;
        /// Where its corners lie from its base pixel, which tells the pixels that it covers.
        std::array<double, 6> shape;

        bool operator==(const Key& other) const;
    };

    /// The kept picture, over the key's box, or null where the quad is drawn for the first time. `make` draws it
    /// when it is to be kept.
    pixman_image* find(const Key& key, const std::function<pixman_image*()>& make);
    std::size_t bytes() const { return _bytes; }

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };
    struct Unref {
        void operator()(pixman_image* image) const;
    };
    struct Kept {
        std::unique_ptr<pixman_image, Unref> picture;
        std::size_t bytes;
        std::uint64_t lastUse;
    };

    void makeRoomFor(std::size_t bytes);

    std::unordered_map<Key, Kept, Hash> _kept;
    /// Drawn once, since the list was last emptied.
    std::unordered_set<Key, Hash> _seen;
    std::size_t _bytes = 0;
    std::uint64_t _uses = 0;
};

} // namespace boxcar
