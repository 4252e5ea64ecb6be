#pragma once

#include <string_view>

/// The names of the game's files that are compiled into the program.
namespace boxcar::EmbedAssets {

inline constexpr std::string_view Thai_TTF = "Thai_TTF";
inline constexpr std::string_view Verdana_TTF = "Verdana_TTF";
inline constexpr std::string_view RoredEdovad_TTF = "RoredEdovad_TTF";
inline constexpr std::string_view CJK_TTF = "CJK_TTF";

inline constexpr std::string_view PokerGameSpecs = "PokerGameSpecs";
inline constexpr std::string_view WildCardGameSpecs = "WildCardGameSpecs";
inline constexpr std::string_view Table9 = "Table9";
inline constexpr std::string_view Table6 = "Table6";
inline constexpr std::string_view Table3 = "Table3";
inline constexpr std::string_view CityDefinitionListJSON = "CityDefinitionListJSON";
inline constexpr std::string_view HatListJSON = "HatListJSON";

/// The bytes of the file of that name. Throws when there is none.
std::string_view bytesOf(std::string_view name);

} // namespace boxcar::EmbedAssets
