/*
 * Reads and writes the game state blob in an account's row, found by the account id.
 */
#include "game/db/DBConnectorProxy.hpp"

#include "game/db/DBConnectorRecords.hpp"
#include "game/db/DBQueryList.hpp"
#include "game/db/GameStateDataVO.hpp"

namespace boxcar {

using namespace DBQueryList;

Ptr<GameStateDataVO> DBConnectorProxy::getGameState(int accountId) {
    if (_dbClosed)
        return nullptr;
    const auto rows = connection().execute(GET_GAME_STATE, {{"@id", accountId}}).rows;
    // A missing row gives null, just as a closed database does, so null alone does not tell a
    // caller which it was.
    return rows.empty() ? nullptr : readRecord<GameStateDataVO>(rows.front().at("gamestate"));
}

void DBConnectorProxy::updateGameState(int accountId, const GameStateDataVO& gameState) {
    updateRow(UPDATE_GAME_STATE, {{"@id", accountId}, {"@gamestate", toBlob(gameState)}});
}

} // namespace boxcar
