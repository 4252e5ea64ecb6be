#pragma once

#include "platform/mvc/Proxy.hpp"

namespace boxcar {

/// Not stored: every run begins on day 1.
struct DayProxyDataVO {
    int currentDay = 1;
    int playedTournamentPokerCountForDay = 0;
    int playedWildCardPokerCountForDay = 0;
    int playedCashPokerCountForDay = 0;
    int playedMajorPokerCountForDay = 0;
    /// The games of one kind that it takes to pass the day.
    int pokerCountToPassDay = 1;
    int totalTournamentIncomeForDay = 0;
    int totalCashPokerIncomeForDay = 0;
    int totalCashWildCardIncomeForDay = 0;
};

/// Counts the in-game days and what was played and won on the current one.
class DayProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "DayProxy";

    DayProxy() : Proxy(NAME) {}

    void init(const DayProxyDataVO& data) { _data = data; }
    const DayProxyDataVO& proxyData() const { return _data; }

    int getCurrentDay() const { return _data.currentDay; }
    /// The day's counts and profits stay until `resetDailyData`.
    void incrementDay();
    void incrementDayForTravel(bool doNotify = true);
    /// Once enough tournaments have been played, animates the calendar now and every 30 s until the day moves on.
    void checkNextDayAvailable();
    void resetDailyData() {
        _data = {.currentDay = _data.currentDay, .pokerCountToPassDay = _data.pokerCountToPassDay};
    }

    // The day counts every kind of game and its profits, though only the tournaments pass it so far: the others are
    // kept for the games that will.
    bool enoughTournamentPokerPlayed() const { return meetsQuota(_data.playedTournamentPokerCountForDay); }
    bool enoughWildCardPokerPlayed() const { return meetsQuota(_data.playedWildCardPokerCountForDay); }
    bool enoughCashPokerPlayed() const { return meetsQuota(_data.playedCashPokerCountForDay); }
    bool enoughMajorPokerPlayed() const { return _data.playedMajorPokerCountForDay >= 1; }

    void incrementDailyTournamentPokerCount();
    void incrementDailyWildCardPokerCount() { ++_data.playedWildCardPokerCountForDay; }
    void incrementDailyCashPokerCount() { ++_data.playedCashPokerCountForDay; }
    void incrementDailyMajorPokerCount() { ++_data.playedMajorPokerCountForDay; }

    void updateDailyTournamentProfit(int money) { _data.totalTournamentIncomeForDay += money; }
    void updateDailyCashProfit(int money) { _data.totalCashPokerIncomeForDay += money; }
    void updateDailyWildCardCashProfit(int money) { _data.totalCashWildCardIncomeForDay += money; }
    int getDailyTournamentProfit() const { return _data.totalTournamentIncomeForDay; }
    int getDailyCashGameProfit() const { return _data.totalCashPokerIncomeForDay; }
    int getDailyWildCardGameCashProfit() const { return _data.totalCashWildCardIncomeForDay; }

private:
    bool meetsQuota(int gameCount) const { return gameCount >= _data.pokerCountToPassDay; }
    void advanceDay();

    DayProxyDataVO _data;
};

} // namespace boxcar
