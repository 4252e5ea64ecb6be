/*
 * Maps constants to the paths of the game's sound files, grouped as music, effects, dealer's voice
 * and players' voices. These are file paths, whereas `SoundNames` holds the short names used in
 * requests. Several constants have the same name in both namespaces and all are `string_view`, so
 * a mix-up compiles; keep the namespace in front. The compiler does not check that a file exists
 * either, so a path has to change together with its file.
 */
#pragma once

#include <string_view>

/// The sound files, relative to the application directory.
namespace boxcar::SoundUrls {

// Background tracks
inline constexpr std::string_view KOT_MENU = "sounds/music/menu.ogg";
// The constant and its file go by different names here: the path says "table".
inline constexpr std::string_view BACKROOM_LOOP = "sounds/music/table.ogg";
inline constexpr std::string_view TRAVEL_LOOP = "sounds/music/travel.ogg";
// The file is named for the town; `SoundManagerDataVO::id` can carry the town whose music is
// wanted.
inline constexpr std::string_view OUTSIDE_LOOP = "sounds/music/town.ogg";

// Effects
inline constexpr std::string_view DEAL_CARDS = "sounds/effects/deal.ogg";
// `SoundNames::CHIPS` is the text "chips", not this path.
inline constexpr std::string_view CHIPS = "sounds/effects/chips.ogg";
// The sound of a turned card. The spoken folds are separate files among the players' voices.
inline constexpr std::string_view FOLD = "sounds/effects/turn_card.ogg";
inline constexpr std::string_view CHECK_KNOCK = "sounds/effects/knock.ogg";
inline constexpr std::string_view INTERFACE_CLICK = "sounds/effects/click.ogg";
inline constexpr std::string_view SELL = "sounds/effects/sell.ogg";
inline constexpr std::string_view SPARKLES = "sounds/effects/sparkles.ogg";
inline constexpr std::string_view ROOSTER = "sounds/effects/rooster.ogg";
inline constexpr std::string_view TROPHY = "sounds/effects/trophy.ogg";
// Losing has this effect only; no player style has a voice file for it.
inline constexpr std::string_view PLAYER_LOSE = "sounds/effects/lose.ogg";
// The effect for a win. `SoundNames::PLAYER_WIN` also serves as the request for a winner's voice,
// whose files are the `_WIN` entries of the player styles.
inline constexpr std::string_view PLAYER_WIN = "sounds/effects/win.ogg";
inline constexpr std::string_view LOGO = "sounds/effects/logo.ogg";

// The dealer's voice
inline constexpr std::string_view DEALER_FLOP = "sounds/voices/dealer_flop.ogg";
inline constexpr std::string_view DEALER_TURN = "sounds/voices/dealer_turn.ogg";
inline constexpr std::string_view DEALER_RIVER = "sounds/voices/dealer_river.ogg";
// The call is the dealer line that exists in a male and a female version; flop, turn and river
// have one file each.
inline constexpr std::string_view DEALER_MALE_CALL = "sounds/voices/dealer_male_call.ogg";
// The number in the constant has no counterpart in the file name, and there is no second female
// call.
inline constexpr std::string_view DEALER_FEMALE_CALL_1 = "sounds/voices/dealer_female_call.ogg";

// The players' voices
inline constexpr std::string_view MALE_STYLE_1_FOLD = "sounds/voices/male_1_fold.ogg";
// Each of the six player styles, three male and three female, has the same six files: fold, raise,
// check, bet, all-in and win. A call is missing from the set; the files for it are the dealer's. A
// new style needs all six to match the others.
inline constexpr std::string_view MALE_STYLE_1_RAISE = "sounds/voices/male_1_raise.ogg";
inline constexpr std::string_view MALE_STYLE_1_CHECK = "sounds/voices/male_1_check.ogg";
inline constexpr std::string_view MALE_STYLE_1_BET = "sounds/voices/male_1_bet.ogg";
inline constexpr std::string_view MALE_STYLE_1_ALLIN = "sounds/voices/male_1_allin.ogg";
inline constexpr std::string_view MALE_STYLE_1_WIN = "sounds/voices/male_1_win.ogg";
// The style number appears in both the constant and the path, so style 2 pairs with "male_2".
inline constexpr std::string_view MALE_STYLE_2_FOLD = "sounds/voices/male_2_fold.ogg";
inline constexpr std::string_view MALE_STYLE_2_RAISE = "sounds/voices/male_2_raise.ogg";
inline constexpr std::string_view MALE_STYLE_2_CHECK = "sounds/voices/male_2_check.ogg";
inline constexpr std::string_view MALE_STYLE_2_BET = "sounds/voices/male_2_bet.ogg";
inline constexpr std::string_view MALE_STYLE_2_ALLIN = "sounds/voices/male_2_allin.ogg";
inline constexpr std::string_view MALE_STYLE_2_WIN = "sounds/voices/male_2_win.ogg";
inline constexpr std::string_view MALE_STYLE_3_FOLD = "sounds/voices/male_3_fold.ogg";
inline constexpr std::string_view MALE_STYLE_3_RAISE = "sounds/voices/male_3_raise.ogg";
inline constexpr std::string_view MALE_STYLE_3_CHECK = "sounds/voices/male_3_check.ogg";
inline constexpr std::string_view MALE_STYLE_3_BET = "sounds/voices/male_3_bet.ogg";
inline constexpr std::string_view MALE_STYLE_3_ALLIN = "sounds/voices/male_3_allin.ogg";
inline constexpr std::string_view MALE_STYLE_3_WIN = "sounds/voices/male_3_win.ogg";
// The female styles count from 1 again, so a style number identifies a voice only together with
// the gender.
inline constexpr std::string_view FEMALE_STYLE_1_FOLD = "sounds/voices/female_1_fold.ogg";
inline constexpr std::string_view FEMALE_STYLE_1_RAISE = "sounds/voices/female_1_raise.ogg";
inline constexpr std::string_view FEMALE_STYLE_1_CHECK = "sounds/voices/female_1_check.ogg";
inline constexpr std::string_view FEMALE_STYLE_1_BET = "sounds/voices/female_1_bet.ogg";
inline constexpr std::string_view FEMALE_STYLE_1_ALLIN = "sounds/voices/female_1_allin.ogg";
inline constexpr std::string_view FEMALE_STYLE_1_WIN = "sounds/voices/female_1_win.ogg";
inline constexpr std::string_view FEMALE_STYLE_2_FOLD = "sounds/voices/female_2_fold.ogg";
inline constexpr std::string_view FEMALE_STYLE_2_RAISE = "sounds/voices/female_2_raise.ogg";
inline constexpr std::string_view FEMALE_STYLE_2_CHECK = "sounds/voices/female_2_check.ogg";
inline constexpr std::string_view FEMALE_STYLE_2_BET = "sounds/voices/female_2_bet.ogg";
inline constexpr std::string_view FEMALE_STYLE_2_ALLIN = "sounds/voices/female_2_allin.ogg";
inline constexpr std::string_view FEMALE_STYLE_2_WIN = "sounds/voices/female_2_win.ogg";
inline constexpr std::string_view FEMALE_STYLE_3_FOLD = "sounds/voices/female_3_fold.ogg";
inline constexpr std::string_view FEMALE_STYLE_3_RAISE = "sounds/voices/female_3_raise.ogg";
inline constexpr std::string_view FEMALE_STYLE_3_CHECK = "sounds/voices/female_3_check.ogg";
inline constexpr std::string_view FEMALE_STYLE_3_BET = "sounds/voices/female_3_bet.ogg";
inline constexpr std::string_view FEMALE_STYLE_3_ALLIN = "sounds/voices/female_3_allin.ogg";
inline constexpr std::string_view FEMALE_STYLE_3_WIN = "sounds/voices/female_3_win.ogg";

} // namespace boxcar::SoundUrls
