#include "platform/display/BilinearSpan.hpp"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <stdexcept>

#ifdef __SSE2__
#include <immintrin.h>
#endif

namespace boxcar {

#ifdef __SSE2__

namespace {

/// As pixman weighs texels: seven bits of the fraction.
constexpr int WEIGHT_BITS = 7;
constexpr int WEIGHT_ONE = 1 << WEIGHT_BITS;
constexpr std::int32_t HALF = 0x8000;

/// The two texels of a row that a sample falls between, and the two below, in the low halves.
struct Texels {
    __m128i top, bottom;
};

template <bool CLAMPED>
[[gnu::always_inline]] inline Texels texelsAt(const BilinearSpan::Page& page, std::int32_t u, std::int32_t v) {
    const int x = u >> 16, y = v >> 16;
    if constexpr (CLAMPED) {
        const auto pair = [](const std::uint32_t* row, int left, int right) {
            return _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(row[left])),
                                      _mm_cvtsi32_si128(static_cast<int>(row[right])));
        };
        const int left = std::clamp(x, 0, page.width - 1), right = std::clamp(x + 1, 0, page.width - 1);
        const std::uint32_t* const above =
            page.texels + std::ptrdiff_t{page.stride} * std::clamp(y, 0, page.height - 1);
        const std::uint32_t* const below =
            page.texels + std::ptrdiff_t{page.stride} * std::clamp(y + 1, 0, page.height - 1);
        return {pair(above, left, right), pair(below, left, right)};
    } else {
        const std::uint32_t* const above = page.texels + std::ptrdiff_t{page.stride} * y + x;
        return {_mm_loadl_epi64(reinterpret_cast<const __m128i*>(above)),
                _mm_loadl_epi64(reinterpret_cast<const __m128i*>(above + page.stride))};
    }
}

/// x * a / 255 for each 16-bit lane, rounded as pixman rounds.
[[gnu::always_inline]] inline __m128i multiplied(__m128i x, __m128i a) {
    return _mm_mulhi_epu16(_mm_adds_epu16(_mm_mullo_epi16(x, a), _mm_set1_epi16(0x80)), _mm_set1_epi16(0x101));
}

/// The four channels of a sample, in 32-bit lanes: down the two columns on 16 bits, then across on 32. `down` holds
/// the weight below in every 16-bit lane, `across` the left and the right weight in turn.
[[gnu::always_inline]] inline __m128i sample(const Texels& texels, __m128i down, __m128i across) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i column = _mm_add_epi16(
        _mm_mullo_epi16(_mm_unpacklo_epi8(texels.top, zero), _mm_sub_epi16(_mm_set1_epi16(WEIGHT_ONE), down)),
        _mm_mullo_epi16(_mm_unpacklo_epi8(texels.bottom, zero), down));
    const __m128i pairs = _mm_unpacklo_epi16(column, _mm_srli_si128(column, 8));
    return _mm_srli_epi32(_mm_madd_epi16(pairs, across), 2 * WEIGHT_BITS);
}

/// Two 16-bit lanes as one 32-bit one, to be set in every pair of lanes.
std::int32_t halves(std::int32_t high, std::int32_t low) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(high) << 16 | static_cast<std::uint16_t>(low));
}

