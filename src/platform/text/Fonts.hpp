#pragma once

#include <string_view>

using PangoContext = struct _PangoContext;

/// The fonts compiled into the program. The system's own are never looked at, so text is the same everywhere.
namespace boxcar::Fonts {

/// Lays text out without hinting, so that a layout holds at every scale.
PangoContext* context();
/// Starts making the context, and loading the usual faces, on a thread of its own, for `context` to take: the first
/// text then need not wait for them.
void prepareAhead();

/// The language of the texts, as a tag such as "ja". It picks the face of the Han characters, whose forms differ
/// between Chinese and Japanese. Layouts made before keep theirs.
void setLanguage(std::string_view tag);

/// The families that a font name stands for, best first.
const char* families(std::string_view fontName);

} // namespace boxcar::Fonts
