#pragma once

#include "base/Object.hpp"

#include <string>
#include <string_view>

namespace boxcar {

class DisplayObject;

namespace TriggererEvent {
/// The control bar asks its screen for a gate on one of its controls. The data is a `TriggererRequestParams`.
inline constexpr std::string_view TRIGGERER_CONTROL_REQUESTED = "triggererControlRequested";
} // namespace TriggererEvent

struct TriggererRequestParams {
    /// One of `ControlledTriggerList`.
    std::string name;
    Ptr<DisplayObject> viewComponent;
};

} // namespace boxcar