/// Two pixels at a time, in 16-bit lanes. The page is taken by value, as the target's stores could otherwise change
/// it for all the compiler knows, and it would be read again for each pixel.
template <bool CLAMPED>
void drawRow(const BilinearSpan::Page page, std::int32_t u, std::int32_t v, std::int32_t du, std::int32_t dv, int count,
             std::uint8_t alpha, std::uint32_t* target) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i fade = _mm_set1_epi16(alpha);
    const __m128i full = _mm_set1_epi16(0xFF);
    const auto over = [&](__m128i source, __m128i beneath) {
        if (alpha != 0xFF)
            source = multiplied(source, fade);
        const __m128i left = _mm_xor_si128(_mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xFF), 0xFF), full);
        return _mm_adds_epu16(multiplied(_mm_unpacklo_epi8(beneath, zero), left), source);
    };
    // The weights come from the fractions of each pixel's u and v, which wrap as 16-bit lanes do: stepped so, a
    // row's weights take an add and a shift each, rather than being spread from each sample's position. v's fills
    // every lane; u's, in the high lane of each pair, has its complement beside it, which shifted down gives the
    // left weight less one.
    __m128i downFirst = _mm_set1_epi16(static_cast<short>(v)), downSecond = _mm_set1_epi16(static_cast<short>(v + dv));
    __m128i acrossFirst = _mm_set1_epi32(halves(u, ~u)), acrossSecond = _mm_set1_epi32(halves(u + du, ~(u + du)));
    const __m128i downStep = _mm_set1_epi16(static_cast<short>(2 * dv));
    const __m128i acrossStep = _mm_set1_epi32(halves(2 * du, -2 * du));
    const auto sampled = [&](const Texels& texels, __m128i down, __m128i across) {
        return sample(texels, _mm_srli_epi16(down, 16 - WEIGHT_BITS),
                      _mm_add_epi16(_mm_srli_epi16(across, 16 - WEIGHT_BITS), _mm_set1_epi32(1)));
    };
    int index = 0;
    for (; index + 2 <= count;
         index += 2, u += 2 * du, v += 2 * dv,
         downFirst = _mm_add_epi16(downFirst, downStep), downSecond = _mm_add_epi16(downSecond, downStep),
         acrossFirst = _mm_add_epi16(acrossFirst, acrossStep), acrossSecond = _mm_add_epi16(acrossSecond, acrossStep)) {
        const Texels first = texelsAt<CLAMPED>(page, u, v), second = texelsAt<CLAMPED>(page, u + du, v + dv);
        // Clear texels leave the target as it is, and most quads have a clear margin.
        const __m128i any =
            _mm_or_si128(_mm_or_si128(first.top, first.bottom), _mm_or_si128(second.top, second.bottom));
        if (_mm_cvtsi128_si64(any) == 0)
            continue;
        const __m128i pair =
            _mm_packs_epi32(sampled(first, downFirst, acrossFirst), sampled(second, downSecond, acrossSecond));
        const __m128i drawn = over(pair, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(target + index)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(target + index), _mm_packus_epi16(drawn, drawn));
    }
    if (index < count) {
        const __m128i one = sampled(texelsAt<CLAMPED>(page, u, v), downFirst, acrossFirst);
        const __m128i drawn = over(_mm_packs_epi32(one, one), _mm_cvtsi32_si128(static_cast<int>(target[index])));
        target[index] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(drawn, drawn)));
    }
}

// Four pixels at a time in 256-bit registers where the processor has them. Functions that use them carry the
// target attribute themselves: the rest of the game is built for processors without.

/// A 64-bit load into each quarter of a register: broadcast and blended, as inserting them one by one takes shuffles.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i quartersAt(const std::uint32_t* first,
                                                                      const std::uint32_t* second,
                                                                      const std::uint32_t* third,
                                                                      const std::uint32_t* fourth) {
    const __m256i a = _mm256_broadcastq_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(first)));
    const __m256i b = _mm256_broadcastq_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(second)));
    const __m256i c = _mm256_broadcastq_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(third)));
    const __m256i d = _mm256_broadcastq_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(fourth)));
    return _mm256_blend_epi32(_mm256_blend_epi32(a, b, 0x0C), _mm256_blend_epi32(c, d, 0xC0), 0xF0);
}

/// Four samples' texel pairs above and below, a sample's in each quarter.
struct WideTexels {
    __m256i top, bottom;
};

