#pragma once

#include <string_view>

/// The names of the languages, as they are stored and as they end the names of the flag pictures. Turkish has no
/// table.
namespace boxcar::LanguageList {

inline constexpr std::string_view ENGLISH = "english";
inline constexpr std::string_view AMERICAN = "american";
inline constexpr std::string_view CHINESE = "chinese";
inline constexpr std::string_view INDONESIAN = "indonesian";
inline constexpr std::string_view THAI = "thai";
inline constexpr std::string_view MALAYSIAN = "malaysian";
inline constexpr std::string_view SPANISH = "spanish";
inline constexpr std::string_view ITALIAN = "italian";
inline constexpr std::string_view GERMAN = "german";
inline constexpr std::string_view FRENCH = "french";
inline constexpr std::string_view DUTCH = "dutch";
inline constexpr std::string_view RUSSIAN = "russian";
inline constexpr std::string_view BRAZILIAN = "brazilian";
inline constexpr std::string_view TURKISH = "turkish";
inline constexpr std::string_view JAPANESE = "japanese";

} // namespace boxcar::LanguageList
