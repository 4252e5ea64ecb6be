#pragma once

#include <cstdint>

namespace boxcar {

/// A row of a turned or sheared quad drawn over a target: its page filtered bilinearly and faded exactly as pixman
/// would, to the bit, for pixman's way with such a transform fetches and weighs each pixel's four texels on its own at
/// several times the cost. Pages and targets are premultiplied 32-bit pixels of one byte order.
class BilinearSpan {
public:
    struct Page {
        const std::uint32_t* texels;
        int width, height;
        /// In pixels.
        int stride;
    };

    /// From the target's pixels to the page's texels, in pixman's 16.16 fixed point: the first two rows of its matrix.
    using Transform = std::int32_t[2][3];

    /// Written for the vector unit that every 64-bit PC has; elsewhere pixman draws such quads itself.
#ifdef __SSE2__
    static constexpr bool IS_AVAILABLE = true;
#else
    static constexpr bool IS_AVAILABLE = false;
#endif

    /// The ways to draw a row: two pixels a step with the vector unit that every 64-bit PC has, or four with AVX2,
    /// which most have.
    enum class Path { SSE2, AVX2 };

    /// Whether this processor has the vector unit that `path` is written for.
    static bool canTake(Path path);

    /// `count` pixels from (x, y) of the target, at `alpha` of 255, the page clamped at its edges, by the fastest path
    /// that the processor can take.
    static void drawOver(const Page& page, const Transform& transform, int x, int y, int count, std::uint8_t alpha,
                         std::uint32_t* target);

    /// As above, by `path`, which the processor must be able to take.
    static void drawOver(Path path, const Page& page, const Transform& transform, int x, int y, int count,
                         std::uint8_t alpha, std::uint32_t* target);

    /// Texels from (left, top) to (right, bottom), both included.
    struct Span {
        int left, top, right, bottom;
    };

    /// Asks for the texels that a box of the target samples within `texels` to be brought near, all at once, before
    /// its rows are drawn: along a turned row they lie on many lines of the page, each waited for in turn otherwise.
    static void fetchAhead(const Page& page, const Transform& transform, int x, int y, int width, int height,
                           const Span& texels);
};

} // namespace boxcar
