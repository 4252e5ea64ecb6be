/*
 * A plain record of figures that all start at zero, with one method that shows them to a visitor
 * by name.
 */
#pragma once

#include <string_view>

namespace boxcar {

/// An account's lifetime figures.
struct StatisticsProxyDataVO {
    static constexpr std::string_view ALIAS = "StatisticsProxyDataVO";

    int gameProgressPercentage = 0;
    int totalScore = 0;
    int playedTournamentCount = 0;
    // A running sum rather than a count: profits of 50 and -20 leave 30.
    int totalTournamentProfit = 0;
    int playedCashGameCount = 0;
    int wonTournamentCount = 0;
    int totalCashGameProfit = 0;
    int housesOwned = 0;
    int currentDay = 0;
    int totalBuildingCount = 0;

    // The visitor gets a name and a mutable reference for each figure, so it can read or fill it.
    // A new member stays unknown to visitors until it has a line here.
    void fields(auto& field) {
        field("gameProgressPercentage", gameProgressPercentage);
        field("totalScore", totalScore);
        field("playedTournamentCount", playedTournamentCount);
        field("totalTournamentProfit", totalTournamentProfit);
        field("playedCashGameCount", playedCashGameCount);
        field("wonTournamentCount", wonTournamentCount);
        field("totalCashGameProfit", totalCashGameProfit);
        field("housesOwned", housesOwned);
        field("currentDay", currentDay);
        field("totalBuildingCount", totalBuildingCount);
    }
};

} // namespace boxcar
