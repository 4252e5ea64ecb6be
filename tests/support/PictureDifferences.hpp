#pragma once

#include "platform/display/Bitmap.hpp"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace boxcar::test {

/// Of two pictures of one size: the largest difference of any colour channel, and how many pixels differ by more than
/// `tolerance`.
inline std::pair<int, int> differences(const Bitmap& one, const Bitmap& other, int tolerance) {
    int largest = 0;
    int beyond = 0;
    for (std::size_t at = 0; at < one.pixels.size(); at += 4) {
        int pixel = 0;
        for (std::size_t channel = 0; channel < 3; ++channel)
            pixel = std::max(pixel, std::abs(one.pixels[at + channel] - other.pixels.at(at + channel)));
        largest = std::max(largest, pixel);
        beyond += pixel > tolerance;
    }
    return {largest, beyond};
}

} // namespace boxcar::test
