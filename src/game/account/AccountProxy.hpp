#pragma once

#include "game/account/AccountDataVO.hpp"
#include "platform/mvc/Proxy.hpp"

namespace boxcar {

struct AccountProxyDataVO {
    Ptr<AccountDataVO> currentAccount;
    std::map<int, Ptr<AccountDataVO>> accountDic;
};

/// The accounts in memory, and which of them is current. The account commands keep the database in step.
class AccountProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "AccountProxy";

    AccountProxy() : Proxy(NAME) {}

    void init() {}
    /// Forgets all accounts but leaves the current one current.
    void reset() { _data.accountDic.clear(); }

    /// Null when there is none.
    Ptr<AccountDataVO> getAccountById(int accountId) const;
    /// In the order of their ids.
    std::vector<Ptr<AccountDataVO>> getAllAccounts() const;
    /// Replaces an account of the same id.
    void addNewAccount(const Ptr<AccountDataVO>& account) { _data.accountDic[account->id] = account; }
    void removeAccount(int accountId);

    void setCurrentAccount(int accountId) { _data.currentAccount = getAccountById(accountId); }
    /// Null until the first account exists.
    Ptr<AccountDataVO> getCurrentAccount() const { return _data.currentAccount; }
    bool isProDifficulty() const { return require(_data.currentAccount).difficulty; }

private:
    AccountProxyDataVO _data;
};

} // namespace boxcar
