/*
 * Turns an action tag and an untyped record into one call of a virtual hook, so an observer
 * overrides just the hooks its rule needs.
 */
#include "game/trophy/item/BaseTrophyItem.hpp"

namespace boxcar {

void BaseTrophyItem::update(TrophyActionType action, const BaseActionTypeParamVO* actionParamData) {
    using enum TrophyActionType;
    // The record is cast before the hook runs, so a wrong one throws even where the hook is empty.
    switch (action) {
    case GAME_INFO: return onGameInfo(paramAs<GameInfoParamVO>(actionParamData));
    case ROUND_INFO: return onRoundInfo(paramAs<RoundInfoParamVO>(actionParamData));
    case HAND_TYPE: return onHandType(paramAs<HandTypeParamVO>(actionParamData));
    case PLAYER_ACTION: return onPlayerAction(paramAs<PlayerActionParamVO>(actionParamData));
    case BIG_LAYDOWN: return onBigLaydown(paramAs<BigLaydownActionParamVO>(actionParamData));
    case ROUND_RESULT: return onRoundResult(paramAs<RoundResultParamVO>(actionParamData));
    case GAME_RESULT: return onGameResult(paramAs<GameResultParamVO>(actionParamData));
    }
}

} // namespace boxcar