/// At `us` and `vs`, the four samples' positions; unclamped, their offsets are worked out side by side, in 32 bits.
template <bool CLAMPED>
[[gnu::target("avx2"), gnu::always_inline]] inline WideTexels
wideTexelsAt(const BilinearSpan::Page& page, std::int32_t u, std::int32_t v, std::int32_t du, std::int32_t dv,
             __m128i us, __m128i vs) {
    if constexpr (CLAMPED) {
        long long top[4], bottom[4];
        for (int at = 0; at < 4; ++at) {
            const Texels texels = texelsAt<true>(page, u + at * du, v + at * dv);
            top[at] = _mm_cvtsi128_si64(texels.top);
            bottom[at] = _mm_cvtsi128_si64(texels.bottom);
        }
        return {_mm256_setr_epi64x(top[0], top[1], top[2], top[3]),
                _mm256_setr_epi64x(bottom[0], bottom[1], bottom[2], bottom[3])};
    } else {
        alignas(16) std::int32_t offsets[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(offsets),
                        _mm_add_epi32(_mm_mullo_epi32(_mm_srai_epi32(vs, 16), _mm_set1_epi32(page.stride)),
                                      _mm_srai_epi32(us, 16)));
        const std::uint32_t *const above = page.texels, *const below = page.texels + page.stride;
        return {quartersAt(above + offsets[0], above + offsets[1], above + offsets[2], above + offsets[3]),
                quartersAt(below + offsets[0], below + offsets[1], below + offsets[2], below + offsets[3])};
    }
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i wideMultiplied(__m256i x, __m256i a) {
    return _mm256_mulhi_epu16(_mm256_adds_epu16(_mm256_mullo_epi16(x, a), _mm256_set1_epi16(0x80)),
                              _mm256_set1_epi16(0x101));
}

/// The fractions that four samples' weights come from, stepped on 16 bits as in `drawRow`.
struct Fractions {
    /// u's, in every 16-bit lane of its sample's quarter.
    __m256i across;
    /// v's and its complement in turn, across a half: the first and third samples' in one, the second and fourth's
    /// in the other.
    __m256i downEven, downOdd;
};

/// Four samples in 16-bit lanes, in their order: across first, on bytes, then down. Adding pairs of bytes wants
/// one of each pair signed, and a weight of 128 does not fit a signed byte, so both steps take negated weights:
/// the first gives the sums negated, the second the sums themselves, exactly as pixman's.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i wideSample(const WideTexels& texels,
                                                                      const Fractions& fractions) {
    // Each texel pair's two texels' channels side by side.
    const __m256i spread = _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, //
                                            0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
    // The weight w to the left's w - 128 in the low byte and the right's -w in the high one: 128 - 255 w.
    const __m256i across = _mm256_add_epi16(
        _mm256_mullo_epi16(_mm256_srli_epi16(fractions.across, 16 - WEIGHT_BITS), _mm256_set1_epi16(-255)),
        _mm256_set1_epi16(WEIGHT_ONE));
    const __m256i above = _mm256_maddubs_epi16(_mm256_shuffle_epi8(texels.top, spread), across);
    const __m256i below = _mm256_maddubs_epi16(_mm256_shuffle_epi8(texels.bottom, spread), across);
    // Shifted, v's fraction and its complement give w and 127 - w: w - 128 for the texel above, -w for the one below.
    const __m256i negated = _mm256_set1_epi32(static_cast<int>(0xFF81FF80));
    const __m256i downEven = _mm256_add_epi16(_mm256_srli_epi16(fractions.downEven, 16 - WEIGHT_BITS), negated);
    const __m256i downOdd = _mm256_add_epi16(_mm256_srli_epi16(fractions.downOdd, 16 - WEIGHT_BITS), negated);
    const __m256i even =
        _mm256_srli_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(above, below), downEven), 2 * WEIGHT_BITS);
    const __m256i odd =
        _mm256_srli_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(above, below), downOdd), 2 * WEIGHT_BITS);
    return _mm256_packs_epi32(even, odd);
}

