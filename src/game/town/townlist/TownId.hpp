/*
 * Numbers the places from 0 to 23 without a gap, the towns first and the big assets from 19 on.
 * `TexasProxy` uses these ids as the keys of its map, so they must stay unique, and their order is
 * the order of its lists.
 */
#pragma once

/// The places on the map of Texas.
namespace boxcar::TownId {

// Zero is a real town, so "no town" needs another value, such as the -1 of `NO_CITY`.
inline constexpr int EL_PASO = 0;
inline constexpr int AMARILLO = 1;
inline constexpr int LUBBOCK = 2;
inline constexpr int FORT_STOCKTON = 3;
inline constexpr int ABILENE = 4;
inline constexpr int SAN_ANGELO = 5;
inline constexpr int KILLEEN = 6;
inline constexpr int SAN_ANTONIO = 7;
inline constexpr int WICHITA_FALLS = 8;
inline constexpr int FORT_WORTH = 9;
inline constexpr int ARLINGTON = 10;
inline constexpr int WACO = 11;
inline constexpr int AUSTIN = 12;
inline constexpr int DALLAS = 13;
inline constexpr int VICTORIA = 14;
inline constexpr int ROCKPORT = 15;
inline constexpr int LONGVIEW = 16;
inline constexpr int HOUSTON = 17;
inline constexpr int GALVESTON = 18;

// The big assets
inline constexpr int COAL_MINE = 19;
inline constexpr int NATIONAL_PARK = 20;
inline constexpr int COPPER_MINE = 21;
inline constexpr int GOLD_MINE = 22;
inline constexpr int OIL_FIELD = 23;

} // namespace boxcar::TownId
