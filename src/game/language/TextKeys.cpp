/*
 * Gathers the names of the texts into one flat list, in which each entry also carries its kind and
 * its use. The names stand in four arrays, and the array that holds a name decides both:
 * declareKeys walks the arrays in a fixed order and puts the same pair on every name of one array.
 * textKeys runs that once, keeps the result for the rest of the program and hands it out by
 * reference. To reclassify a key, move its name to another array; the functions below need no
 * change for that.
 */
#include "game/language/TextKeys.hpp"

#include <span>

namespace boxcar {
namespace {

// No key may be named after a poker action id ("check", "fold", ...): the seat info box tries the id as a key first.

// clang-format off
constexpr std::string_view GAME_TEXTS[] = {
    // Buttons and common words
    "yes", "no", "ok", "cancel", "close", "back", "exit", "skip", "loading", "menu", "options", "language", "play",
    "playPoker", "login",
    // Confirmations
    "exitApplicationConfirmationTitle", "exitApplicationConfirmationText", "leavetable", "giveupNotify",
    "ask_gpg_login",
    // Poker action words
    "pokerTermCall", "pokerTermAllin", "pokerTermRaise", "pokerTermFold", "pokerTermBet", "pokerTermCheck",
    "pokerTermWinner", "youWonXAmount", "youSplitXAmount", "uncalledXBack", "pokerTermFoldandskip",
    // Hand names
    "pokerhandsith", "RoyalFlush", "StraightFlush", "FourofaKind", "FullHouse", "Flush", "Straight", "ThreeofaKind",
    "Twopair", "Pair", "Highcard",
    // Table captions and messages
    "Lastresult", "onthetable", "Top8", "Tournament", "OverviewTable", "playersLeftVsPlayersAtStart",
    "playersAmountTournament", "playersLeft", "playerList_1stPlayerWins", "playerList_2ndPlayerWins",
    "playerList_3rdPlayerWins", "showCards", "hideCards", "completeTutorialMessage", "playerPlaying", "playerFolded",
    // Mood captions
    "needChips", "bigStackBully", "steamy", "tilt", "busted", "lucky", "onFire",
    // Place names
    "elpaso", "amarillo", "lubbock", "fortstockton", "abilene", "sanangelo", "killeen", "sanantonio", "wichitafalls",
    "fortworth", "arlington", "waco", "austin", "dallas", "victoria", "rockport", "longview", "houston", "galveston",
    "nationalpark", "coalmine", "coppermine", "goldmine", "oilfield",
    // Tutorial steps
    "Txt_HelpChap1RepeatTitle", "Txt_HelpChap1RepeatText", "Txt_HelpChap1Title1", "Txt_HelpChap1Text1",
    "Txt_HelpChap1Title2", "Txt_HelpChap1Text2", "Txt_HelpChap1Title3", "Txt_HelpChap1Text3", "Txt_HelpChap1Title4",
    "Txt_HelpChap1Text4", "Txt_HelpChap1Title5", "Txt_HelpChap1Text5", "Txt_HelpChap1Title6", "Txt_HelpChap1Text6",
    "Txt_HelpChap1Title7", "Txt_HelpChap1Text7", "Txt_HelpChap1Title9", "Txt_HelpChap1Text9", "Txt_HelpChap1Title10",
    "Txt_HelpChap1Text10", "Txt_HelpChap1Title11", "Txt_HelpChap1Text11", "Txt_HelpChap1Title12", "Txt_HelpChap1Text12",
    "Txt_HelpChap1Title13", "Txt_HelpChap1Text13", "Txt_HelpChap1Title14", "Txt_HelpChap1Text14",
    "Txt_HelpChap1Title15", "Txt_HelpChap1Text15", "Txt_HelpChap1Title18", "Txt_HelpChap1Text18",
    "Txt_HelpChap1Title19", "Txt_HelpChap1Text19", "Txt_HelpChap1Title20", "Txt_HelpChap1Text20",
    "Txt_HelpChap1Title21", "Txt_HelpChap1Text21", "Txt_HelpChap1Text22", "Txt_HelpChap1Text23",
    "Txt_HelpChap1Text24", "Txt_HelpChap1Text25", "Txt_HelpChap2Title1", "Txt_HelpChap2Text1", "Txt_HelpChap2Title2",
    "Txt_HelpChap2Text2", "Txt_HelpChap2Title3", "Txt_HelpChap2Text3", "Txt_HelpChap2Title4", "Txt_HelpChap2Text4",
    "Txt_HelpChap2Title5", "Txt_HelpChap2Text5", "Txt_HelpChap2Title6", "Txt_HelpChap2Text6", "Txt_HelpChap2Title7",
    "Txt_HelpChap2Text7", "Txt_HelpChap2Title8", "Txt_HelpChap2Text8", "Txt_HelpChap2Title9", "Txt_HelpChap2Text9",
    "Txt_HelpChap2Title10", "Txt_HelpChap2Text10", "Txt_HelpChap2Title12", "Txt_HelpChap2Text12",
    "Txt_HelpChap2Title13", "Txt_HelpChap2Text13", "Txt_HelpChap2Text14", "Txt_HelpChap3Title1", "Txt_HelpChap3Text1",
    "Txt_HelpChap3Title2",
    "Txt_HelpChap3Text2", "Txt_HelpChap3Title3", "Txt_HelpChap3Text3", "Txt_HelpChap3Title4", "Txt_HelpChap3Text4",
    "Txt_HelpChap3Title5", "Txt_HelpChap3Text5", "Txt_HelpChap3Title6", "Txt_HelpChap3Text6", "Txt_HelpChap3Title7",
    "Txt_HelpChap3Text7", "Txt_HelpChap3Title8", "Txt_HelpChap3Text8", "Txt_HelpChap3Title9", "Txt_HelpChap3Text9",
    "Txt_HelpChap3Title10", "Txt_HelpChap3Text10", "Txt_HelpChap3Title11", "Txt_HelpChap3Text11",
    "Txt_HelpChap3Title12", "Txt_HelpChap3Text12", "Txt_HelpChap3Title13", "Txt_HelpChap3Text13", "Txt_HelpChap3Text14",
    "Txt_HelpChap3Text15", "Txt_HelpChap3Text16", "Txt_HelpChap3Title17", "Txt_HelpChap3Text17", "Txt_HelpChap4Title1",
    "Txt_HelpChap4Text1", "Txt_HelpChap4Title2", "Txt_HelpChap4Text2", "Txt_HelpChap4Title3", "Txt_HelpChap4Text3",
    "Txt_HelpChap4Text5",
    "Txt_HelpChap5Title1", "Txt_HelpChap5Text1",
    // Tutorial menu and controls
    "Txt_HelpMenu_PokerLearn", "Txt_HelpMenu_menu1Title", "Txt_HelpMenu_menu1Text", "Txt_HelpMenu_menu2Title",
    "Txt_HelpMenu_menu2Text", "Txt_HelpMenu_menu3Title", "Txt_HelpMenu_menu3Text", "Txt_HelpMenu_menu4Title",
    "Txt_HelpMenu_menu4Text", "Txt_HelpMenu_menu5Title", "Txt_HelpMenu_menu5Text", "tutorialNext",
    "tutorialNextSubject", "tutorialStopTutorial",
    // Options
    "MUSIC", "EFFECTS", "VOICES", "opt_pokerSpeed",
    // Splash and upsell
    "upsellTitle", "singlePlayer", "multiPlayer", "offlinePoker", "offlinePoker2", "onlinePoker", "playAgainst",
    // Instructions
    "Instructions", "pokerhands", "blinds", "preflop", "flop", "turnriver", "showdown", "InstructionButton",
    "InstructionSmBlind", "InstructionBgBlind", "InstructionPreFlop", "InstructionFlop", "InstructionTurn",
    "InstructionRiver", "InstructionShowdown", "instBlind", "instSmBlind", "instBgBlind", "instPreflop", "instFlop",
    "instTurn", "instRiver", "instShowdown",
    // Age gate
    "ageLock_content1", "ageLock_content2", "ageLock_too_young", "ageLock_attempt", "ageLock_try_again",
    // Tip bubbles
    "tip_hideAllTips", "Txt_Tip", "Txt_Tip_WelcomeToTournament_Message", "Txt_Tip_NextDayWin_Header",
    "Txt_Tip_NextDayWin_Message", "Txt_Tip_NextDay_Header", "Txt_Tip_NextDay_Message", "Txt_Tip_WinHouses_Header",
    "Txt_Tip_WinHouses_Message", "Txt_Tip_LeaveTable_Header", "Txt_Tip_LeaveTable_Message",
    // Rewards
    "toCongratulations", "rewardOnlyCash", "rewardOnlyWildCard", "rewardOnlyDiamond", "rewardCashandWildCard",
    "rewardHeader_newPrivateTransport", "rewardBody_newPrivateTransport", "rewardHeader_beatMagnate",
    "rewardBody_beatMagnate", "rewardHeader_winBigAsset", "rewardBody_winBigAsset", "rewardHeader_rateTheApp",
    "rewardBody_rateTheApp", "rewardHeader_sendGameToFriend", "rewardBody_sendGameToFriend",
    "rewardHeader_dynamicFreeChipsFromAds", "rewardBody_dynamicFreeChipsFromAds", "rewardHeader_facebookShare",
    "rewardBody_facebookShare",
    // Rating
    "rt_rate", "rt_rateButton", "rate_text", "ratingHeader", "ratingText", "ratingBtnRate", "ratingBtnLater",
    "ratingBntNever",
    // Sharing and reminders
    "facebookShareMessageTitle", "facebookShareMessageSubTitle", "facebookShareMessageDescription", "localPush01",
    "localPush02", "localPush03", "localPush04", "localPush05",
    // Accounts and player names
    "yourName", "cowboy", "cowgirl", "accountLoading", "accountLoadingFailed", "femaleNames", "maleNames", "lastNames",
};

// Each name here starts with "desktop_" and no name in the other arrays does, so the prefix alone
// keeps these keys from clashing with the rest. A name added here becomes a required text, because
// TextUse::Desktop asks every table to set it: one new notice means a new entry in each of the
// thirteen language files. The grouping has no effect on the kind or use of a key. It only fixes
// the place in the list, where this whole array follows GAME_TEXTS.
constexpr std::string_view DESKTOP_TEXTS[] = {
    "desktop_noStorePage",  "desktop_noSocialPage", "desktop_noRating", "desktop_achievements",
    "desktop_localProfile", "desktop_unlocked",     "desktop_locked",   "desktop_allLessons",
    // A damaged save file
    "desktop_saveDamagedTitle", "desktop_saveDamagedAll", "desktop_saveDamagedReset", "desktop_saveDamagedDetail",
    "desktop_saveDamagedProfile", "desktop_saveDamagedName", "desktop_saveDamagedDifficulty",
    "desktop_saveDamagedSettings", "desktop_saveDamagedProgress",
    "desktop_saveDamagedSeparator", "desktop_saveDamagedCopy", "desktop_saveDamagedEmpty",
    // A start that cannot use the save folder
    "desktop_cannotStartTitle", "desktop_cannotStartInTheWay", "desktop_cannotStartNoPermission", "desktop_cannotStartNoFolderPermission",
    "desktop_cannotStartDiskFull", "desktop_cannotStartOther", "desktop_cannotStartFileInTheWay",
    "desktop_cannotStartReadOnlyFile", "desktop_cannotStartRunning", "desktop_cannotStartNewerSave",
    "desktop_cannotStartLink",
    "desktop_cannotStartPathTooLong",
    "desktop_cannotStartGraphics",
    // A save during play that the disk would not take
    "desktop_saveFailedTitle", "desktop_saveFailedProgress", "desktop_saveFailedSettings", "desktop_saveFailedAll",
    "desktop_saveFailedDiskFull", "desktop_saveFailedFolderGone", "desktop_saveFailedNoPermission",
    "desktop_saveFailedOther", "desktop_saveFailedRetry",
};

// Some numbered series are split between this array and GAME_TEXTS, so a gap in one is filled by
// the other. Chapter 1 of the tutorial has titles 7 and 9 there and title 8 here; the header of
// the tournament welcome tip is here and its message is there. When this game starts to read one
// of these texts, move the name and do not copy it, or the list will hold it twice with two
// different uses. Case matters as well: "instructions" here and "Instructions" in GAME_TEXTS are
// two separate keys.
constexpr std::string_view WIDER_GAME_TEXTS[] = {
    // Loading tips
    "tip01", "tip02", "tip03", "tip04", "tip05", "tip06", "tip07", "tip08", "tip09", "tip10", "tip11", "tip12", "tip13",
    "tip14", "tip15", "tip16", "tip17", "tip18", "tip19", "tip20", "tip21", "tip22", "tip23", "tip24", "tip25",
    // Trophy names and descriptions
    "trop_allinafterflop", "trop_desc_allinafterflop", "trop_allinafterriver", "trop_desc_allinafterriver",
    "trop_allinafterturn", "trop_desc_allinafterturn", "trop_allinbeforeflop", "trop_desc_allinbeforeflop",
    "trop_allinvs1", "trop_desc_allinvs1", "trop_allinvs2", "trop_desc_allinvs2", "trop_allinvs3", "trop_desc_allinvs3",
    "trop_beat1player", "trop_desc_beat1player", "trop_beat2players", "trop_desc_beat2players", "trop_beat3players",
    "trop_desc_beat3players", "trop_beat1pair", "trop_desc_beat1pair", "trop_beat2pair", "trop_desc_beat2pair",
    "trop_biglaydown", "trop_desc_biglaydown", "trop_blufandwin", "trop_desc_blufandwin", "trop_place4Tournament",
    "trop_desc_place4Tournament", "trop_place5Tournament", "trop_desc_place5Tournament", "trop_place1Tournament",
    "trop_desc_place1Tournament", "trop_place2Tournament", "trop_desc_place2Tournament", "trop_place3Tournament",
    "trop_desc_place3Tournament", "trop_backNeedChips", "trop_desc_backNeedChips", "trop_beat3ofakind",
    "trop_desc_beat3ofakind", "trop_beat4ofakind", "trop_desc_beat4ofakind", "trop_beataflush", "trop_desc_beataflush",
    "trop_beatastraight", "trop_desc_beatastraight", "trop_beatafullhouse", "trop_desc_beatafullhouse",
    "trop_bigTournament", "trop_desc_bigTournament", "trop_bustonfire", "trop_desc_bustonfire", "trop_lose0chips",
    "trop_desc_lose0chips", "trop_multisteam", "trop_desc_multisteam", "trop_winmultipot", "trop_desc_winmultipot",
    "trop_bust25", "trop_desc_bust25", "trop_bust100", "trop_desc_bust100", "trop_bust250", "trop_desc_bust250",
    "coalmine_Trop", "coalmine_Trop_desc", "coppermine_Trop", "coppermine_Trop_desc", "goldmine_Trop",
    "goldmine_Trop_desc", "nationalpark_Trop", "nationalpark_Trop_desc", "oilfield_Trop", "oilfield_Trop_desc",
    // Menus, options and accounts
    "mainmenu", "Gamepaused", "exitgame", "trophyroom", "statistics", "instructions", "tutorial", "settings",
    "noOfPlayers", "bbStartVal", "winnerRec", "chooseCard", "cp_playerAmount", "TIPS", "btn_on", "btn_off", "tm_sr",
    "tm_hr", "speedFast", "speedNormal", "setPokerspeedConfirmTitle", "quickpoker", "normal", "hard", "difficulty",
    "newbtn", "otherplayer", "choosegender", "gender", "accountLimit", "oth_select", "oth_new", "playerNameFewChar",
    "newAccount_atLeast3Char", "deletecareertitle", "deletecareerconformation", "actionRequiresAccountHeader",
    "actionRequiresAccountBody", "saveNotify", "leaveNotify", "areYouSureToExit", "moreGames", "map", "more", "next",
    "go", "and", "to", "oror", "you", "Stranger", "restart", "try_again_later", "updateNow", "cloud_unexpected_error",
    "not_connected_to_internet", "connect_with_google", "restore_game_with_google", "tip", "ageLock_attempt_plural",
    // Scores, statistics and results
    "Stars", "Poker_money_won", "Realestate_profit", "Money_spend", "Money_gained", "DayResult", "submithighscore",
    "totalscore", "wontext", "menuStatistics", "menuTodaysEarnings", "Houses", "statsgameprogess", "statstournaments",
    "statscashgames", "statsprofit", "statsplayed", "statsProgression", "st_tournaments", "st_cashGames", "st_played",
    "st_profit", "st_houses", "dly_pg", "dly_rent", "dly_other", "dly_total", "DailyIncome", "gameOver",
    "youLostXAmount", "youWonXWildCard", "youWonXDolarAndXWildCard", "youWonXDiamondsAndXWildCard",
    "youWonQuickPoker", "youLostQuickPoker", "youLostXWildcards", "youLostXAmountAndWildcards", "youWonA", "e1e", "e2e",
    "e3e", "eedefault", "suffix_first", "suffix_second", "suffix_third", "PlayerStateChips", "PlayerStateBet",
    "PlayerStateRank", "PlayerStateState", "pot", "nervous", "cashgame",
    // Map, towns, property and reputation
    "texas", "chooselocation", "owner", "value", "Sell", "Buy", "Contract", "YourOwn", "Certificate",
    "buyAllCitiesOnRing", "buyAllCitiesOnTexas", "green", "orange", "purple", "red", "yellow", "blue",
    "overallReputation", "localReputation", "yourReputation", "ownedBy", "dailyProfit", "price", "building",
    "current_owner", "reputation_popup", "reputation_saloon_popup", "noTournamentClickNextDay",
    "noCashGameClickNextDay", "nextDayConfirmTitle", "playBeforeSleep", "winUpTo",
    // Transport
    "optionalBigTransportation", "optionalBigTransportationLeavingInFuture", "introTextBigTransportation",
    "trainTravelBlocked", "chooseDestination", "leavesToday", "travelTitle0", "travelTitle1", "travelTitle2", "leave",
    "notEnoughMoneyTitle", "notEnoughMoneyBt0Content", "notEnoughMoneyBt1Content", "notEnoughMoneyBt2Content",
    "useTransport1Title", "useTransport1Content", "useTransport2Title", "useTransport2Content", "useTransport3Title",
    "useTransport3Content", "useTransport4Title", "useTransport4Content", "stagecoach", "train", "riverboat", "ship",
    "nextTransportDay", "leavesIn", "xDays", "xDay", "day", "days", "In", "inXDays", "arrivalIn", "ts_destination",
    "ts_youAreHere", "railTransportCompany", "shipTransportCompany", "horseTransportCompany",
    "playTutorialDuringTravelHeader", "playTutorialDuringTravelMsh",
    // Town encounters
    "playTournament", "playOrStart", "join", "organise", "playShop", "playBank", "playCashgame", "getHorse",
    "playCashgameWon", "playCashgameLosed", "playTournamentWon", "playTournamentLosed", "playTournamentWonAmarillo",
    "doYouWantToPlayPoker", "playPokerNotEnoughMoney", "playCashNotEnoughMoney", "playMajorGame",
    "playMajorGameTomorrow", "playMayorGameWon", "playPokerWithMayorNotEnoughMoney", "playRandomTournament",
    "playRandomTournamentNotEnoughMoney", "HelpStandUpFirstTournament", "HelpAmarilloBuyHouses",
    "HelpAmarilloBuyHousesGeneral", "amarillo_goToGuyWithMark",
    // Magnate and notorious players
    "magnateNotoriousGameWon", "magnateNotoriousGameLosed", "magnateNotoriousGameInvitation",
    "magnateNotoriousGameMoney", "notorious_0", "notorious_1", "notorious_2", "notorious_3", "notorious_4",
    "notorious_5", "notorious_6", "notorious_7", "notorious_8", "youWonMagnate", "youLostMagnate",
    // Big assets
    "youWonTheNationalpark", "youWonTheCoalmine", "youWonTheCoppermine", "youWonTheGoldmine", "youWonTheOilfield",
    "freeRideToCoalMine", "playBigAssetgame", "challengersAtcoalmine", "challengersAtnationalpark",
    "challengersAtcoppermine", "challengersAtgoldmine", "challengersAtoilfield", "noMoneyToPlayForCoalmine",
    "bigAssetNoMoney", "playBigAssetgameWon", "playBigAssetgameLosed", "youLostInCoalmine", "bigAssetPokerStartMessage",
    "bigAssetPokerNextPlayerMessage",
    // News headlines
    "nws_texas", "nws_today", "nws_rodeo", "nws_mag", "nws_winner", "nws_dallas", "nws_wins", "nws_cowboys", "nws_ban",
    "nws_banCity", "nws_banCityAmarillo", "nws_thePeople", "nws_change", "nws_placeToBe", "nws_poker", "nws_illegal",
    "nws_block", "nws_barfight", "nws_bankrupt", "nws_new", "nws_magnate", "nws_appointed", "nws_railroad",
    "nws_riverboat", "nws_stagecoach",
    // Special tournaments
    "mescalerotournament", "pottercountytournament", "llanoestacadotournament", "buffalosoldiertournament",
    "chisholmtrailtournament", "fortconchotournament", "coryellcountytournament", "anthonyofpaduatournament",
    "choctawtournament", "trinityrivertournament", "marrowbonespringtournament", "texasrangertournament",
    "violetcrowntournament", "sabinerivertournament", "spindletontournament", "ashtonvillatournament",
    "guadalupetournament", "fultonmansiontournament", "sp_Tournament", "sp_buyin", "sp_prices", "sp_offer",
    "sp_offerBank",
    // Trophies and medals
    "awards", "Gold", "Silver", "Bronze", "medal", "trophy", "special", "tr_remaining",
    // Hat shop
    "hs_titleText_0", "hs_titleText_1", "hs_titleText_2", "hs_buyTxt_0", "hs_buyTxt_1", "hs_subTxt",
    "hs_selectdifferent", "hs_wear", "hatBlueHat",
    // Bank, chips, diamonds and wild cards
    "bank", "bankLowOnCash", "bankGetMore", "bankNoWildcard", "bankGoto", "bankruptOffer", "bankruptGoTo",
    "bankruptGoAmr", "wildCard", "diamond", "freewildcard", "bank_getFreeChips", "bank_getFreeWildcards",
    "bank_earnFreeWildcards", "bank_earnFreeChips", "bank_earnFreeDiamonds", "bank_free", "bank_chips", "bank_diamonds",
    "bank_wildcards", "bank_watch", "bank_watchVIDEO", "bank_share", "bank_earnChips", "bank_openMenu",
    "notEnoughDiamonds", "notEnoughDiamonds_content", "revealACard", "selectYourVictim", "spendDiamondConfirmation",
    "userAvailableDiamond", "spend_diamond", "not_enough_chips", "get_more_chips", "get_more_chips_btn", "free_chips",
    "free_chips_title", "free_diamonds", "another_chips_ad", "daily_chips", "daily_claim", "rate_offer",
    // Sharing, mail and support
    "sendToFriend", "shareGamePrizeDesc", "emailSubject", "emailContent", "send", "facebookShareTitle",
    "facebookShareFree", "facebookShare", "facebook_loggedIn", "facebook_login", "facebook_like", "email_share",
    "rate_us", "recommend", "Mail_CrashReport_Subject", "Mail_CrashReport_Body", "Mail_Footer_iPhone_iPad",
    "Mail_Footer_Android", "mail_please_describe", "support", "support_email", "support_name", "support_restore",
    "support_restore_title", "support_restore_content",
    // Reminders of the wider game
    "localNotificationRandomTournamentActionLabel", "localNotificationRandomTournamentActionBody",
    "localNotificationRandomTournamentTitle", "localNotifFreeDiamondActionLabel", "localNotifFreeDiamondActionBody",
    "localNotifFreeDiamondTitle",
    // Tutorial and tip texts that no step names
    "Txt_HelpChap1Title8", "Txt_HelpChap1Text8", "Txt_HelpChap1Title16", "Txt_HelpChap1Text16", "Txt_HelpChap1Title17",
    "Txt_HelpChap1Text17", "Txt_HelpChap2RepeatTitle", "Txt_HelpChap2RepeatText", "Txt_HelpChap2Title11",
    "Txt_HelpChap2Text11", "Txt_HelpChap3RepeatTitle", "Txt_HelpChap3RepeatText", "Txt_HelpChap3RepeatTextAllIn", "Txt_HelpChap4Title4",
    "Txt_HelpChap4Text4", "Txt_HelpChap4RepeatTitle", "Txt_HelpChap4RepeatText", "Txt_HelpChap5Title2",
    "Txt_HelpChap5Text2", "Txt_HelpMenu_PokerTitle", "Txt_Tip_WelcomeToTournament_Header",
};

// These names need an array of their own because the kind is given per array, and they are the
// only ones declared as lists. The form of a name does not tell its kind: "femaleNames",
// "maleNames" and "lastNames" are plural, yet stand in GAME_TEXTS as single texts, while
// "challengersAtcoalmine" is a single text and "challengersAtcoalmineName1" a list. Do not assume
// that a list exists for each place either. "randomMessageDallas" is here, but "abilene", "waco"
// and "austin" have no list of that form, and the number of challenger lists runs from two to four
// by place.
constexpr std::string_view WIDER_GAME_LISTS[] = {
    // Town encounters
    "greetingRandom", "randomMessage", "randomMessageWon", "randomMessageTrain", "randomMessageBoat",
    "randomMessageStagecoach", "randomMessageElpaso", "randomMessageAmarillo", "randomMessageLubbock",
    "randomMessageFortstockton", "randomMessageSanangelo", "randomMessageKilleen", "randomMessageWichitafalls",
    "randomMessageFortworth", "randomMessageDallas", "randomMessageRockport", "randomMessageHouston",
    "randomMessageGalveston", "randomMessageVictoria", "randomMessageLongview", "randomMessageArlington",
    "randomMessageSanantonio", "randomMessageCoalmine", "randomMessageCoppermine", "randomMessageGoldmine",
    "randomMessageNationalpark", "randomMessageOilfield",
    // Big assets
    "challengersAtcoalmineName1", "challengersAtcoalmineName2", "challengersAtnationalparkName1",
    "challengersAtnationalparkName2", "challengersAtnationalparkName3", "challengersAtcoppermineName1",
    "challengersAtcoppermineName2", "challengersAtgoldmineName1", "challengersAtgoldmineName2",
    "challengersAtgoldmineName3", "challengersAtgoldmineName4", "challengersAtoilfieldName1",
    "challengersAtoilfieldName2", "challengersAtoilfieldName3", "challengersAtoilfieldName4",
};
// clang-format on

std::vector<TextKey> declareKeys() {
    // Starts empty and grows with each call below, so the finished list keeps the order of the
    // calls and, within each, the order of the array. Nothing on the way sorts the names, merges
    // equal ones or reports them. A name that stands in two arrays, or twice in one, therefore
    // gives two entries, and the rule that each key is listed once has to be kept by whoever edits
    // the arrays.
    std::vector<TextKey> keys;
    // The capture is by reference so that the names land in the vector that is returned; a
    // captured copy would be const in this lambda and could not be appended to. The reference
    // cannot dangle, because the lambda is called only within this function and is never stored.
    // Taking a span lets one lambda serve arrays of different lengths: each array converts to a
    // span that knows its own size, so no count has to be kept up to date when a name is added or
    // dropped.
    const auto declare = [&keys](std::span<const std::string_view> names, TextKind kind, TextUse use) {
        // Copies only the view, a pointer and a length, and not the characters. That holds because
        // the names are string literals, which live as long as the program does. A name put
        // together at run time could not be added this way unless its storage outlived the list.
        // As an example, the first pass of the first call appends {"yes", TextKind::Single,
        // TextUse::Game}.
        for (const std::string_view name : names)
            keys.push_back({name, kind, use});
    };
    // An array takes part only through its call here. A fifth array without a call would compile,
    // but its names would be absent from the list that textKeys returns. As this call comes first,
    // the list opens with "yes", the first name of GAME_TEXTS, and all the texts that this game
    // reads stand in one unbroken run. Changing the order of the four calls would move these runs
    // about, but would leave the kind and use of each key as they are.
    declare(GAME_TEXTS, TextKind::Single, TextUse::Game);
    // Takes the same kind as the call before and differs only in the use. Both uses are required
    // of every table, so the separate value does not make these texts optional; it records which
    // part of the program reads them.
    declare(DESKTOP_TEXTS, TextKind::Single, TextUse::Desktop);
    // From here on the keys are ones that a table may set although no screen of this game shows
    // them. Declaring them keeps them among the known names, so an entry such as "tip01" in a
    // language file still matches a key. The use tells them apart from the two required groups, so
    // code that looks for gaps in a table has to look at the use and not just at the name.
    declare(WIDER_GAME_TEXTS, TextKind::Single, TextUse::WiderGame);
    // The only call that passes TextKind::List, so at present each list belongs to the wider game
    // and each text with the use Game or Desktop is single. A list that this game itself reads
    // would not fit any of the four arrays: it would need a new array and a call with
    // TextKind::List and TextUse::Game. Adding its name to GAME_TEXTS would declare it as a single
    // text.
    declare(WIDER_GAME_LISTS, TextKind::List, TextUse::WiderGame);
    // The vector is moved out or built in place at the caller, so the entries are not copied one
    // by one. The lambda's reference to the local vector is not used after this point.
    return keys;
}

} // namespace

// Callers share one list and get it as const, so none of them can add or reclassify a key for the
// others. Since the list is not changed after it is built, references to its entries, and
// iterators into it, stay valid until the program shuts down.
const std::vector<TextKey>& textKeys() {
    // Built on the first call and reused by each later one. Being local to the function, the list
    // is ready even if another file asks for it while its own globals are being set up, which a
    // global vector here could not promise. The language also makes threads that arrive together
    // wait until one of them has built it. If building it throws, for lack of memory for instance,
    // the list counts as not built and the next call tries again.
    static const std::vector<TextKey> KEYS = declareKeys();
    // Bind the result to a reference: a plain auto variable would copy the whole vector at each
    // use.
    return KEYS;
}

} // namespace boxcar
