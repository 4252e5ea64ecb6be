/*
 * Defines the record that holds an account's progress, with a default for each part and one list
 * of names through which other code visits the parts. A newly made object is the state of a new
 * account, and loading, resetting and repairing use it as such. Copying the struct copies its
 * pointers, so both copies share the parts behind them; a separate state needs each part copied.
 */
#pragma once

#include "base/Object.hpp"
#include "game/analytics/AnalyticsProxyDataVO.hpp"
#include "game/currency/CurrencyProxyDataVO.hpp"
#include "game/hatshop/HatDataVO.hpp"
#include "game/lang/LanguageProxyDataVO.hpp"
#include "game/options/OptionsProxyDataVO.hpp"
#include "game/pokergame/game/PokerGameSaveDataVO.hpp"
#include "game/reward/RewardDataVO.hpp"
#include "game/score/ScoreProxyDataVO.hpp"
#include "game/screen/ScreenProxyDataVO.hpp"
#include "game/statistics/StatisticsProxyDataVO.hpp"
#include "game/tournament/RandomTournamentProxyDataVO.hpp"
#include "game/trophy/TrophyProxyDataVO.hpp"
#include "game/tutorial/TutorialProxyDataVO.hpp"

namespace boxcar {

/// The progress of one account. It shares its parts with the proxies that they come from or go to.
/// The options, language and analytics parts keep their defaults: those in use are in the install record.
struct GameStateDataVO {
    // Also begins the log text when a stored state turns out damaged.
    static constexpr std::string_view ALIAS = "GameStateDataVO";

    int tipShowState = 0;
    // Saving does not set it, so states gathered from play carry this default.
    std::string updatedVersion = "1.0.0";
    // Parts start out non-null, and code such as stakeOf and repairRecords dereferences them
    // without a test.
    Ptr<CurrencyProxyDataVO> currencyProxyData = std::make_shared<CurrencyProxyDataVO>();
    Ptr<HatProxyDataVO> hatProxyData = std::make_shared<HatProxyDataVO>();
    Ptr<TrophyProxyDataVO> trophyProxyData = std::make_shared<TrophyProxyDataVO>();
    // Held by value, so it cannot be missing, and the restoring of lost parts passes it by.
    OptionsProxyDataVO optionsProxyData;
    Ptr<ScreenProxyDataVO> screenProxyData = std::make_shared<ScreenProxyDataVO>();
    /// Null when the state was saved during a lesson.
    Ptr<PokerGameSaveDataVO> pokerSaveData = std::make_shared<PokerGameSaveDataVO>();
    Ptr<RewardProxyDataVO> rewardProxyData = std::make_shared<RewardProxyDataVO>();
    Ptr<ScoreProxyDataVO> scoreProxyData = std::make_shared<ScoreProxyDataVO>();
    Ptr<StatisticsProxyDataVO> statisticsProxyData = std::make_shared<StatisticsProxyDataVO>();
    Ptr<TutorialProxyDataVO> tutorialProxyData = std::make_shared<TutorialProxyDataVO>();
    Ptr<RandomTournamentProxyDataVO> randomTournamentProxyData = std::make_shared<RandomTournamentProxyDataVO>();
    LanguageProxyDataVO languageProxyData;
    AnalyticsProxyDataVO analyticsProxyData;

    // A new part must be listed here, or a missing one is not restored on reading. The names
    // matter beyond this list: StoredRecord.cpp compares them as text to decide what a loss means
    // to the player. A null hatProxyData, for example, is made anew and reported under that name
    // as PROGRESS, while updatedVersion counts as DETAIL.
    void fields(auto& field) {
        field("tipShowState", tipShowState);
        field("updatedVersion", updatedVersion);
        field("currencyProxyData", currencyProxyData);
        field("hatProxyData", hatProxyData);
        field("trophyProxyData", trophyProxyData);
        field("optionsProxyData", optionsProxyData);
        field("screenProxyData", screenProxyData);
        field("pokerSaveData", pokerSaveData);
        field("rewardProxyData", rewardProxyData);
        field("scoreProxyData", scoreProxyData);
        field("statisticsProxyData", statisticsProxyData);
        field("tutorialProxyData", tutorialProxyData);
        field("randomTournamentProxyData", randomTournamentProxyData);
        field("languageProxyData", languageProxyData);
        field("analyticsProxyData", analyticsProxyData);
    }
};

} // namespace boxcar
