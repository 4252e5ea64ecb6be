// Writes through what the proxies' queries hand out, one for each value of CASE. CTest compiles each with WRITE=1
// and expects the compiler to refuse it; with WRITE=0 it compiles the read at the same place instead, so that a
// refusal means the write.
#include "game/db/DBConnectorProxy.hpp"
#include "game/hatshop/HatProxy.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/pokergame/ai/AIViewProxy.hpp"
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
#include "utils/global/Global.hpp"

#if WRITE
// Takes two pieces of code and keeps the first. A piece may hold several statements, as semicolons
// pass through, but a comma outside parentheses would begin the next argument. The commas in a
// call such as put("pokerView", 0) are therefore harmless.
#define TRY(write, read) write
#else
// Keeps the second piece, which must compile. Each pair should follow the same path to the same
// member, or the read would prove nothing about the write.
#define TRY(write, read) read
#endif

namespace boxcar {

using Read = std::shared_ptr<const PlayerDataVO>;

// The tournaments' record has no writer but the proxy's own, so it is read only even to a caller that may change it.
void write(const PokerGameProxy& game, const TutorialProxy& tutorials, const TrophyProxy& trophies,
           const HatProxy& hats, const RewardProxy& rewards, TournamentProxy& tournaments,
           const DBConnectorProxy& database) {
    (void)game, (void)tutorials, (void)trophies, (void)hats, (void)rewards, (void)tournaments, (void)database;
    // Through the records as the queries hand them out.
#if CASE == 1
    TRY(game.getPokerGameData()->dealer->chipAmount = 0, (void)game.getPokerGameData()->dealer->chipAmount);
#elif CASE == 2
    // The case is decided while compiling, so index 0 needs no person to be there. The same holds
    // for the keys and indexes in the cases below.
    TRY(game.getPokerGameData()->participatingPeople[0]->chipAmount = 0,
        (void)game.getPokerGameData()->participatingPeople[0]->chipAmount);
#elif CASE == 3
    TRY(game.getUserData()->house[0]->status = HouseStatus::BETTED, (void)game.getUserData()->house[0]->status);
#elif CASE == 4
    TRY(game.getRoundData()->otherTablePlayers[0]->rank = 1, (void)game.getRoundData()->otherTablePlayers[0]->rank);
#elif CASE == 5
    // Sets the holder itself instead of a field behind it: the const has to cover the pointer as
    // well as the record, here two steps below the save data.
    TRY(game.getSaveDataForLoad()->currentGameData->dealer = nullptr,
        (void)game.getSaveDataForLoad()->currentGameData->dealer);
#elif CASE == 6
    TRY(game.getPokerModel().players()[0]->chipAmount = 0, (void)game.getPokerModel().players()[0]->chipAmount);
#elif CASE == 7
    // One step deeper than the case before: the const must pass from the seated player on to the
    // record that he holds.
    TRY(game.getPokerModel().players()[0]->playerData->seat = 0,
        (void)game.getPokerModel().players()[0]->playerData->seat);
#elif CASE == 8
    // The same players reached through the shared save, a second path that must be as closed as
    // players().
    TRY(game.getPokerModel().sharedPokerSave()->players[0]->chipAmount = 0,
        (void)game.getPokerModel().sharedPokerSave()->players[0]->chipAmount);
#elif CASE == 9
    TRY(tutorials.getActiveTutorial()->steps[0]->actionName = "",
        (void)tutorials.getActiveTutorial()->steps[0]->actionName);
#elif CASE == 10
    TRY(trophies.proxyData()->trophyItemDic.at(1)->progressCount = 0,
        (void)trophies.proxyData()->trophyItemDic.at(1)->progressCount);
#elif CASE == 11
    TRY(hats.getCurrentHat()->isOwned = true, (void)hats.getCurrentHat()->isOwned);
#elif CASE == 12
    TRY(rewards.getReward("")->progress = 0, (void)rewards.getReward("")->progress);
#elif CASE == 13
    // The proxy comes in as a non-const reference, so the refusal cannot come from the parameter
    // and has to lie in what proxyData() returns.
    TRY(tournaments.proxyData().currentTournament->id = 0, (void)tournaments.proxyData().currentTournament->id);
    // Through a copy of the holder, or of the record or list that holds it: the copy keeps the const.
#elif CASE == 14
    TRY(auto dealer = game.getPokerGameData()->dealer;
        dealer->chipAmount = 0, Read dealer = game.getPokerGameData()->dealer; (void)dealer->chipAmount);
#elif CASE == 15
    // With auto the copy loses the const of the record itself. The refusal must therefore come
    // from the copying or from the holder inside the copy.
    TRY(auto copy = *game.getPokerGameData(); copy.dealer->chipAmount = 0, const auto& copy = *game.getPokerGameData();
        (void)copy.dealer->chipAmount);
#elif CASE == 16
    // Names the writable holder instead of leaving the type to auto. Building it from a read-only
    // one must fail, while a pointer to const, as in the read, may be made.
    TRY(Shared<PlayerDataVO> dealer(game.getPokerGameData()->dealer);
        dealer->chipAmount = 0, Read dealer(game.getPokerGameData()->dealer); (void)dealer->chipAmount);
#elif CASE == 17
    // Asks the holder for its shared pointer first; that detour must not give a writable one
    // either.
    TRY(Shared<PlayerDataVO> dealer(game.getPokerGameData()->dealer.shared());
        dealer->chipAmount = 0, Read dealer(game.getPokerGameData()->dealer.shared()); (void)dealer->chipAmount);
#elif CASE == 18
    // An element copied out of a list stands alone, without the list's const, and must still
    // refuse the write.
    TRY(auto person = game.getPokerGameData()->participatingPeople[0];
        person->chipAmount = 0, Read person = game.getPokerGameData()->participatingPeople[0];
        (void)person->chipAmount);
#elif CASE == 19
    // Copies the whole list, which makes the list changeable but must not make the people in it
    // so.
    TRY(auto people = game.getPokerGameData()->participatingPeople;
        people[0]->chipAmount = 0, const auto& people = game.getPokerGameData()->participatingPeople;
        (void)people[0]->chipAmount);
#elif CASE == 20
    TRY(auto house = game.getUserData()->house[0];
        house->status = HouseStatus::BETTED, const auto& house = game.getUserData()->house[0]; (void)house->status);
#elif CASE == 21
    // Like case 15 for the user's record, where the const has to hold through a list inside the
    // copy.
    TRY(auto user = *game.getUserData();
        user.house[0]->status = HouseStatus::BETTED, const auto& user = *game.getUserData();
        (void)user.house[0]->status);
#elif CASE == 22
    TRY(auto other = game.getRoundData()->otherTablePlayers[0];
        other->rank = 1, Read other = game.getRoundData()->otherTablePlayers[0]; (void)other->rank);
#elif CASE == 23
    // Copies the middle of the path. The dealer is then set through the copied holder, so the
    // const must still apply to the fields of what it points to.
    TRY(auto current = game.getSaveDataForLoad()->currentGameData;
        current->dealer = nullptr, const auto& current = game.getSaveDataForLoad()->currentGameData;
        (void)current->dealer);
#elif CASE == 24
    TRY(auto seated = game.getPokerModel().players()[0];
        seated->chipAmount = 0, const auto& seated = game.getPokerModel().players()[0]; (void)seated->chipAmount);
#elif CASE == 25
    // Here the copy starts at the inner record, past the seated player that case 24 copies.
    TRY(auto record = game.getPokerModel().players()[0]->playerData;
        record->seat = 0, Read record = game.getPokerModel().players()[0]->playerData; (void)record->seat);
#elif CASE == 26
    TRY(auto seated = game.getPokerModel().sharedPokerSave()->players[0];
        seated->chipAmount = 0, const auto& seated = game.getPokerModel().sharedPokerSave()->players[0];
        (void)seated->chipAmount);
#elif CASE == 27
    // The tables are values in the list, so a copied table is a new and changeable object. Only
    // the holders in its players can refuse the write.
    TRY(auto tables = game.getPokerModel().getOtherTables();
        tables[0].players[0]->chipAmount = 0, const auto& tables = game.getPokerModel().getOtherTables();
        (void)tables[0].players[0]->chipAmount);
#elif CASE == 28
    TRY(auto step = tutorials.getActiveTutorial()->steps[0];
        step->actionName = "", const auto& step = tutorials.getActiveTutorial()->steps[0]; (void)step->actionName);
#elif CASE == 29
    // A map entry follows the same rule as a list element: copied out, it stays read-only.
    TRY(auto trophy = trophies.proxyData()->trophyItemDic.at(1);
        trophy->progressCount = 0, const auto& trophy = trophies.proxyData()->trophyItemDic.at(1);
        (void)trophy->progressCount);
#elif CASE == 30
    // Both pieces copy the pointer in the same way and differ in the last statement alone, so the
    // assignment is what must be refused. The reward below works alike.
    TRY(auto hat = hats.getCurrentHat(); hat->isOwned = true, auto hat = hats.getCurrentHat(); (void)hat->isOwned);
#elif CASE == 31
    TRY(auto reward = rewards.getReward(""); reward->progress = 0, auto reward = rewards.getReward("");
        (void)reward->progress);
    // Through the objects that a const query reaches: the registry, the engine's view and the save file.
#elif CASE == 32
    TRY(game.proxyData().aiGlobal->put("pokerView", 0), (void)game.proxyData().aiGlobal->length());
#elif CASE == 33
    // The write is a call this time: from a const proxy the view may be asked for its name but not
    // told to ask the user for an action.
    TRY(game.getPokerView().askUsersAction({}), (void)game.getPokerView().getProxyName());
#elif CASE == 34
    // The read stops at the pointer and calls nothing on it. A const query may show the connection
    // but must not let a statement run through it.
    TRY(database.proxyData().connection->execute("DELETE FROM accounts"), (void)database.proxyData().connection);
#endif
}

} // namespace boxcar
