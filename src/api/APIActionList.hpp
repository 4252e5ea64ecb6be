/*
 * Fixes the text of the service-bus actions at compile time, so that the code that reports an
 * action and the wrapper that takes it compare the same characters. APIManager::reportAction looks
 * for that text inside the joined interestedActionList of a wrapper, and the wrapper's own
 * reportAction then picks its branch by comparing whole names. Both comparisons respect case.
 * Because the first is a search within text, a name that is part of another one also reaches the
 * wrappers that list the longer name. The views point at string literals, so they stay valid for
 * the whole run.
 */
#pragma once

#include <string_view>

/// The names of the actions on the service bus. Many belong to services that this game has no wrapper for. A value
/// is what travels, and need not be spelt like its constant.
namespace boxcar::APIActionList {

// Social sharing and mail
inline constexpr std::string_view FACEBOOK_CONNECT = "facebookconnect";
// All lower case, unlike mailSent below. A report of "sendMail" would not match a wrapper that
// lists this name.
inline constexpr std::string_view SEND_MAIL = "sendmail";
inline constexpr std::string_view MAIL_SENT = "mailSent";
inline constexpr std::string_view FACEBOOK_LOGIN_REQUEST_SENT = "facebookLoginRequestSent";
inline constexpr std::string_view FACEBOOK_NAME_RETRIEVED = "facebookNameRetrieved";
inline constexpr std::string_view WALL_POST = "wallPost";
inline constexpr std::string_view FACEBOOK_SHARE_AVAILABLE_RETREIVED = "facebookShareAvailableRetreived";
// Part of facebookShareComplete and of facebookShareAvailableRetreived, so a wrapper that lists
// either of those is handed this action too.
inline constexpr std::string_view FACEBOOK_SHARE = "facebookShare";
inline constexpr std::string_view FACEBOOK_SHARE_COMPLETE = "facebookShareComplete";
inline constexpr std::string_view FACEBOOK_LIKE = "facebookLike";
inline constexpr std::string_view SHARE_GAME = "shareGame";

// The games service
inline constexpr std::string_view GOOGLE_PLUS_LOGIN_REQUEST = "googlePlustLoginReq";
// GooglePlayServicesApiProxy treats googlePlustLoginReq and this name alike, but gives its answer,
// good or bad, under this one. Whoever waits for a sign-in must therefore listen for this name,
// whichever action began it.
inline constexpr std::string_view GOOGLE_PLAY_SERVICES_LOGIN_REQUEST = "googlePlayServicesLoginReq";
// Also switches the automatic sign-in off, which lasts beyond the run, even when nobody is signed
// in. The answer comes under the same name once the service reports the sign-out; a request made
// while signed out gets none.
inline constexpr std::string_view GOOGLE_PLAY_SERVICES_SIGNOUT_REQUEST = "googlePlayServicesSignOutReq";
inline constexpr std::string_view SUBMIT_ACHIEVEMENT_GP = "submitAchievementGP";
inline constexpr std::string_view SUBMIT_SCORE_TO_GOOGLE_PLAY = "submitScoreToGP";
// Signs in as well only if the host still wants automatic sign-in. Once the wrapper is connected,
// a repeat does nothing.
inline constexpr std::string_view CONNECT_TO_GOOGLE_PLAY = "connectToGooglePlay";
inline constexpr std::string_view SHOW_ACHIEVEMENTS_GP = "showAchievementsGP";
// The parameter is optional text, passed on to the service as the leaderboard to show.
inline constexpr std::string_view SHOW_LEADERBOARD = "showLeaderboard";

// Scores, and other stores' games services
inline constexpr std::string_view SUBMIT_SCORE = "submitscore";
inline constexpr std::string_view NEW_LEVEL = "newlevel";
// Found inside submitAchievementGP and submitAchievementGC. GooglePlayServicesApiProxy lists the
// former, so it receives this action as well and lets it pass without a branch.
inline constexpr std::string_view SUBMIT_ACHIEVEMENT = "submitAchievement";
// Differs from SUBMIT_SCORE_TO_GAME_CIRCLE only in the case of its last letter, Gc against GC. A
// comparison that ignored case would merge the two actions.
inline constexpr std::string_view SUBMIT_SCORE_TO_GAME_CENTER = "submitScoreToGc";
// Also part of showAchievementsGP and showAchievementsGC, with the same effect as for
// submitAchievement.
inline constexpr std::string_view SHOW_ACHIEVEMENTS = "showAchievements";
inline constexpr std::string_view CONNECT_TO_GAME_CENTER = "connectToGameCenter";
inline constexpr std::string_view SUBMIT_ACHIEVEMENT_GC = "submitAchievementGC";
inline constexpr std::string_view SUBMIT_SCORE_TO_GAME_CIRCLE = "submitScoreToGC";
inline constexpr std::string_view CONNECT_TO_GAME_CIRCLE = "connectToGameCircle";
inline constexpr std::string_view SHOW_ACHIEVEMENTS_GC = "showAchievementsGC";

// The rating prompt
inline constexpr std::string_view RATE_PROMPT_ON_LAUNCH = "ratePromptOnLaunch";
inline constexpr std::string_view RATE_PROMPT_RATE_SELECTED = "ratePromptRateSelected";
inline constexpr std::string_view OPEN_RATE_PROMPT_POPUP = "openRatePromptPopup";
// Not matched by a search for openRatePromptPopup, since the O is a capital here.
inline constexpr std::string_view WILL_OPEN_RATE_PROMPT_POPUP = "willOpenRatePromptPopup";
inline constexpr std::string_view RATE_PROMPT_CANCEL_SELECTED = "ratePromptCancelSelected";
inline constexpr std::string_view RATE_PROMPT_OPENED = "ratePromptOpened";

// Analytics
inline constexpr std::string_view TRACK_EVENT = "trackEvent";
inline constexpr std::string_view TRACK_BUSINESS_EVENT = "trackBusinessEvent";
inline constexpr std::string_view TRACK_ERROR = "trackError";
// Design events that still wait for a user in AnalyticsApiProxy stay there; this only tells the
// client to send.
inline constexpr std::string_view SEND_EVENTS = "sendEvents";
// Ends that wait: the held events go out in the order they came, and later ones go straight
// through.
inline constexpr std::string_view USER_CREATED = "userCreated";

// Application and game events
inline constexpr std::string_view APP_DEACTIVATED = "appDeactivated";
inline constexpr std::string_view POKER_STARTED = "pokerStarted";
inline constexpr std::string_view POKER_ENDED = "pokerEnded";
inline constexpr std::string_view CITY_ENTERED = "cityEntered";
inline constexpr std::string_view APP_FIRST_RUN = "appFirstRun";
inline constexpr std::string_view APP_RUN = "appRun";
inline constexpr std::string_view WON_AWARD = "wonAward";
// Lets GooglePlayServicesApiProxy record a sign-in that failed earlier in the run, when there may
// have been no account to record it on.
inline constexpr std::string_view ACCOUNT_CREATED = "accountCreated";
inline constexpr std::string_view DEVICE_OS_VERSION = "device_Os_Version";
inline constexpr std::string_view DEVICE_NAME = "device_Name";
inline constexpr std::string_view MAGNATE_BEATEN = "magnateBeaten";
inline constexpr std::string_view MUTE_BACKGROUND_SOUND_ACTIVE = "muteBackgroundSoundActive";
inline constexpr std::string_view TURN_OFF_BACKGROUND_SOUND = "turnOffBackgroundSound";
inline constexpr std::string_view PPA_EVENT = "ppaEvent";
inline constexpr std::string_view INIT_NATIVESAVE = "initNativeSave";

// Ads
inline constexpr std::string_view SHOW_AD = "showAd";
// Travels as closeAd, so a search for "removeAd" in a wrapper's list finds nothing.
inline constexpr std::string_view REMOVE_AD = "closeAd";
inline constexpr std::string_view LISTEN_AD_CLOSING = "listenAdClosing";
inline constexpr std::string_view GET_AD_REWARD = "getAdReward";
inline constexpr std::string_view SHOW_TAPJOY_OFFERWALL = "showTapjoyOfferwall";
// Contains showAd, so a wrapper that lists this name is also handed that action.
inline constexpr std::string_view SHOW_ADCOLONY_VIDEO = "showAdColonyVideo";
// Travels as getAdColonyVideo. Neither this value nor showAdColonyVideo is part of the other, so
// the two stay apart.
inline constexpr std::string_view GET_DAILYVIDEO_REWARD = "getAdColonyVideo";
inline constexpr std::string_view GET_TAPJOY_REWARD = "getTapjoyReward";
inline constexpr std::string_view SHOW_INTERSTITIAL = "showInterstitial";
inline constexpr std::string_view CACHE_INTERSTITIAL_LOCATION = "cacheInterstitialLocation";
inline constexpr std::string_view HIDE_INTERSTITIAL = "hideInterstitial";
inline constexpr std::string_view CLOSE_INTERSTITIAL_AD = "closeInterstitialAd";
// Shares its words with closeInterstitialAd but not their order, so a search for one does not find
// the other.
inline constexpr std::string_view INTERSTITIAL_CLOSED = "interstitialClosed";
inline constexpr std::string_view SHOW_BANNER = "showBanner";
inline constexpr std::string_view HIDE_BANNER = "hideBanner";
inline constexpr std::string_view INIT_HEYZAP = "initHeyzap";
inline constexpr std::string_view SHOW_HEYZAP_DEBUG = "showHeyzapDebug";
inline constexpr std::string_view SHOW_VIDEO_FOR_CHIPS = "showVideoForChips";
inline constexpr std::string_view SHOW_VIDEO_FOR_DIAMONDS = "showVideoForDiamonds";

// House ads
inline constexpr std::string_view LOAD_CORVOAD = "loadCorvoAd";
inline constexpr std::string_view LOADED_CORVOAD = "loadedCorvoAd";
inline constexpr std::string_view NO_CORVOAD_AVAILABLE = "noCorvoAdAvailable";
inline constexpr std::string_view SHOW_CORVOAD = "showCorvoAd";
inline constexpr std::string_view REMOVE_CORVOAD = "removeCorvoAd";
inline constexpr std::string_view CLOSED_CORVOAD = "closedCorvoAd";
inline constexpr std::string_view CLICKED_CORVOAD = "clickedCorvoAd";
inline constexpr std::string_view DISMISSED_CORVOAD = "dismissedCorvoAd";

// Local reminders
inline constexpr std::string_view SEND_LOCAL_NOTIFICATION = "sendLocalNotification";
inline constexpr std::string_view REMOVE_LOCAL_NOTIFICATION = "removeLocalNotification";
inline constexpr std::string_view RESET_BADGE_NUMBER = "resetBadgeNumber";

// Cloud save
inline constexpr std::string_view CLOUD_LOGIN = "cloudLogin";
// Begins with cloudLogin, so listing this name alone also brings in that action.
inline constexpr std::string_view CLOUD_LOGIN_CHECK = "cloudLoginCheck";
inline constexpr std::string_view CLOUD_STORE_DATA = "cloudStoreData";
inline constexpr std::string_view CLOUD_RETRIEVE_DATA = "cloudRetrieveData";
inline constexpr std::string_view CLOUD_SET_SESSION = "cloudSetSession";
inline constexpr std::string_view CLOUD_REFRESH_SESSION = "cloudRefreshSession";
inline constexpr std::string_view CLOUD_ENABLE = "cloudEnable";
inline constexpr std::string_view CLOUD_DISABLE = "cloudDisable";
inline constexpr std::string_view CLOUD_START_RESTORE = "cloudStartRestore";

} // namespace boxcar::APIActionList
