/*
 * Turns account notifications into database writes and matching changes in AccountProxy. Loading,
 * creating and removing an account each lead to a CHANGE_CURRENT_ACCOUNT notification, so that the
 * switch and the loading of the game follow one path. The database is written before the accounts
 * in memory change.
 */
#include "game/account/AccountCommands.hpp"

#include "api/APIActionList.hpp"
#include "api/main/APIManager.hpp"
#include "game/NotificationList.hpp"
#include "game/account/AccountProxy.hpp"
#include "game/api/AccountDetailsParamVO.hpp"
#include "game/db/DBConnectorProxy.hpp"
#include "game/startup/StartUpActionList.hpp"
#include "lang/LanguageManager.hpp"
#include "log/Logger.hpp"

namespace boxcar {

using namespace NotificationList;

namespace {

void makeCurrent(const AccountDataVO& account) {
    sendNotification(CHANGE_CURRENT_ACCOUNT, ChangeCurrentAccountParamVO{account.id});
}

} // namespace

void LoadAllAccountsCMD::execute(const Notification&) {
    auto& accounts = proxy<AccountProxy>();
    accounts.reset();
    const auto stored = proxy<DBConnectorProxy>().getAllAccounts().value();
    if (stored.empty())
        return sendNotification(CONFIRM_START_UP_ACTION, StartUpActionList::USER_CREATION);

    // The log entry comes after the switch, so it names an account that has already been made
    // current.
    const auto resume = [this](const AccountDataVO& account) {
        makeCurrent(account);
        Logger::log(Logger::CHECKPOINT_LOG, this, account.name);
    };
    for (const auto& account : stored) {
        // Registered before it is resumed, because the change of account looks the id up in
        // AccountProxy.
        accounts.addNewAccount(account);
        if (account->isActive)
            resume(*account);
    }
    // This holds when no stored account was marked active and none was current before, as reset()
    // leaves that one in place.
    if (!accounts.getCurrentAccount())
        resume(*stored.front());
}

void CreateAccountCMD::execute(const Notification& notification) {
    const auto& request = notification.body.as<CreateAccountParamVO>();
    const auto account = std::make_shared<AccountDataVO>(
        AccountDataVO{.name = request.name, .gender = request.gender, .difficulty = request.proDifficulty});
    // A name still equal to the translated prompt counts as not given: a male player then gets the
    // text for "cowboy".
    if (account->name == translate("yourName"))
        account->name = translate(account->defaultNameKey());

    auto& database = proxy<DBConnectorProxy>();
    database.transaction([&] {
        // The id is -1 until this assignment. It must be set before addNewAccount, which files the
        // account under it.
        account->id = database.createNewAccount(*account);
        database.updateSaveID("CreateAccountCMD");
    });
    proxy<AccountProxy>().addNewAccount(account);
    makeCurrent(*account);
    APIManager::instance().reportAction(APIActionList::ACCOUNT_CREATED, AccountDetailsParamVO{account->difficulty});
}

void ChangeCurrentAccountCMD::execute(const Notification& notification) {
    auto& accounts = proxy<AccountProxy>();
    const auto previous = accounts.getCurrentAccount();
    const auto next = accounts.getAccountById(notification.body.as<ChangeCurrentAccountParamVO>().accountId);

    auto& database = proxy<DBConnectorProxy>();
    // Takes a copy, so the flag changes in the row but not yet in memory.
    const auto storeAs = [&](AccountDataVO account, bool isActive) {
        account.isActive = isActive;
        database.updateAccount(account);
    };
    database.transaction([&] {
        // The old account goes first. If it is also the next one, its row ends up active.
        if (previous)
            storeAs(*previous, false);
        storeAs(require(next), true);
        database.updateSaveID("ChangeCurrentAccountCMD");
    });

    // Only now, so that a failed write leaves the accounts in memory as the file has them.
    accounts.setCurrentAccount(next->id);
    sendNotification(LOAD_GAME);
    sendNotification(SET_STARTUP_OPTIONS);
}

void RemoveAccountCMD::execute(const Notification& notification) {
    const int accountId = notification.body.as<AccountDataVO>().id;
    proxy<DBConnectorProxy>().removeAccount(accountId);
    auto& accounts = proxy<AccountProxy>();
    accounts.removeAccount(accountId);
    // Accounts come in id order, so the lowest id left becomes current: of 1, 2 and 3, removing 3
    // selects 1, even if 2 was current.
    if (const auto remaining = accounts.getAllAccounts(); !remaining.empty())
        makeCurrent(*remaining.front());
    sendNotification(REMOVE_ACCOUNT_SUCCESSFUL);
}

} // namespace boxcar
