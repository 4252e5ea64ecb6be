#pragma once

#include "base/Geometry.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace boxcar {

/// Which way a speech bubble's arrow points.
enum class ArrowDirection { ARROW_DOWN, ARROW_UP, ARROW_LEFT, ARROW_RIGHT };

constexpr auto enumTexts(ArrowDirection) {
    return std::to_array<std::string_view>({"downArrow", "arrowUp", "arrowLeft", "arrowRight"});
}

/// The request for one speech bubble. Its texts are already translated.
struct TutorialPopupDataVO {
    /// Empty gives a bubble without a title.
    std::string header;
    /// May hold markup.
    std::string message;
    /// What the arrow points at: x in stage units, y in design units. Without it the bubble has no arrow and
    /// stands at the bottom centre.
    std::optional<Point> point;
    ArrowDirection direction = ArrowDirection::ARROW_DOWN;
    /// Whether the stage around a tip stays usable.
    bool stageEnabled = false;
    /// Whether touches outside the bubble leave it open.
    bool isTappingOnOKRequired = false;
    bool isButtonRequested = false;
};

} // namespace boxcar
