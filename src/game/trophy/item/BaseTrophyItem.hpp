#pragma once

#include "game/trophy/TrophyItemDataVO.hpp"
#include "game/trophy/item/ITrophyItem.hpp"
#include "game/trophy/type/TrophyActions.hpp"

namespace boxcar {

/// The root of every observer. It hands each action's record to the hook of that action.
class BaseTrophyItem : public ITrophyItem {
public:
    explicit BaseTrophyItem(Ptr<TrophyItemDataVO> trophy) : _trophy(std::move(trophy)) {}

    /// Throws when the action comes without its record.
    void update(TrophyActionType action, const BaseActionTypeParamVO* actionParamData) override;

protected:
    virtual void onGameInfo(const GameInfoParamVO&) {}
    virtual void onRoundInfo(const RoundInfoParamVO&) {}
    virtual void onHandType(const HandTypeParamVO&) {}
    virtual void onPlayerAction(const PlayerActionParamVO&) {}
    virtual void onBigLaydown(const BigLaydownActionParamVO&) {}
    virtual void onRoundResult(const RoundResultParamVO&) {}
    virtual void onGameResult(const GameResultParamVO&) {}

private:
    Ptr<TrophyItemDataVO> _trophy;
};

/// Judged by a single hand.
class BaseTrophyItemByRound : public BaseTrophyItem {
public:
    using BaseTrophyItem::BaseTrophyItem;
};

/// Judged by a game, or by a run of hands.
class BaseTrophyItemByGame : public BaseTrophyItem {
public:
    using BaseTrophyItem::BaseTrophyItem;
};

/// Judged over the life of the account, with which it is stored.
class BaseTrophyItemByAccount : public BaseTrophyItem {
public:
    using BaseTrophyItem::BaseTrophyItem;
};

/// The observer of one trophy of a family, whose members share a rule and differ in one value.
template <int Id, class Family, auto Value>
class FamilyTrophy final : public Family {
public:
    static constexpr int ID = Id;

    explicit FamilyTrophy(Ptr<TrophyItemDataVO> trophy) : Family(std::move(trophy), Value) {}
};

} // namespace boxcar
