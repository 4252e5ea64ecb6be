#pragma once

#include "platform/mvc/Proxy.hpp"
#include "records/PlayerDataVO.hpp"

namespace boxcar {

struct PlayerProxyDataVO {
    Ptr<PlayerDataVO> currentPlayer;
    std::map<int, Ptr<PlayerDataVO>> playerDic;
};

/// What a quick game may be set to.
struct QuickPokerPermitsDataVO {
    std::vector<bool> playerCountPermits;
    std::vector<int> playerCounts;
    std::vector<bool> cityPermits;
    std::vector<std::uint32_t> cityColors;
    std::vector<std::string> cityNames;
};

/// Everyone who sits at a table. An opponent's name, gender, level, style and hat all follow from the id.
class PlayerProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "PlayerProxy";
    static constexpr int USER_ID = -1;
    static constexpr int DEALER_ID = -2;

    PlayerProxy() : Proxy(NAME) {}

    /// A new record on every call.
    Ptr<PlayerDataVO> getDealer() const;

    int getPlayerIdByCity(int playerCityIndex, int cityId) const;
    int getCityIdByPlayerId(int playerId) const;
    /// The same record for the whole run, with whatever games have written into it. Needs a current account.
    Ptr<PlayerDataVO> getPlayerById(int playerId);
    /// In the current language.
    std::string generateName(int playerId) const;

    void addCurrentPlayer(const Ptr<PlayerDataVO>& player);
    /// The user's player: null before the first load of a game state, and a new record after each.
    Ptr<const PlayerDataVO> getCurrentPlayer() const { return _data.currentPlayer; }
    /// The same record, for a game to seat: games write the seat, the chips and the standing into it, as they do into
    /// the opponents' of `getPlayerById`.
    Ptr<PlayerDataVO> seatCurrentPlayer() { return _data.currentPlayer; }
    void updateHat(int hatId) { require(_data.currentPlayer).hatId = hatId; }

    /// Quick games are open to every field and town here, so they need no permits: the record is always empty.
    QuickPokerPermitsDataVO getQuickPokerPermits() const { return {}; }

private:
    Ptr<PlayerDataVO> generateOpponent(int playerId) const;

    PlayerProxyDataVO _data;
};

} // namespace boxcar
