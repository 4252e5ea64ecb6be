#pragma once

#include "game/tournament/RandomTournamentProxyDataVO.hpp"
#include "platform/mvc/Proxy.hpp"

namespace boxcar {

/// The timetable of the weekly tournament. Weeks are counted from the moment the app was first opened, and the
/// tournament takes the last day of each.
class RandomTournamentProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "RandomTournamentProxy";

    RandomTournamentProxy() : Proxy(NAME) {}

    /// Adopts the record of a loaded game state.
    void init(Ptr<RandomTournamentProxyDataVO> data) { _data = std::move(data); }
    Ptr<const RandomTournamentProxyDataVO> proxyData() const { return _data; }

    /// Whether the planned tournament is running now. Once it is over, its reminder is forgotten.
    bool checkRandomTournamentIsReady();

    bool isRandomTournamentActive() const { return require(_data).cityId >= 0; }
    void activateRandomTournament(int cityId) { require(_data).cityId = cityId; }
    void deactivateRandomTournament() { require(_data).cityId = RandomTournamentProxyDataVO::NO_CITY; }

    bool checkLastPlayedDateIsInCurrentSession(int /*lastPlayedTime*/) const { return false; }

    /// When the reminder for the next tournament is due, in milliseconds since the epoch.
    double generateLocalNotificationFireDate() const;

private:
    Ptr<RandomTournamentProxyDataVO> _data = std::make_shared<RandomTournamentProxyDataVO>();
};

} // namespace boxcar
