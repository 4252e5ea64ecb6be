/*
 * Brings up just enough of the game to show a single widget or popup: a stage with a clock, the
 * language and asset proxies, and the mediators of the general popups. The constructor returns
 * only when the art is loaded, so a test can build views straight away.
 */
#include "support/ToolkitDriver.hpp"

#include "game/NotificationList.hpp"
#include "game/asset/AssetProxy.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/util/StageJuggler.hpp"
#include "game/view/med/popup/AccountLoadingPopupMed.hpp"
#include "game/view/med/popup/InteractiveConfirmMed.hpp"
#include "game/view/med/popup/InteractiveInformationMed.hpp"
#include "game/view/med/popup/LoadingScreenPopupMed.hpp"
#include "game/view/med/popup/PopupQueueMed.hpp"
#include "game/view/med/popup/RateGamePopupMed.hpp"
#include "game/view/med/popup/RewardPopupMed.hpp"

namespace boxcar::test {

namespace {

template <class... Mediators>
void registerMediators() {
    (Facade::instance().registerMediator(create<Mediators>()), ...);
}

} // namespace

ToolkitDriver::ToolkitDriver(DriverOptions options) : Driver(std::move(options)) {
    Stage& stage = showEmptyStage();
    const auto clock = create<StageJuggler>();
    clock->gotContext(true);
    stage.juggler().add(clock);

    // Both proxies have to be registered before the `proxy<>` lookups below can find them.
    Facade::instance().registerProxy(create<LanguageProxy>());
    Facade::instance().registerProxy(create<AssetProxy>());
    proxy<LanguageProxy>().changeCurrentLanguage(LanguageList::ENGLISH);
    proxy<AssetProxy>().loadPermanentAssets();
    // Loading goes on over several frames. The request to change the screen serves as the sign
    // that it is done; with no screens registered here, it is only counted.
    waitUntil([this] { return countOf(NotificationList::CHANGE_SCREEN) > 0; }, "the atlases");

    registerMediators<InteractiveConfirmMed, PopupQueueMed, RateGamePopupMed, InteractiveInformationMed,
                      LoadingScreenPopupMed, RewardPopupMed, AccountLoadingPopupMed>();
    // Tests then count notifications from zero, without those of the start-up.
    clearNotifications();
}

} // namespace boxcar::test
