#pragma once

#include "game/tip/TipParamsDataVO.hpp"
#include "platform/mvc/Proxy.hpp"

namespace boxcar {

namespace TipId {
inline constexpr std::string_view WELCOME_TO_TOURNAMENT = "WelcomeToTournament";
inline constexpr std::string_view WIN_HOUSES = "WinHouses";
inline constexpr std::string_view NEXT_DAY_WIN = "NextDayWin";
inline constexpr std::string_view NEXT_DAY = "NextDay";
inline constexpr std::string_view LEAVE_TABLE = "LeaveTable";
} // namespace TipId

struct TipDataVO {
    std::string id;
    /// Text keys.
    std::string headerPhrase;
    std::string messagePhrase;
    /// The tip's bit in `showState`.
    int bitValue = 0;
};

struct TipProxyDataVO {
    /// A bit for each tip that the account has seen. Only this is stored.
    int showState = 0;
    std::map<std::string, TipDataVO, std::less<>> tipDic;
};

/// One-time hints about the features of the wider game.
class TipProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "tipProxy";

    TipProxy() : Proxy(NAME) {}

    void init(int showState = 0);
    const TipProxyDataVO& proxyData() const { return _data; }

    /// All ids, in the order of their bits.
    static std::vector<std::string> fetchAllTips();
    /// Null for an unknown id, and for every id before `init`.
    const TipDataVO* getById(std::string_view tipId) const;

    bool isShowed(const TipDataVO& tipData) const { return (_data.showState & tipData.bitValue) != 0; }
    void markAsShowed(const TipDataVO& tipData) { _data.showState |= tipData.bitValue; }
    void unmarkAsShowed(const TipDataVO& tipData) { _data.showState &= ~tipData.bitValue; }

    /// No tip is about anything that happens at the lesson table.
    bool canBeShow(const TipDataVO*) const { return false; }
    /// Queues the tip's bubble and marks the tip as shown.
    void showTip(const TipDataVO& tipData);
    TipParamsDataVO buildTipParam(const TipDataVO& tipData) const;

private:
    TipProxyDataVO _data;
};

} // namespace boxcar
