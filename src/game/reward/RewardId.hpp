/*
 * Holds the keys by which rewards are defined, stored and asked for. Each constant has one entry
 * in the table of `RewardProxy`, and its text is the key of the record in
 * `RewardProxyDataVO::rewards`. `RewardProxy::init` finds an account's progress again by that same
 * text, so changing a text makes the reward start from zero for accounts that already had it.
 * Renaming the constant alone does no such harm.
 */
#pragma once

#include <string_view>

namespace boxcar::RewardId {

inline constexpr std::string_view NEW_ACCOUNT = "newAccount";
inline constexpr std::string_view NEW_PUBLIC_TRANSPORT_TRAIN = "newTransportTrain";
inline constexpr std::string_view NEW_PUBLIC_TRANSPORT_STAGE_COACH = "newTransportStageCoach";
inline constexpr std::string_view NEW_PUBLIC_TRANSPORT_BOAT = "newTransportBoat";
inline constexpr std::string_view NEW_PRIVATE_TRANSPORT = "newPrivateTransport";
inline constexpr std::string_view UPDATE_GAME = "updateGame";
inline constexpr std::string_view WIN_RANDOM_EVENT = "winRandomEvent";
inline constexpr std::string_view BEAT_MAGNATE = "beatMagnate";
inline constexpr std::string_view WIN_32_PLAYER_TOURNAMENT = "win32PlayerTournament";
inline constexpr std::string_view WIN_BIG_ASSET = "winBigAsset";
inline constexpr std::string_view RATE_THE_APP = "rateTheApp";
inline constexpr std::string_view SEND_GAME_TO_FRIEND = "sendGameToFriend";
inline constexpr std::string_view FIRST_TRY_OF_NOTORIOUS_PLAYER = "firstTryOfNotoriousPlayer";
inline constexpr std::string_view DYNAMIC_FREE_CHIPS_FROM_ADS = "dynamicFreeChipsFromAds";
inline constexpr std::string_view FACEBOOK_SHARE = "facebookShare";
inline constexpr std::string_view VIDEO_FOR_CHIPS = "videoForChips";
inline constexpr std::string_view VIDEO_FOR_DIAMONDS = "videoForDiamonds";
inline constexpr std::string_view LIKED_FACEBOOK_PAGE = "likedFacebookPage";

} // namespace boxcar::RewardId
