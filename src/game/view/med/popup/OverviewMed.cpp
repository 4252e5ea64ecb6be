/*
 * Builds a sheet of the players' standings on demand and fills it once in its life. Toggling, the
 * start of a round and an update request all pass through initPlayers(), which gathers the players
 * of this table and the others, to draw(), which sorts them and hands them to the view. When there
 * are prizes, toggling also gives the sheet its sliding messages.
 */
#include "game/view/med/popup/OverviewMed.hpp"

#include "game/NotificationList.hpp"
#include "game/contentmanager/CenteredPopupContentManager.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/texas/TexasProxy.hpp"
#include "game/view/ui/screen/roompoker/popup/Overview.hpp"
#include "lang/LanguageManager.hpp"
#include "poker/PokerModel.hpp"

namespace boxcar {

namespace {

constexpr std::array PRIZE_KEYS{"playerList_1stPlayerWins", "playerList_2ndPlayerWins", "playerList_3rdPlayerWins"};

// Quick poker rules prizes out even in a tournament, and missing game data counts as no prizes.
bool hasPrizes(const PokerGameProxy& poker) {
    const auto game = poker.getPokerGameData();
    return game && game->type == PokerGameTypes::TOURNAMENT && !poker.proxyData().isQuickPokerModeOn;
}

} // namespace

OverviewMed::OverviewMed() : AbstractPopupMed(NAME, create<CenteredPopupContentManager>()) {
    handle(NotificationList::POKER_ROOM_OVERVIEW_TOGGLE, [this] { toggle(); });
    handle(NotificationList::CHANGE_SCREEN, [this] { dispose(); });
    // A sheet that was opened before the first hand is still empty.
    handle(NotificationList::ROUND_STARTED, [this] {
        // draw() builds a sheet if there is none, so without this check the start of a round could
        // create one that was not asked for.
        if (viewComponent())
            initPlayers();
    });
    handle(NotificationList::POKER_ROOM_OVERVIEW_UPDATE, [this] { initPlayers(); });
}

Ptr<Overview> OverviewMed::medData() const {
    return viewAs<Overview>();
}

void OverviewMed::toggle() {
    init();
    initPlayers();
    if (hasPrizes(proxy<PokerGameProxy>()))
        initializeAnimations();
    AbstractPopupMed::toggle();
}

void OverviewMed::init() {
    if (viewComponent())
        return;
    buildView<Overview>();
    initListeners();
}

void OverviewMed::initListeners() {
    _popupContentManager->addEventListener(Events::CLOSE, this, [this] { dispose(); });
}

void OverviewMed::initPlayers() {
    auto& game = proxy<PokerGameProxy>();
    const auto round = game.getRoundData();
    // Without a round there is nobody to list. _isDrawed stays false, so a later call can still
    // fill the sheet.
    if (!round)
        return;

    game.rankOtherTablesBehindThisOne();
    ConstPlayerList players;
    for (const int seat : round->filledSeats)
        players.push_back(game.getPlayerFromSeat(seat));
    players.insert(players.end(), round->otherTablePlayers.begin(), round->otherTablePlayers.end());
    draw(std::move(players));
}

void OverviewMed::draw(ConstPlayerList players) {
    if (_isDrawed)
        return;
    // Null players must go before the sort, which reads the chips through each pointer.
    std::erase_if(players, [](const auto& player) { return !player || player->type == PlayerType::DEALER; });
    // Most chips first. The sort is stable, so equal players keep the order they came in: 500,
    // 900, 500 becomes 900, 500, 500 with the first 500 still ahead of the second.
    std::ranges::stable_sort(players, std::greater{}, &PlayerDataVO::totalChips);
    init();
    const auto& game = proxy<PokerGameProxy>();
    const int cityId = require(game.getPokerGameData()).cityId;
    medData()->drawList(players, proxy<TexasProxy>().getCityNameTranslationByCityId(cityId),
                        game.getPokerModel().totalPlayersAtStart());
    _isDrawed = true;
}

void OverviewMed::initializeAnimations() {
    Overview& sheet = require(medData());
    // This method runs on each toggle with prizes; the check here and closeRegistry() at the end
    // keep the messages from being added twice to one sheet.
    if (!sheet.registryEnabled())
        return;
    // The place goes up after each use, so the keys must stay in order of rank: the first gets the
    // prize for place 1, the third that for place 3.
    for (int place = 1; const auto* const key : PRIZE_KEYS)
        sheet.registerSlidingMessage(
            translate(key, {{"cashAmount", std::to_string(getWinnerPrizeForTournament(place++))}}));
    sheet.runNextSpecialTextAnimation();
    sheet.closeRegistry();
}

Chips OverviewMed::getWinnerPrizeForTournament(int place) {
    const auto& game = require(proxy<PokerGameProxy>().getPokerGameData());
    return PokerGameProxy::getTournamentPriceAmount(place, game.buyIn, game.totalPlayer);
}

void OverviewMed::dispose() {
    // The next sheet starts empty; if this stayed true, draw() would return early and never fill
    // it.
    _isDrawed = false;
    closeAndReleaseView();
}

} // namespace boxcar
