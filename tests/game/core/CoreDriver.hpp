#pragma once

#include "game/GameRunner.hpp"
#include "game/NotificationList.hpp"
#include "game/account/AccountProxy.hpp"
#include "game/db/DBConnectorProxy.hpp"
#include "game/screen/ScreenNames.hpp"
#include "game/view/med/StageMed.hpp"
#include "game/view/med/screen/BaseScreenMed.hpp"
#include "support/Driver.hpp"

namespace boxcar::test {

/// The game with empty screens, which do nothing but what the test has them do.
class CoreDriver : public Driver {
public:
    using Driver::Driver;

    /// Runs the synchronous start-up. The stage gets its root with the next step.
    void launch() {
        create<GameRunner>();
        Facade::instance().removeMediator("TutorialSelectionPopupMed");
        for (const auto name :
             {ScreenNames::SPLASH, ScreenNames::MAIN_MENU, ScreenNames::POKER_ROOM, ScreenNames::UPSELL})
            mediator<StageMed>().registerScreen(name, [this, name] { return create<EmptyScreenMed>(name, *this); });
        runtime().setActive(true);
    }

    void launchToMainMenu() {
        launch();
        step();
        sendNotification(NotificationList::INITIALIZE_PROXIES_AFTER_FIRST_LOAD);
        sendNotification(NotificationList::LAUNCH_GAME);
    }

    void createAccount() { sendNotification(NotificationList::CREATE_ACCOUNT, CreateAccountParamVO{.name = "Jo"}); }
    std::string screen() const { return mediator<StageMed>().shownScreenName(); }
    SqlConnection& database() const { return proxy<DBConnectorProxy>().connection(); }

    /// Runs once, while the next screen builds its scene.
    std::function<void()> whileBuilding;

private:
    class EmptyScreenMed final : public BaseScreenMed {
    public:
        EmptyScreenMed(std::string_view name, CoreDriver& driver)
            : BaseScreenMed(name, create<BaseScreen>()), _driver(driver) {}

    private:
        void createScene() override {
            if (const auto work = std::exchange(_driver.whileBuilding, {}))
                work();
        }

        CoreDriver& _driver;
    };
};

} // namespace boxcar::test
