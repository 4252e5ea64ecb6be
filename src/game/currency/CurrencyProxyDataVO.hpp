#pragma once

#include <string_view>

namespace boxcar {

/// What one day has brought in.
struct DailyIncomeDataVO {
    static constexpr std::string_view ALIAS = "DailyIncomeDataVO";

    int rent = 0;
    int saleIncome = 0;
    int cashGameIncome = 0;
    int tournamentIncome = 0;
    int wildCardCashIncome = 0;
    int day = 0;

    DailyIncomeDataVO clone() const { return *this; }

    void fields(auto& field) {
        field("rent", rent);
        field("saleIncome", saleIncome);
        field("cashGameIncome", cashGameIncome);
        field("tournamentIncome", tournamentIncome);
        field("wildCardCashIncome", wildCardCashIncome);
        field("day", day);
    }
};

/// What an account owns. No total has a bound; it may go below 0.
struct CurrencyProxyDataVO {
    static constexpr std::string_view ALIAS = "CurrencyProxyDataVO";

    int totalCash = 1850;
    int totalRentValue = 0;
    /// The day's sales of buildings less its purchases.
    int dailyBuySellValue = 0;
    int totalWildCard = 0;
    int totalWildCardsUsed = 0;
    int totalDiamond = 7;
    int totalDiamondsUsed = 0;
    DailyIncomeDataVO dailyIncome;

    void fields(auto& field) {
        field("totalCash", totalCash);
        field("totalRentValue", totalRentValue);
        field("dailyBuySellValue", dailyBuySellValue);
        field("totalWildCard", totalWildCard);
        field("totalWildCardsUsed", totalWildCardsUsed);
        field("totalDiamond", totalDiamond);
        field("totalDiamondsUsed", totalDiamondsUsed);
        field("dailyIncome", dailyIncome);
    }
};

} // namespace boxcar
