#pragma once

#include "game/town/townlist/TownId.hpp"
#include "game/trophy/item/BaseTrophyItem.hpp"

// The observers that judge a whole game or a run of hands.
namespace boxcar {

/// Finished a town tournament in that place; below the third, only with a prize.
class BasePlaceInTrophyItem : public BaseTrophyItemByRound {
public:
    BasePlaceInTrophyItem(Ptr<TrophyItemDataVO> trophy, int place)
        : BaseTrophyItemByRound(std::move(trophy)), _place(place) {}

    bool check() const override { return _isInTournament && _isPlacedIn && _winnedAmount; }
    void reset() override { _isInTournament = _isPlacedIn = _winnedAmount = false; }

private:
    void onGameInfo(const GameInfoParamVO& game) override;
    void onGameResult(const GameResultParamVO& result) override;

    int _place;
    bool _isInTournament = false;
    bool _isPlacedIn = false;
    bool _winnedAmount = false;
};

using Tournament1stPlace = FamilyTrophy<1, BasePlaceInTrophyItem, 1>;
using Tournament2ndPlace = FamilyTrophy<2, BasePlaceInTrophyItem, 2>;
using Tournament3rdPlace = FamilyTrophy<3, BasePlaceInTrophyItem, 3>;
using Tournament4thPlace = FamilyTrophy<4, BasePlaceInTrophyItem, 4>;
using Tournament5thPlace = FamilyTrophy<5, BasePlaceInTrophyItem, 5>;

/// Won a game of any type at that big asset.
class BaseCertificate : public BaseTrophyItemByGame {
public:
    BaseCertificate(Ptr<TrophyItemDataVO> trophy, int townId)
        : BaseTrophyItemByGame(std::move(trophy)), _townId(townId) {}

    /// An incomplete record is passed over with a warning.
    void update(TrophyActionType action, const BaseActionTypeParamVO* actionParamData) override;
    bool check() const override { return _isInAsset && _winned; }
    void reset() override { _isInAsset = _winned = false; }

private:
    void warnIncomplete(std::string_view action, const BaseActionTypeParamVO* record) const;

    int _townId;
    bool _isInAsset = false;
    bool _winned = false;
};

using CoalMine = FamilyTrophy<34, BaseCertificate, TownId::COAL_MINE>;
using CopperMine = FamilyTrophy<35, BaseCertificate, TownId::COPPER_MINE>;
using GoldMine = FamilyTrophy<36, BaseCertificate, TownId::GOLD_MINE>;
using NationalPark = FamilyTrophy<37, BaseCertificate, TownId::NATIONAL_PARK>;
using OilField = FamilyTrophy<38, BaseCertificate, TownId::OIL_FIELD>;

/// Busted exactly so many players in an unbroken run of won hands.
class BaseBustX : public BaseTrophyItemByGame {
public:
    BaseBustX(Ptr<TrophyItemDataVO> trophy, int bustCount)
        : BaseTrophyItemByGame(std::move(trophy)), _bustCount(bustCount) {}

    bool check() const override { return _bustedPlayerCount == _bustCount; }
    void reset() override { _bustedPlayerCount = 0; }

private:
    void onRoundResult(const RoundResultParamVO& result) override;

    int _bustCount;
    int _bustedPlayerCount = 0;
};

using Bust25 = FamilyTrophy<28, BaseBustX, 25>;
using Bust100 = FamilyTrophy<29, BaseBustX, 100>;
using Bust250 = FamilyTrophy<30, BaseBustX, 250>;

/// Won a town tournament with a large field.
class BigTournament final : public BaseTrophyItemByGame {
public:
    static constexpr int ID = 10;

    using BaseTrophyItemByGame::BaseTrophyItemByGame;

    bool check() const override { return _isTournament && _againstPlayer && _winned; }
    void reset() override { _isTournament = _againstPlayer = _winned = false; }

private:
    void onGameInfo(const GameInfoParamVO& game) override;
    void onGameResult(const GameResultParamVO& result) override { _winned = result.placeIn == 1; }

    bool _isTournament = false;
    bool _againstPlayer = false;
    bool _winned = false;
};

/// Won a game after being short of chips, in that game or an earlier one.
class Comeback final : public BaseTrophyItemByGame {
public:
    static constexpr int ID = 11;

    using BaseTrophyItemByGame::BaseTrophyItemByGame;

    bool check() const override { return _isNeedChipStatus && _winned; }
    void reset() override { _isNeedChipStatus = _winned = false; }

private:
    void onGameInfo(const GameInfoParamVO&) override { _winned = false; }
    void onRoundResult(const RoundResultParamVO& result) override;
    void onGameResult(const GameResultParamVO& result) override { _winned = result.placeIn == 1; }

    bool _isNeedChipStatus = false;
    bool _winned = false;
};

/// Lost no chips for exactly ten hands in a row.
class TightPlayer final : public BaseTrophyItemByGame {
public:
    static constexpr int ID = 12;

    using BaseTrophyItemByGame::BaseTrophyItemByGame;

    bool check() const override;
    void reset() override;

private:
    void onRoundInfo(const RoundInfoParamVO& round) override;
    void onPlayerAction(const PlayerActionParamVO& action) override;
    void onRoundResult(const RoundResultParamVO& result) override;

    int _notLosingChipRoundCount = 0;
    bool _bettedAnyChip = false;
};

/// Won a hand that busted exactly three players.
class BravePlayer final : public BaseTrophyItemByGame {
public:
    static constexpr int ID = 17;

    using BaseTrophyItemByGame::BaseTrophyItemByGame;

    bool check() const override { return _bustedPlayers && _winned; }
    void reset() override { _bustedPlayers = _winned = false; }

private:
    void onRoundResult(const RoundResultParamVO& result) override;

    bool _bustedPlayers = false;
    bool _winned = false;
};

} // namespace boxcar
