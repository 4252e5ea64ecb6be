/*
 * Runs each account's stored game state through the validator and writes it back, unless the
 * validator finds the stored version up to date. The new version is stored only after the last
 * account is done, so an exception midway leaves the old one in place and the next run goes
 * through all accounts again.
 */
#include "game/db/ValidateDatabaseCMD.hpp"

#include "game/account/AccountDataVO.hpp"
#include "game/db/AccountValidator.hpp"
#include "game/db/DBConnectorProxy.hpp"
#include "game/db/DBQueryList.hpp"
#include "game/db/GameStateDataVO.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar {
namespace {

void validateAccount(DBConnectorProxy& database, const AccountValidator& validator, int accountId) {
    const auto stored = database.getGameState(accountId);
    // An account without a stored state gets a default one, which is validated and stored like the
    // others.
    GameStateDataVO state = stored ? *stored : GameStateDataVO();
    validator.validateGameState(state);
    database.transaction([&] {
        database.updateGameState(accountId, state);
        database.updateSaveID("validateAccount");
    });
}

} // namespace

void ValidateDatabaseCMD::execute(const Notification&) {
    auto& database = proxy<DBConnectorProxy>();
    const auto accounts = database.getAllAccounts();
    if (auto& connection = database.connection(); !connection.hasColumn("application", "version"))
        connection.execute(DBQueryList::ALTER_APPLICATION_TABLE);

    const AccountValidator validator(database.getApplicationVersion().value(),
                                     Runtime::instance().descriptor().versionNumber);
    if (validator.isUpToDate())
        return;
    for (const auto& account : require(accounts))
        validateAccount(database, validator, account->id);
    database.updateApplicationVersion(validator.getLastVersion());
}

} // namespace boxcar
