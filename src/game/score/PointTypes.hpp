/*
 * Fixes how many points a feat is worth; a command passes the value to `ScoreProxy::setScore`,
 * which adds it to the total. Values are not saved by name, so a change affects later awards and
 * leaves scores already earned as they are.
 */
#pragma once

/// The points that each feat adds to the score.
namespace boxcar::PointTypes {

inline constexpr int YELLOW_RING_TOURNAMENT_1ST = 50;
inline constexpr int ORANGE_RING_TOURNAMENT_1ST = 80;
inline constexpr int PURPLE_RING_TOURNAMENT_1ST = 100;
inline constexpr int GREEN_RING_TOURNAMENT_1ST = 150;
inline constexpr int CASH_GAME_WIN = 50;
inline constexpr int RANDOM_GAME_WIN = 75;
inline constexpr int AQUIRE_NEW_TRANSPORT = 100;
inline constexpr int BUY_NEW_HAT = 10;

inline constexpr int WIN_THE_COAL_MINE = 75;
inline constexpr int WIN_THE_NATIONAL_PARK = 100;
inline constexpr int WIN_THE_COPPER_MINE = 125;
inline constexpr int WIN_THE_GOLD_MINE = 150;
inline constexpr int WIN_THE_OIL_FIELD = 200;

// `SetScoreByCurrentHandCMD` places these in an array indexed by hand type, with 0 points in front
// for the lowest type.
inline constexpr int ONE_PAIR = 1;
inline constexpr int TWO_PAIR = 2;
inline constexpr int THREE_OF_A_KIND = 5;
inline constexpr int STRAIGHT = 10;
inline constexpr int FLUSH = 15;
inline constexpr int FULL_HOUSE = 25;
inline constexpr int FOUR_OF_A_KIND = 50;
inline constexpr int STRAIGHT_FLUSH = 500;
inline constexpr int ROYAL_FLUSH = 1000;

// Each value is the whole award for that number of players, not a step: busting three pays 100,
// not 10 + 50 + 100.
inline constexpr int BUST_ONE_PLAYER = 10;
inline constexpr int BUST_TWO_PLAYER = 50;
inline constexpr int BUST_THREE_PLAYER = 100;
inline constexpr int BUST_FOUR_PLAYER = 250;
inline constexpr int BUST_FIVE_PLAYER = 500;
inline constexpr int BUST_SIX_PLAYER = 750;
inline constexpr int BUST_SEVEN_PLAYER = 2500;

inline constexpr int BLUF_WIN = 50;
inline constexpr int BEAT_THE_MAGNATE = 5000;
inline constexpr int RANDOM_TOURNAMENT_1ST = 25;

} // namespace boxcar::PointTypes
