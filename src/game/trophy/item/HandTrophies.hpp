#pragma once

#include "game/trophy/item/BaseTrophyItem.hpp"

// The observers that judge single hands.
namespace boxcar {

class BaseAllIn : public BaseTrophyItemByRound {
public:
    using BaseTrophyItemByRound::BaseTrophyItemByRound;

protected:
    /// Whether the user went all-in: if asked, with exactly `checkAgainst` others, and in a hand that busted
    /// `checkBeatedPlayer` players, where 3 stands for three or more.
    static bool _isAllIn(const RoundResultParamVO& roundResult, std::optional<int> checkAgainst = {},
                         std::optional<int> checkBeatedPlayer = {});
};

/// Won all-in, with exactly so many others all-in.
class BaseAllInVsX : public BaseAllIn {
public:
    BaseAllInVsX(Ptr<TrophyItemDataVO> trophy, int others) : BaseAllIn(std::move(trophy)), _others(others) {}

    bool check() const override { return _isAgainst && _winned; }
    void reset() override { _isAgainst = _winned = false; }

private:
    void onRoundResult(const RoundResultParamVO& result) override;

    int _others;
    bool _isAgainst = false;
    bool _winned = false;
};

using AllInVs1 = FamilyTrophy<25, BaseAllInVsX, 1>;
using AllInVs2 = FamilyTrophy<26, BaseAllInVsX, 2>;
using AllInVs3 = FamilyTrophy<27, BaseAllInVsX, 3>;

/// Won all-in, busting so many players.
class BaseDare : public BaseAllIn {
public:
    BaseDare(Ptr<TrophyItemDataVO> trophy, int busted) : BaseAllIn(std::move(trophy)), _busted(busted) {}

    bool check() const override { return _isAgainst && _winned; }
    void reset() override { _isAgainst = _winned = false; }

private:
    void onRoundResult(const RoundResultParamVO& result) override;

    int _busted;
    bool _isAgainst = false;
    bool _winned = false;
};

using Dare = FamilyTrophy<31, BaseDare, 1>;
using DareMore = FamilyTrophy<32, BaseDare, 2>;
using DareAll = FamilyTrophy<33, BaseDare, 3>;

/// Won after going all-in on that street.
class BaseAllInAtState : public BaseAllIn {
public:
    BaseAllInAtState(Ptr<TrophyItemDataVO> trophy, PokerGameStates state)
        : BaseAllIn(std::move(trophy)), _state(state) {}

    bool check() const override { return _isAllInAtState && _winned; }
    void reset() override { _isAllInAtState = _isAllin = _winned = false; }

private:
    void onRoundInfo(const RoundInfoParamVO&) override { reset(); }
    void onHandType(const HandTypeParamVO& hands) override { _lastState = hands.gameState; }
    void onPlayerAction(const PlayerActionParamVO& action) override;
    void onRoundResult(const RoundResultParamVO& result) override { _winned = result.winned; }

    PokerGameStates _state;
    std::optional<PokerGameStates> _lastState;
    bool _isAllInAtState = false;
    bool _isAllin = false;
    bool _winned = false;
};

using AllInBeforeFlop = FamilyTrophy<6, BaseAllInAtState, PokerGameStates::PREFLOP>;
using AllInAfterFlop = FamilyTrophy<7, BaseAllInAtState, PokerGameStates::FLOP>;
using AllInAfterTurn = FamilyTrophy<8, BaseAllInAtState, PokerGameStates::TURN>;
using AllInAfterRiver = FamilyTrophy<9, BaseAllInAtState, PokerGameStates::RIVER>;

/// Won against an opponent who held exactly that hand.
class BaseBeatenTrophyItem : public BaseTrophyItemByRound {
public:
    BaseBeatenTrophyItem(Ptr<TrophyItemDataVO> trophy, CardHandType hand)
        : BaseTrophyItemByRound(std::move(trophy)), _hand(hand) {}

    bool check() const override { return _haveHand && _winned; }
    void reset() override { _haveHand = _winned = false; }

private:
    void onRoundInfo(const RoundInfoParamVO&) override { reset(); }
    void onRoundResult(const RoundResultParamVO& result) override;

    CardHandType _hand;
    bool _haveHand = false;
    bool _winned = false;
};

using BeatenPair = FamilyTrophy<18, BaseBeatenTrophyItem, CardHandType::PAIR>;
using BeatenTwoPair = FamilyTrophy<19, BaseBeatenTrophyItem, CardHandType::TWO_PAIR>;
using BeatenThreeOfAKind = FamilyTrophy<20, BaseBeatenTrophyItem, CardHandType::THREE_OF_A_KIND>;
using BeatenStraight = FamilyTrophy<21, BaseBeatenTrophyItem, CardHandType::STRAIGHT>;
using BeatenFlush = FamilyTrophy<22, BaseBeatenTrophyItem, CardHandType::FLUSH>;
using BeatenFullHouse = FamilyTrophy<23, BaseBeatenTrophyItem, CardHandType::FULL_HOUSE>;
using BeatenFourOfAKind = FamilyTrophy<24, BaseBeatenTrophyItem, CardHandType::FOUR_OF_A_KIND>;

/// Won the hand after the one that left an opponent in that mood.
class BaseAgainstMoodTrophyItem : public BaseTrophyItemByRound {
public:
    BaseAgainstMoodTrophyItem(Ptr<TrophyItemDataVO> trophy, PokerPlayerStates mood)
        : BaseTrophyItemByRound(std::move(trophy)), _mood(mood) {}

    bool check() const override { return _againtsPlayer && _winned; }
    void reset() override { _againtsPlayer = _winned = false; }

private:
    void onRoundResult(const RoundResultParamVO& result) override;

    PokerPlayerStates _mood;
    /// Whether the last result showed the mood; it counts for the next hand, so a reset keeps it.
    bool _lateStateBinding = false;
    bool _againtsPlayer = false;
    bool _winned = false;
};

using Boiler = FamilyTrophy<14, BaseAgainstMoodTrophyItem, PokerPlayerStates::STEAMY>;
using UnyieldingPlayer = FamilyTrophy<16, BaseAgainstMoodTrophyItem, PokerPlayerStates::ON_FIRE>;

/// Won with a high card after a big raise into a pot worth stealing.
class Bluffing final : public BaseTrophyItemByRound {
public:
    static constexpr int ID = 13;

    using BaseTrophyItemByRound::BaseTrophyItemByRound;

    bool check() const override { return _handType == CardHandType::HIGH_CARD && _raised && _winned; }
    void reset() override;

private:
    void onRoundInfo(const RoundInfoParamVO&) override { reset(); }
    void onHandType(const HandTypeParamVO& hands) override;
    void onPlayerAction(const PlayerActionParamVO& action) override;
    void onRoundResult(const RoundResultParamVO& result) override { _winned = result.winned; }

    CardHandType _handType = CardHandType::HIGH_CARD;
    bool _raised = false;
    bool _winned = false;
};

/// Folded a strong hand after putting much into the pot.
class BigLaydown final : public BaseTrophyItemByRound {
public:
    static constexpr int ID = 15;

    using BaseTrophyItemByRound::BaseTrophyItemByRound;

    bool check() const override { return _bigLaydown; }
    void reset() override { _bigLaydown = false; }

private:
    void onBigLaydown(const BigLaydownActionParamVO& fold) override;

    bool _bigLaydown = false;
};

} // namespace boxcar