template <bool CLAMPED>
[[gnu::target("avx2")]] void drawWideRow(const BilinearSpan::Page page, std::int32_t u, std::int32_t v, std::int32_t du,
                                         std::int32_t dv, int count, std::uint8_t alpha, std::uint32_t* target) {
    const __m256i fade = _mm256_set1_epi16(alpha);
    const __m256i full = _mm256_set1_epi16(0xFF);
    const __m256i alphas = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, //
                                            6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    const __m128i steps = _mm_setr_epi32(0, 1, 2, 3);
    __m128i us = _mm_add_epi32(_mm_set1_epi32(u), _mm_mullo_epi32(_mm_set1_epi32(du), steps));
    __m128i vs = _mm_add_epi32(_mm_set1_epi32(v), _mm_mullo_epi32(_mm_set1_epi32(dv), steps));
    const __m128i usStep = _mm_set1_epi32(4 * du), vsStep = _mm_set1_epi32(4 * dv);
    const auto fraction = [&](int step) { return static_cast<short>(u + step * du); };
    const auto downPair = [&](int step) { return halves(~(v + step * dv), v + step * dv); };
    Fractions fractions{_mm256_setr_epi16(fraction(0), fraction(0), fraction(0), fraction(0), fraction(1), fraction(1),
                                          fraction(1), fraction(1), fraction(2), fraction(2), fraction(2), fraction(2),
                                          fraction(3), fraction(3), fraction(3), fraction(3)),
                        _mm256_setr_epi32(downPair(0), downPair(0), downPair(0), downPair(0), downPair(2), downPair(2),
                                          downPair(2), downPair(2)),
                        _mm256_setr_epi32(downPair(1), downPair(1), downPair(1), downPair(1), downPair(3), downPair(3),
                                          downPair(3), downPair(3))};
    const __m256i acrossStep = _mm256_set1_epi16(static_cast<short>(4 * du));
    const __m256i downStep = _mm256_set1_epi32(halves(-4 * dv, 4 * dv));
    int index = 0;
    for (; index + 4 <= count;
         index += 4, u += 4 * du, v += 4 * dv,
         us = _mm_add_epi32(us, usStep), vs = _mm_add_epi32(vs, vsStep),
         fractions = {_mm256_add_epi16(fractions.across, acrossStep), _mm256_add_epi16(fractions.downEven, downStep),
                      _mm256_add_epi16(fractions.downOdd, downStep)}) {
        const WideTexels texels = wideTexelsAt<CLAMPED>(page, u, v, du, dv, us, vs);
        // Clear texels leave the target as it is, and most quads have a clear margin.
        const __m256i any = _mm256_or_si256(texels.top, texels.bottom);
        if (_mm256_testz_si256(any, any))
            continue;
        __m256i source = wideSample(texels, fractions);
        if (alpha != 0xFF)
            source = wideMultiplied(source, fade);
        const __m256i left = _mm256_xor_si256(_mm256_shuffle_epi8(source, alphas), full);
        const __m256i beneath = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(target + index)));
        const __m256i drawn = _mm256_adds_epu16(wideMultiplied(beneath, left), source);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + index),
                         _mm_packus_epi16(_mm256_castsi256_si128(drawn), _mm256_extracti128_si256(drawn, 1)));
    }
    if (index < count)
        drawRow<CLAMPED>(page, u, v, du, dv, count - index, alpha, target + index);
}

/// A row's first sample and its step, from the target's pixels to the page's texels.
struct Row {
    std::int32_t u, v, du, dv;
    /// Whether every texel pair that it samples lies within the page, so that none needs clamping.
    bool isWithin;
};

Row rowOf(const BilinearSpan::Page& page, const BilinearSpan::Transform& transform, int x, int y, int count) {
    // Where pixman samples for the first pixel's centre, half a texel back, as its bilinear filter wants it.
    const std::int64_t across = (std::int64_t{x} << 16) + HALF, down = (std::int64_t{y} << 16) + HALF;
    const auto at = [&](const std::int32_t* row) {
        return static_cast<std::int32_t>((row[0] * across + row[1] * down + HALF) >> 16) + row[2] - HALF;
    };
    const std::int32_t u = at(transform[0]), v = at(transform[1]);
    const std::int32_t du = transform[0][0], dv = transform[1][0];
    const std::int64_t lastU = u + std::int64_t{du} * (count - 1), lastV = v + std::int64_t{dv} * (count - 1);
    // Samples along a row lie on a line, so its ends tell whether every texel pair lies within the page.
    const bool isWithin = std::min<std::int64_t>(u, lastU) >= 0 && std::min<std::int64_t>(v, lastV) >= 0 &&
                          (std::max<std::int64_t>(u, lastU) >> 16) + 1 < page.width &&
                          (std::max<std::int64_t>(v, lastV) >> 16) + 1 < page.height;
    return {u, v, du, dv, isWithin};
}

