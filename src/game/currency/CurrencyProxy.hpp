#pragma once

#include "game/currency/CurrencyDataVO.hpp"
#include "game/currency/CurrencyProxyDataVO.hpp"
#include "platform/mvc/Proxy.hpp"

namespace boxcar {

/// The user's chips, wild cards and diamonds, and the ledger of owned buildings. Each change is announced 100 ms
/// later on the app clock. Nothing stops overspending: ask `haveEnough...` first.
class CurrencyProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "CurrencyProxy";

    CurrencyProxy() : Proxy(NAME) {}

    void init(Ptr<CurrencyProxyDataVO> data) { _data = std::move(data); }
    Ptr<const CurrencyProxyDataVO> proxyData() const { return _data; }

    void addCash(int cash);
    /// A payment is announced at once as well.
    void removeCash(int cash);
    int getTotalCash() const { return require(_data).totalCash; }
    bool haveEnoughMoney(int amount) const { return amount <= getTotalCash(); }

    void addWildCard(int value);
    void removeWildCard(int value);
    int getTotalWildCard() const { return require(_data).totalWildCard; }
    int getTotalWildCardsUsed() const { return require(_data).totalWildCardsUsed; }
    bool haveEnoughWildCard(int amount) const { return amount <= getTotalWildCard(); }

    void addDiamond(int value);
    void removeDiamond(int value);
    int getTotalDiamond() const { return require(_data).totalDiamond; }

    void addCurrency(const CurrencyDataVO& currencyData);

    void addBuilding(int rent, int price);
    void removeBuilding(int rent, int price);
    DailyIncomeDataVO getDailyIncome();
    int getDailyRentIncome() { return getDailyIncome().rent; }
    /// `reputation` is the percentage of the rent that is collected.
    int getDailyTotalIncome(int reputation);
    void resetDailyData();

    static void sendCashNote();
    static void sendWildcardNote();
    static void sendDiamondNote();

private:
    void announceLater(void (*sendNote)());

    Ptr<CurrencyProxyDataVO> _data = std::make_shared<CurrencyProxyDataVO>();
};

} // namespace boxcar
