#pragma once

#include <string>

namespace boxcar {

/// Shows a plain window with a message and an OK button, outside the game's own window, and waits until it is closed.
/// Tells whether it could be shown: without a desktop it cannot. Such a window may draw no more than the letters of
/// English, so a message with others is followed by `plainMessage`, which must have none.
bool showErrorWindow(const std::string& title, const std::string& message, const std::string& plainMessage);

} // namespace boxcar
