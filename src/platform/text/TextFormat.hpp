#pragma once

#include "platform/display/Bitmap.hpp"

#include <string>
#include <vector>

namespace boxcar {

enum class HAlign { LEFT, CENTER, RIGHT };
enum class VAlign { TOP, CENTER, BOTTOM };

/// How far along the spare room an alignment puts something: 0, 0.5 or 1.
template <class Align>
constexpr double alignmentShare(Align align) {
    return static_cast<int>(align) / 2.0;
}

/// A glow or, with a distance, a drop shadow. An outer glow of strength 8 or more is a crisp outline.
struct TextFilter {
    Color color = 0;
    double alpha = 1;
    double blur = 2;
    double strength = 1;
    /// The number of blur passes.
    int quality = 1;
    double distance = 0;
    double angleDegrees = 45;
    bool isInner = false;
    /// Only the effect is drawn, not the letters.
    bool isKnockout = false;

    bool operator==(const TextFilter&) const = default;
};

struct TextFormat {
    /// "ThaiFont" and "CJKFont" have faces of their own; any other name is the slab serif. Each falls back on the
    /// others for the characters it lacks.
    std::string font;
    double size = 12;
    Color color = 0;
    bool bold = false;
    HAlign align = HAlign::LEFT;
    /// Extra room between lines. A line is 1.2 times the size high.
    double leading = 0;
    /// Whether `<b>` and `<br>` are markup. Anything else always shows as it is written.
    bool isHtml = false;
    /// Each is applied to the result of those before it. They add nothing to the measured size.
    std::vector<TextFilter> filters;

    bool operator==(const TextFormat&) const = default;
};

} // namespace boxcar
