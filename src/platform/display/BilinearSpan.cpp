#include "platform/display/BilinearSpan.hpp"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace boxcar {

#ifdef __SSE2__

namespace {

/// As pixman weighs texels: seven bits of the fraction.
constexpr int WEIGHT_BITS = 7;
constexpr int WEIGHT_ONE = 1 << WEIGHT_BITS;
constexpr std::int32_t HALF = 0x8000;

int weightOf(std::int32_t fixed) {
    return fixed >> (16 - WEIGHT_BITS) & (WEIGHT_ONE - 1);
}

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

/// The four channels of a sample, in 32-bit lanes: down the two columns on 16 bits, then across on 32.
[[gnu::always_inline]] inline __m128i sample(const Texels& texels, std::int32_t u, std::int32_t v) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i down = _mm_set1_epi16(static_cast<short>(weightOf(v)));
    const __m128i column = _mm_add_epi16(
        _mm_mullo_epi16(_mm_unpacklo_epi8(texels.top, zero), _mm_sub_epi16(_mm_set1_epi16(WEIGHT_ONE), down)),
        _mm_mullo_epi16(_mm_unpacklo_epi8(texels.bottom, zero), down));
    const int across = weightOf(u);
    const __m128i pairs = _mm_unpacklo_epi16(column, _mm_srli_si128(column, 8));
    return _mm_srli_epi32(_mm_madd_epi16(pairs, _mm_set1_epi32(across << 16 | (WEIGHT_ONE - across))), 2 * WEIGHT_BITS);
}

/// Two pixels at a time, in 16-bit lanes.
template <bool CLAMPED>
void drawRow(const BilinearSpan::Page& page, std::int32_t u, std::int32_t v, std::int32_t du, std::int32_t dv,
             int count, std::uint8_t alpha, std::uint32_t* target) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i fade = _mm_set1_epi16(alpha);
    const __m128i full = _mm_set1_epi16(0xFF);
    const auto over = [&](__m128i source, __m128i beneath) {
        if (alpha != 0xFF)
            source = multiplied(source, fade);
        const __m128i left = _mm_xor_si128(_mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xFF), 0xFF), full);
        return _mm_adds_epu16(multiplied(_mm_unpacklo_epi8(beneath, zero), left), source);
    };
    int index = 0;
    for (; index + 2 <= count; index += 2, u += 2 * du, v += 2 * dv) {
        const Texels first = texelsAt<CLAMPED>(page, u, v), second = texelsAt<CLAMPED>(page, u + du, v + dv);
        // Clear texels leave the target as it is, and most quads have a clear margin.
        const __m128i any =
            _mm_or_si128(_mm_or_si128(first.top, first.bottom), _mm_or_si128(second.top, second.bottom));
        if (_mm_cvtsi128_si64(any) == 0)
            continue;
        const __m128i pair = _mm_packs_epi32(sample(first, u, v), sample(second, u + du, v + dv));
        const __m128i drawn = over(pair, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(target + index)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(target + index), _mm_packus_epi16(drawn, drawn));
    }
    if (index < count) {
        const __m128i one = sample(texelsAt<CLAMPED>(page, u, v), u, v);
        const __m128i drawn = over(_mm_packs_epi32(one, one), _mm_cvtsi32_si128(static_cast<int>(target[index])));
        target[index] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(drawn, drawn)));
    }
}

} // namespace

void BilinearSpan::drawOver(const Page& page, const Transform& transform, int x, int y, int count, std::uint8_t alpha,
                            std::uint32_t* target) {
    if (count <= 0)
        return;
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
    if (isWithin)
        drawRow<false>(page, u, v, du, dv, count, alpha, target);
    else
        drawRow<true>(page, u, v, du, dv, count, alpha, target);
}

#else

void BilinearSpan::drawOver(const Page&, const Transform&, int, int, int, std::uint8_t, std::uint32_t*) {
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
