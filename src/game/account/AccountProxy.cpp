#include "game/account/AccountProxy.hpp"

namespace boxcar {

Ptr<AccountDataVO> AccountProxy::getAccountById(int accountId) const {
    const auto entry = _data.accountDic.find(accountId);
    return entry == _data.accountDic.end() ? nullptr : entry->second;
}

std::vector<Ptr<AccountDataVO>> AccountProxy::getAllAccounts() const {
    std::vector<Ptr<AccountDataVO>> accounts;
    for (const auto& [id, account] : _data.accountDic)
        accounts.push_back(account);
    return accounts;
}

void AccountProxy::removeAccount(int accountId) {
    if (_data.currentAccount && _data.currentAccount->id == accountId)
        _data.currentAccount = nullptr;
    _data.accountDic.erase(accountId);
}

} // namespace boxcar
