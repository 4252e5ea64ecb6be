#include "game/player/CreateCurrentPlayerCMD.hpp"

#include "game/NotificationList.hpp"
#include "game/account/AccountProxy.hpp"
#include "game/hatshop/HatProxy.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/language/BaseLanguage.hpp"
#include "game/player/PlayerProxy.hpp"
#include "game/startup/StartUpActionList.hpp"

namespace boxcar {
namespace {

/// The table seats nobody without a name, and an account may have lost its own to damage.
std::string nameAtTable(const AccountDataVO& account) {
    if (!account.name.empty())
        return account.name;
    // At start-up the texts are not yet installed for `translate`.
    return require(require(proxy<LanguageProxy>().getCurrentLanguage()).data).text(account.defaultNameKey());
}

} // namespace

void CreateCurrentPlayerCMD::execute(const Notification&) {
    const auto account = proxy<AccountProxy>().getCurrentAccount();
    proxy<PlayerProxy>().addCurrentPlayer(std::make_shared<PlayerDataVO>(PlayerDataVO{
        .id = PlayerProxy::USER_ID,
        .name = nameAtTable(require(account)),
        .shirtId = 1,
        .hatId = require(proxy<HatProxy>().getCurrentHat()).id,
        .gender = account->gender,
        .type = PlayerType::USER,
        .level = 9,
        .styleId = 1,
        .negLevel = 2,
    }));
    sendNotification(NotificationList::CONFIRM_START_UP_ACTION, StartUpActionList::USER_CREATION);
}

} // namespace boxcar
