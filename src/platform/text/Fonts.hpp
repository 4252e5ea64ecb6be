#pragma once

#include <string_view>

using PangoContext = struct _PangoContext;

/// The fonts compiled into the program. The system's own are never looked at, so text is the same everywhere.
namespace boxcar::Fonts {

/// Lays text out without hinting, so that a layout holds at every scale.
PangoContext* context();

/// The families that a font name stands for, best first.
const char* families(std::string_view fontName);

} // namespace boxcar::Fonts
