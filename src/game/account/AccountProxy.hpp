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
    Ptr<const AccountDataVO> getAccountById(int accountId) const;
    /// In the order of their ids.
    std::vector<Ptr<const AccountDataVO>> getAllAccounts() const;
    /// Replaces an account of the same id.
    void addNewAccount(const Ptr<AccountDataVO>& account) { _data.accountDic[account->id] = account; }
    void removeAccount(int accountId);

    /// Makes the account current, and the only one marked active.
    void setCurrentAccount(int accountId);
    /// Null until the first account exists.
    Ptr<const AccountDataVO> getCurrentAccount() const { return _data.currentAccount; }
    /// Whether the current account is played for the first time, which it is then no longer.
    bool takeFirstTime() { return _data.currentAccount && std::exchange(_data.currentAccount->firstTime, false); }
    /// The current account, if any, remembers a sign-in to the games service, or an attempt at one.
    void noteGamesServiceSignIn(bool succeeded);
    bool isProDifficulty() const { return require(_data.currentAccount).difficulty; }

private:
    Ptr<AccountDataVO> findAccount(int accountId) const;

    AccountProxyDataVO _data;
};

} // namespace boxcar
