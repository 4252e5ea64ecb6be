#pragma once

#include <functional>
#include <string>

/// What the X server and the connection to it report, handled by the game rather than by a library.
namespace boxcar::DisplayErrors {

/// Replaces the X library's handlers, which end the process from whichever thread met the error: an error of a
/// request is kept for `takeLast`, and a lost connection is told in `sentence` on standard error and ends the process
/// with code 1, once what `setBeforeLeaving` gave has returned.
void install(std::string sentence);
/// What must end before the process may, such as a save; empty for nothing.
void setBeforeLeaving(std::function<void()> beforeLeaving);

/// The last error of a request since the last call, such as "BadValue (integer parameter out of range for
/// operation)", or "".
std::string takeLast();

} // namespace boxcar::DisplayErrors
