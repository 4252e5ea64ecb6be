#pragma once

#include "platform/text/TextFormat.hpp"

/// What sets lettering off from the art behind it.
namespace boxcar::TextFilters {

inline constexpr TextFilter DARK_GLOW{.alpha = 0.7, .blur = 6, .strength = 2};
inline constexpr TextFilter DROP_SHADOW{.alpha = 0.6, .blur = 4, .distance = 4};

constexpr TextFilter outline(Color color, double thickness = 2) {
    return {.color = color, .blur = thickness, .strength = 33, .quality = 2};
}

} // namespace boxcar::TextFilters
