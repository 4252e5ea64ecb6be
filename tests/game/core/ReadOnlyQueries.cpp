// Writes through what the proxies' queries hand out, one for each value of WRITE. CTest compiles each and expects
// the compiler to refuse it; WRITE=0 compiles the same file without a write, so that a refusal means the write.
#include "game/hatshop/HatProxy.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/pokergame/ai/PokerRoundDataVO.hpp"
#include "game/pokergame/game/PokerGameSaveDataVO.hpp"
#include "game/reward/RewardProxy.hpp"
#include "game/tournament/TournamentProxy.hpp"
#include "game/trophy/TrophyProxy.hpp"
#include "game/trophy/TrophyProxyDataVO.hpp"
#include "game/tutorial/TutorialDataVO.hpp"
#include "game/tutorial/TutorialProxy.hpp"
#include "game/tutorial/stepdata/TutorialStepDataVO.hpp"
#include "poker/PokerModel.hpp"
#include "poker/PokerSave.hpp"

namespace boxcar {

// The tournaments' record has no writer but the proxy's own, so it is read only even to a caller that may change it.
void write(const PokerGameProxy& game, const TutorialProxy& tutorials, const TrophyProxy& trophies,
           const HatProxy& hats, const RewardProxy& rewards, TournamentProxy& tournaments) {
#if WRITE == 1
    game.getPokerGameData()->dealer->chipAmount = 0;
#elif WRITE == 2
    game.getPokerGameData()->participatingPeople[0]->chipAmount = 0;
#elif WRITE == 3
    game.getUserData()->house[0]->status = HouseStatus::BETTED;
#elif WRITE == 4
    game.getRoundData()->otherTablePlayers[0]->rank = 1;
#elif WRITE == 5
    game.getSaveDataForLoad()->currentGameData->dealer = nullptr;
#elif WRITE == 6
    game.getPokerModel().players()[0]->chipAmount = 0;
#elif WRITE == 7
    game.getPokerModel().players()[0]->playerData->seat = 0;
#elif WRITE == 8
    game.getPokerModel().sharedPokerSave()->players[0]->chipAmount = 0;
#elif WRITE == 9
    tutorials.getActiveTutorial()->steps[0]->actionName = "";
#elif WRITE == 10
    trophies.proxyData()->trophyItemDic.at(1)->progressCount = 0;
#elif WRITE == 11
    hats.getCurrentHat()->isOwned = true;
#elif WRITE == 12
    rewards.getReward("")->progress = 0;
#elif WRITE == 13
    tournaments.proxyData().currentTournament->id = 0;
#else
    (void)game, (void)tutorials, (void)trophies, (void)hats, (void)rewards, (void)tournaments;
#endif
}

} // namespace boxcar
