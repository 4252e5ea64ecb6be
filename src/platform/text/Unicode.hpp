#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace boxcar {

/// For UTF-8 in any script: "Größe" gives "GRÖSSE".
std::string toUpperCase(std::string_view text);
std::string toLowerCase(std::string_view text);

/// The code points of a UTF-8 text, each as a text of its own.
std::vector<std::string> splitCharacters(std::string_view text);

/// How many characters of a valid UTF-8 text take room of their own on a line: all but marks and line feeds.
std::size_t countSpacingCharacters(std::string_view text);

/// The text with every broken UTF-8 sequence replaced.
std::string toValidUtf8(std::string_view text);

} // namespace boxcar
