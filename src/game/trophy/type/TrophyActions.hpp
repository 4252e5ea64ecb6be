#pragma once

#include "base/Errors.hpp"
#include "game/pokergame/PokerGameFinishDataVO.hpp"
#include "game/pokergame/ai/DecisionDataVO.hpp"
#include "game/pokergame/ai/PokerPlayerStates.hpp"
#include "game/pokergame/ai/PokerRoundDataVO.hpp"
#include "game/texas/CityDefinitionDataVO.hpp"
#include "records/Street.hpp"

namespace boxcar {

using PokerGameStates = Street;

/// The base of the record that comes with each `TrophyActionType`.
struct BaseActionTypeParamVO {
    virtual ~BaseActionTypeParamVO() = default;

    int userSeatId = 0;
    std::optional<PokerGameStates> gameState;
};

/// The record of an action; throws when it is missing or of another action.
template <class Param>
const Param& paramAs(const BaseActionTypeParamVO* param) {
    return require(dynamic_cast<const Param*>(param));
}

/// A game starts.
struct GameInfoParamVO : BaseActionTypeParamVO {
    std::optional<PokerGameTypes> gameType;
    int playerCount = 0;
    std::optional<CityDefinitionDataVO> townData;
};

/// A hand starts.
struct RoundInfoParamVO : BaseActionTypeParamVO {
    PokerRoundDataVO roundData;
};

/// The hole cards or a street have been dealt.
struct HandTypeParamVO : BaseActionTypeParamVO {
    /// Each seat's best hand so far.
    std::map<int, CardHandType> playerHandTypeList;
};

/// Any seat has decided, or posted a blind.
struct PlayerActionParamVO : BaseActionTypeParamVO {
    DecisionDataVO decisionData;
    bool userAllin = false;
    /// The street's last raise.
    int raisedBet = 0;
    /// The hand's reference bet.
    int relevantBet = 0;
    int totalTableBet = 0;
    /// The user's stake in the hand.
    int userBet = 0;
};

/// The user is about to fold.
struct BigLaydownActionParamVO : BaseActionTypeParamVO {
    int userBet = 0;
    int relevantBet = 0;
    /// The engine's ranking list of the user's hand: its index, then its defining value. May be empty.
    std::vector<int> handIndex;
};

/// A hand ends.
struct RoundResultParamVO : BaseActionTypeParamVO {
    bool winned = false;
    bool isUserAllIn = false;
    /// The user included.
    int playersAllInAmount = 0;
    int bustedPlayerCount = 0;
    std::optional<HandTypeParamVO> handTypeParam;
    SeatStates seatStates;
};

/// The game ends for the user.
struct GameResultParamVO : BaseActionTypeParamVO {
    /// 1 for the winner.
    int placeIn = 0;
    PokerGameFinishDataVO finishData;
};

} // namespace boxcar
