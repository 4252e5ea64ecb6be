/*
 * Turns the id of a tapped debug button into an action. `onRegister` subscribes to the row of
 * buttons, and `handleTap` compares the id with the known ones, then calls a proxy, the API
 * manager or a helper.
 */
#include "game/view/med/DebugButtonsMed.hpp"

#include "api/APIActionList.hpp"
#include "api/main/APIManager.hpp"
#include "game/NotificationList.hpp"
#include "game/currency/CurrencyProxy.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/trophy/TrophyProxy.hpp"
#include "game/view/ui/DebugButtons.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar {

namespace {

constexpr int TROPHY_DRAWS = 8;
constexpr int TROPHY_RANKS = 3;
// Kept positive and negated on use: one tap adds -500 to the cash.
constexpr int CHIPS_LOST = 500;

// Without user game data there is no game to win, so nothing is sent either.
void winPoker() {
    auto& game = proxy<PokerGameProxy>();
    if (!game.getUserGameData())
        return;
    game.letUserCheatAndWin();
    sendNotification(NotificationList::FINISH_POKER_GAME);
}

// The trophies are granted while the argument is evaluated, so the notification goes out after the
// grant and carries its result.
void gainTrophies() {
    sendNotification(NotificationList::TROPHY_GAIN, proxy<TrophyProxy>().grantRandomTrophies(
                                                        TROPHY_DRAWS, TROPHY_RANKS, Runtime::instance().random()));
}

} // namespace

void DebugButtonsMed::onRegister() {
    _buttons->addEventListener(DebugButtons::OPTION_TAPPED, this,
                               [this](Event& event) { handleTap(event.data.as<std::string>()); });
}

// Ids must match exactly, spaces and lower case included.
void DebugButtonsMed::handleTap(const std::string& id) const {
    if (id == "heyzap")
        APIManager::instance().reportAction(APIActionList::SHOW_HEYZAP_DEBUG);
    else if (id == "win poker")
        winPoker();
    else if (id == "trace char")
        proxy<LanguageProxy>().traceAllCharacters();
    else if (id == "trophy")
        gainTrophies();
    else if (id == "losechips")
        proxy<CurrencyProxy>().addCash(-CHIPS_LOST);
    else
        sendNotification(id);
}

} // namespace boxcar
