/*
 * Holds the current tournament, if there is one, and a map of tournaments by id; outside code
 * reads both through `proxyData` and cannot change them there.
 */
#pragma once

#include "platform/mvc/Proxy.hpp"

#include <optional>

namespace boxcar {

struct TournamentDataVO {
    int id = 0;
};

struct TournamentProxyDataVO {
    std::optional<TournamentDataVO> currentTournament;
    std::map<int, TournamentDataVO> tournamentDic;
};

/// The tournaments of the run, by id. The lessons have none.
class TournamentProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "TournamentProxy";

    TournamentProxy() : Proxy(NAME) {}

    void init() {}
    const TournamentProxyDataVO& proxyData() const { return _data; }

private:
    void addTournament(const TournamentDataVO& tournamentData) {
        // The key is the record's own id, so a later tournament with the same id replaces the
        // earlier one.
        _data.tournamentDic[tournamentData.id] = tournamentData;
    }

    TournamentProxyDataVO _data;
};

} // namespace boxcar
