/*
 * Lists, creates, updates and deletes the account rows of the database. Accounts are stored as
 * blobs that carry their own id, but the id of the row is the one that counts. Creating and
 * removing take several steps and run them inside a transaction, so that a failure partway does
 * not leave half of the work behind.
 */
#include "game/db/DBConnectorProxy.hpp"

#include "game/account/AccountDataVO.hpp"
#include "game/db/DBConnectorRecords.hpp"
#include "game/db/DBQueryList.hpp"
#include "game/db/GameStateDataVO.hpp"

namespace boxcar {
namespace {

using namespace DBQueryList;

/// A new player's account, as the main menu creates it; its name waits for the language.
Ptr<AccountDataVO> rebuiltAccount() {
    return std::make_shared<AccountDataVO>(AccountDataVO{.difficulty = CreateAccountParamVO().proDifficulty});
}

} // namespace

std::optional<std::vector<Ptr<AccountDataVO>>> DBConnectorProxy::getAllAccounts() {
    // A closed database gives nullopt, which a caller can tell from the empty list of a database
    // without accounts.
    if (_dbClosed)
        return std::nullopt;
    std::vector<Ptr<AccountDataVO>> accounts;
    for (const SqlRow& row : connection().execute(GET_ALL_ACCOUNTS).rows) {
        const auto* const rowId = std::get_if<std::int64_t>(&row.at("id"));
        // The range check keeps the later casts to int from changing the id.
        if (!rowId || !std::in_range<int>(*rowId))
            throw SqlError(SqlError::Cause::CORRUPT, "an account has no usable id");
        unsigned lost = 0;
        auto account = readRecord<AccountDataVO>(row.at("account"), &lost);
        // An account that lost its profile or name is still listed; its id is noted as well.
        if (lost & (SaveDamage::PROFILE | SaveDamage::NAME))
            _unnamedAccounts.push_back(static_cast<int>(*rowId));
        if (!account)
            account = rebuiltAccount();
        else if (account->id != *rowId)
            reportDamage(SaveDamage::DETAIL, "an account does not carry the id of its row");
        // A record that carries id 3 in row 5 is reported above and returned as 5. A rebuilt
        // account gets its id here too.
        account->id = static_cast<int>(*rowId);
        accounts.push_back(account);
    }
    return accounts;
}

int DBConnectorProxy::createNewAccount(AccountDataVO& account) {
    if (_dbClosed)
        return 0;
    // Works on a copy, so the caller's account keeps its old id if the transaction throws.
    AccountDataVO stored = account;
    transaction([&] {
        const auto inserted = connection().execute(
            INSERT_ACCOUNT, {{"@account", toBlob(stored)}, {"@gamestate", toBlob(GameStateDataVO())}});
        if (!std::in_range<int>(inserted.lastInsertRowId))
            throw SqlError(SqlError::Cause::CORRUPT, "the new account has no usable id");
        stored.id = static_cast<int>(inserted.lastInsertRowId);
        // The id is known only after the insert, so the record is written again with it; otherwise
        // getAllAccounts would report a mismatch.
        updateAccount(stored);
    });
    return account.id = stored.id;
}

void DBConnectorProxy::updateAccount(const AccountDataVO& account) {
    updateRow(UPDATE_ACCOUNT, {{"@id", account.id}, {"@account", toBlob(account)}});
}

void DBConnectorProxy::removeAccount(int accountId) {
    transaction([&] {
        updateRow(DELETE_ACCOUNT, {{"@id", accountId}});
        updateSaveID("removeAccount");
    });
}

} // namespace boxcar
