#pragma once

#include <string>

namespace boxcar {

/// The path as a notice shows it: whole, or its start and its end on either side of an ellipsis. A notice is no
/// place to read a path of any length, and the folder can be found from its ends.
std::string shownPath(const std::string& path);

} // namespace boxcar
