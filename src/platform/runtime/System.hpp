#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// What the operating system tells the runtime. The game asks the runtime, which a test can set up.
namespace boxcar::System {

std::filesystem::path executableDirectory();

/// `$XDG_DATA_HOME`, or its default below the home directory.
std::filesystem::path dataHome();

/// From the locale variables, best first: "de_DE.UTF-8" gives "de-DE". English when they name none.
std::vector<std::string> preferredLanguages();

} // namespace boxcar::System
