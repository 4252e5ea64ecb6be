/*
 * Keeps a shared pointer to one record of figures and changes that record in place, so whoever
 * handed it to `init` sees every increase.
 */
#pragma once

#include "game/statistics/StatisticsProxyDataVO.hpp"
#include "platform/mvc/Proxy.hpp"

namespace boxcar {

/// Keeps the current account's lifetime figures.
class StatisticsProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "StatisticsProxy";

    StatisticsProxy() : Proxy(NAME) {}

    // Must not be given null, as the increases dereference the pointer without a test.
    void init(Ptr<StatisticsProxyDataVO> data) { _data = std::move(data); }
    Ptr<const StatisticsProxyDataVO> proxyData() const { return _data; }

    void increaseTournamentPlayedCount() { ++_data->playedTournamentCount; }
    void increaseTournamentWonCount() { ++_data->wonTournamentCount; }
    void increaseTournamentProfit(int profit) { _data->totalTournamentProfit += profit; }
    void increaseCashGamePlayedCount() { ++_data->playedCashGameCount; }
    void increaseCashGameProfit(int profit) { _data->totalCashGameProfit += profit; }

private:
    // Starts as a zeroed record, so the increases work before `init`; what they counted until then
    // is not carried over.
    Ptr<StatisticsProxyDataVO> _data = std::make_shared<StatisticsProxyDataVO>();
};

} // namespace boxcar
