#pragma once

#include "platform/controls/ScreenNavigator.hpp"

namespace boxcar {

/// The root of the stage, beneath the popups: it shows the current screen.
class StageRoot final : public ScreenNavigator {};

} // namespace boxcar