bool hasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

} // namespace

bool BilinearSpan::canTake(Path path) {
    static const bool HAS_AVX2 = hasAvx2();
    return path == Path::SSE2 || (path == Path::AVX2 && HAS_AVX2);
}

void BilinearSpan::drawOver(const Page& page, const Transform& transform, int x, int y, int count, std::uint8_t alpha,
                            std::uint32_t* target) {
    static const Path FASTEST = canTake(Path::AVX2) ? Path::AVX2 : Path::SSE2;
    drawOver(FASTEST, page, transform, x, y, count, alpha, target);
}

void BilinearSpan::drawOver(Path path, const Page& page, const Transform& transform, int x, int y, int count,
                            std::uint8_t alpha, std::uint32_t* target) {
    if (count <= 0)
        return;
    const Row row = rowOf(page, transform, x, y, count);
    if (path == Path::AVX2) {
        // Offsets into the page are worked out in 32 bits there; a page too large for them is clamped, as that
        // addresses each texel on its own.
        const bool fits = std::abs(std::int64_t{page.stride}) * page.height <= INT32_MAX;
        if (row.isWithin && fits)
            drawWideRow<false>(page, row.u, row.v, row.du, row.dv, count, alpha, target);
        else
            drawWideRow<true>(page, row.u, row.v, row.du, row.dv, count, alpha, target);
    } else if (row.isWithin) {
        drawRow<false>(page, row.u, row.v, row.du, row.dv, count, alpha, target);
    } else {
        drawRow<true>(page, row.u, row.v, row.du, row.dv, count, alpha, target);
    }
}

#else

bool BilinearSpan::canTake(Path) {
    return false;
}

void BilinearSpan::drawOver(const Page&, const Transform&, int, int, int, std::uint8_t, std::uint32_t*) {
    throw std::logic_error("Turned pages are drawn by pixman where there is no vector unit");
}

void BilinearSpan::drawOver(Path, const Page&, const Transform&, int, int, int, std::uint8_t, std::uint32_t*) {
    throw std::logic_error("Turned pages are drawn by pixman where there is no vector unit");
}

#endif

void BilinearSpan::fetchAhead(const Page& page, const Transform& transform, int x, int y, int width, int height,
                              const Span& texels) {
    if (width <= 0 || height <= 0)
        return;
    // The texels that the box's corner pixels sample bound those of the pixels between them.
    constexpr std::int64_t HALF_TEXEL = 0x8000;
    int left = page.width, right = -1, top = page.height, bottom = -1;
    for (const std::int64_t across : {x, x + width - 1})
        for (const std::int64_t down : {y, y + height - 1}) {
            const auto at = [&](const std::int32_t* row) {
                return static_cast<int>((row[0] * ((across << 16) + HALF_TEXEL) + row[1] * ((down << 16) + HALF_TEXEL) +
                                         (std::int64_t{row[2]} << 16)) >>
                                        32);
            };
            const int u = at(transform[0]), v = at(transform[1]);
            left = std::min(left, u - 1), right = std::max(right, u + 1);
            top = std::min(top, v - 1), bottom = std::max(bottom, v + 1);
        }
    left = std::max({left, texels.left, 0}), right = std::min({right, texels.right, page.width - 1});
    top = std::max({top, texels.top, 0}), bottom = std::min({bottom, texels.bottom, page.height - 1});
    // No more than the nearest caches hold; the rest is fetched as it is drawn.
    constexpr std::uintptr_t LINE = 64;
    constexpr std::int64_t MOST_TEXELS = 64 * 1024;
    bottom = std::min<std::int64_t>(bottom, top + MOST_TEXELS / std::max(1, right - left + 1));
    for (int row = top; row <= bottom; ++row) {
        const std::uint32_t* const line = page.texels + std::ptrdiff_t{page.stride} * row;
        const auto first = reinterpret_cast<std::uintptr_t>(line + left) & ~(LINE - 1);
        for (auto at = first; at <= reinterpret_cast<std::uintptr_t>(line + right); at += LINE)
            __builtin_prefetch(reinterpret_cast<const void*>(at), 0, 3);
    }
}

} // namespace boxcar
