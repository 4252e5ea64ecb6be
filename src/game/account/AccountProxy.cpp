/*
 * Holds accounts as shared objects filed by id, with a separate pointer to the current one.
 * Outside callers get read-only pointers to the same objects, so they see later changes such as
 * the active flag.
 */
#include "game/account/AccountProxy.hpp"

namespace boxcar {

Ptr<const AccountDataVO> AccountProxy::getAccountById(int accountId) const {
    return findAccount(accountId);
}

Ptr<AccountDataVO> AccountProxy::findAccount(int accountId) const {
    const auto entry = _data.accountDic.find(accountId);
    return entry == _data.accountDic.end() ? nullptr : entry->second;
}

void AccountProxy::noteGamesServiceSignIn(bool succeeded) {
    if (!_data.currentAccount)
        return;
    if (succeeded)
        _data.currentAccount->googleSignedInEarlier = true;
    else
        _data.currentAccount->googleAttemptedToSignInEarlier = true;
}

void AccountProxy::setCurrentAccount(int accountId) {
    auto next = findAccount(accountId);
    // The old flag is cleared before the new one is set, so choosing the current account again
    // leaves it active.
    if (_data.currentAccount)
        _data.currentAccount->isActive = false;
    require(next).isActive = true;
    _data.currentAccount = std::move(next);
}

std::vector<Ptr<const AccountDataVO>> AccountProxy::getAllAccounts() const {
    std::vector<Ptr<const AccountDataVO>> accounts;
    for (const auto& [id, account] : _data.accountDic)
        accounts.push_back(account);
    return accounts;
}

void AccountProxy::removeAccount(int accountId) {
    // The separate pointer would otherwise keep the removed account alive and current.
    if (_data.currentAccount && _data.currentAccount->id == accountId)
        _data.currentAccount = nullptr;
    _data.accountDic.erase(accountId);
}

} // namespace boxcar
