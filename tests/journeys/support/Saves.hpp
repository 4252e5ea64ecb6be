#pragma once

#include "platform/runtime/MessageWindow.hpp"

#include <filesystem>
#include <map>
#include <string>

namespace boxcar::test {

/// The game as it is shipped, beside the tests' build.
std::filesystem::path shippedProgram();

/// Below the folder, or the folder itself where it is no folder, with the contents of each file; a link is told by
/// where it leads.
std::map<std::filesystem::path, std::string> contentsOf(const std::filesystem::path& folder);

/// What the game's window says when it cannot start, for that cause and the path that it names.
ErrorWindowText failureWindowText(std::string_view language, std::string_view key, const std::filesystem::path& named);

} // namespace boxcar::test
