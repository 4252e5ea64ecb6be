/*
 * Builds the table of tips, remembers in a bit mask which were shown, and turns a tip into a
 * translated bubble request. `init` has to run first, because it creates the entries that
 * `getById` finds. From there `showTip` builds the parameters, sends them to the popup queue and
 * sets the tip's bit.
 */
#include "game/tip/TipProxy.hpp"

#include "game/NotificationList.hpp"
#include "game/account/AccountProxy.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "lang/LanguageManager.hpp"
#include "log/Logger.hpp"

namespace boxcar {
namespace {

// The position decides the bit, and the stored `showState` relies on it. Add new tips at the end:
// reordering or removing one would attach old marks to other tips.
constexpr std::array TIP_IDS{TipId::WELCOME_TO_TOURNAMENT, TipId::WIN_HOUSES, TipId::NEXT_DAY_WIN, TipId::NEXT_DAY,
                             TipId::LEAVE_TABLE};

constexpr Point CALENDAR_POSITION{740, 100};

LangVars placeholdersOf(std::string_view tipId) {
    if (tipId == TipId::WELCOME_TO_TOURNAMENT) {
        const auto account = proxy<AccountProxy>().getCurrentAccount();
        LangVars vars{{"playerName", account ? account->name : ""}, {"totalPlayer", ""}};
        // Yields the placeholders "1prize", "2prize" and "3prize".
        for (const int place : {1, 2, 3})
            vars.push_back({std::to_string(place) + "prize",
                            std::to_string(PokerGameProxy::getTournamentPriceAmount(place, 0, 0))});
        return vars;
    }
    if (tipId == TipId::NEXT_DAY_WIN) {
        const auto& lastGame = proxy<PokerGameProxy>().getFinishedPokerData();
        // Without a finished game the balance reads 0.
        return {{"pokerBalance", std::to_string(lastGame ? lastGame->chipsWonAmount : 0)}};
    }
    return {};
}

} // namespace

void TipProxy::init(int showState) {
    int bitValue = 1;
    for (const std::string& id : fetchAllTips()) {
        const std::string header = id == TipId::WELCOME_TO_TOURNAMENT ? "Tournament" : "Txt_Tip_" + id + "_Header";
        // The bits run 1, 2, 4, 8, 16. `NextDayWin` is third and gets 4, with the keys
        // "Txt_Tip_NextDayWin_Header" and "Txt_Tip_NextDayWin_Message"; a `showState` of 5
        // therefore means that the first and third tips were seen.
        _data.tipDic[id] = {id, header, "Txt_Tip_" + id + "_Message", bitValue};
        bitValue *= 2;
    }
    _data.showState = showState;
}

std::vector<std::string> TipProxy::fetchAllTips() {
    return {TIP_IDS.begin(), TIP_IDS.end()};
}

const TipDataVO* TipProxy::getById(std::string_view tipId) const {
    const auto entry = _data.tipDic.find(tipId);
    return entry == _data.tipDic.end() ? nullptr : &entry->second;
}

void TipProxy::showTip(const TipDataVO& tipData) {
    const TipParamsDataVO params = buildTipParam(tipData);
    Logger::log(Logger::CHECKPOINT_LOG, this, "Tip Showing, title: " + params.header + " message: " + params.message);
    sendNotification(NotificationList::ADD_TIP_POPUP_ON_QUEUE, params);
    markAsShowed(tipData);
}

TipParamsDataVO TipProxy::buildTipParam(const TipDataVO& tipData) const {
    TipParamsDataVO params;
    params.id = tipData.id;
    params.isButtonRequested = true;
    params.isTappingOnOKRequired = true;
    params.header = translate(tipData.headerPhrase);
    // The other headers are translated twice: their own text becomes the "context" placeholder of
    // the common "Txt_Tip" phrase.
    if (tipData.id != TipId::WELCOME_TO_TOURNAMENT)
        params.header = translate("Txt_Tip", {{"context", params.header}});
    params.message = translate(tipData.messagePhrase, placeholdersOf(tipData.id));
    // Just the two next-day tips point at something; the rest keep the default direction and
    // point.
    if (tipData.id == TipId::NEXT_DAY || tipData.id == TipId::NEXT_DAY_WIN) {
        params.direction = ArrowDirection::ARROW_UP;
        params.point = CALENDAR_POSITION;
    }
    return params;
}

} // namespace boxcar
