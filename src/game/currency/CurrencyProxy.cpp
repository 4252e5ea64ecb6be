/*
 * Changes the balances and the building ledger in _data and notifies the rest of the game. The add
 * methods change a balance and queue its note through announceLater, and removing cash, wild cards
 * or diamonds passes a negated amount along the same path. Building deals adjust the rent and
 * trade totals first and then move the cash. The daily figures are put together from those totals
 * on request.
 */
#include "game/currency/CurrencyProxy.hpp"

#include "game/NotificationList.hpp"
#include "game/util/StageJuggler.hpp"
#include "log/Logger.hpp"

namespace boxcar {
namespace {

constexpr double NOTE_DELAY_MS = 100;

} // namespace

void CurrencyProxy::addCash(int cash) {
    Logger::logDebugGA(this, "addCash", "cash:" + std::to_string(cash));
    if (!_data)
        return;
    _data->totalCash += cash;
    announceLater(sendCashNote);
}

void CurrencyProxy::removeCash(int cash) {
    addCash(-cash);
    // removeCash(50) adds -50 and queues the delayed note above, then sends this one without
    // waiting, so listeners can hear of one payment twice.
    sendCashNote();
}

void CurrencyProxy::addWildCard(int value) {
    Logger::logDebugGA(this, "addWildCard", "value:" + std::to_string(value));
    if (_data)
        _data->totalWildCard += value;
    announceLater(sendWildcardNote);
}

void CurrencyProxy::removeWildCard(int value) {
    addWildCard(-value);
    // Use is counted only here; a negative value passed straight to addWildCard lowers the balance
    // but not this count.
    require(_data).totalWildCardsUsed += value;
}

void CurrencyProxy::addDiamond(int value) {
    Logger::logDebugGA(this, "addDiamond", "value:" + std::to_string(value));
    require(_data).totalDiamond += value;
    announceLater(sendDiamondNote);
}

void CurrencyProxy::removeDiamond(int value) {
    addDiamond(-value);
    _data->totalDiamondsUsed += value;
}

void CurrencyProxy::addCurrency(const CurrencyDataVO& currencyData) {
    if (currencyData.cash != 0)
        addCash(currencyData.cash);
    if (currencyData.wildCard != 0)
        addWildCard(currencyData.wildCard);
    if (currencyData.diamond != 0)
        addDiamond(currencyData.diamond);
}

void CurrencyProxy::addBuilding(int rent, int price) {
    require(_data).totalRentValue += rent;
    _data->dailyBuySellValue -= price;
    removeCash(price);
}

void CurrencyProxy::removeBuilding(int rent, int price) {
    require(_data).totalRentValue -= rent;
    _data->dailyBuySellValue += price;
    addCash(price);
}

DailyIncomeDataVO CurrencyProxy::getDailyIncome() {
    // The stored record's rent and sale income are overwritten from the ledger totals on each
    // call, and the caller gets a copy that it may change freely.
    DailyIncomeDataVO& income = require(_data).dailyIncome;
    income.rent = _data->totalRentValue;
    income.saleIncome = _data->dailyBuySellValue;
    return income.clone();
}

int CurrencyProxy::getDailyTotalIncome(int reputation) {
    const DailyIncomeDataVO income = getDailyIncome();
    // Computed in double so that fractions last until the final sum: a rent of 25 at reputation 50
    // counts as 12.5.
    const double collectedRent = static_cast<double>(income.rent) * reputation / 100;
    return toInt(collectedRent + income.cashGameIncome + income.tournamentIncome + income.saleIncome);
}

void CurrencyProxy::resetDailyData() {
    // totalRentValue stays as it is, so the next getDailyIncome reports the same rent again.
    require(_data).dailyBuySellValue = 0;
    _data->dailyIncome = {};
}

void CurrencyProxy::sendCashNote() {
    sendNotification(NotificationList::CASH_VALUE_CHANGED);
}

void CurrencyProxy::sendWildcardNote() {
    sendNotification(NotificationList::WILD_CARD_VALUE_CHANGED);
}

void CurrencyProxy::sendDiamondNote() {
    sendNotification(NotificationList::DIAMOND_VALUE_CHANGED);
}

void CurrencyProxy::announceLater(void (*sendNote)()) {
    // Without a clock no delayed note is sent, though the balance has already changed.
    if (auto* const clock = StageJuggler::find())
        clock->delayedCallInMS(this, sendNote, NOTE_DELAY_MS);
}

} // namespace boxcar
