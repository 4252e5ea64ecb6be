#pragma once

#include <string_view>

namespace boxcar {

/// The bytes of a file compiled into the program: a JSON file by its path below `data/` ("lang/english.json"),
/// or a font ("fonts/Loma.ttf"). Throws for any other name.
std::string_view embeddedFile(std::string_view name);

} // namespace boxcar
