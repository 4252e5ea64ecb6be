#pragma once

#include "game/screen/ScreenNames.hpp"
#include "game/screen/ScreenProxyDataVO.hpp"
#include "platform/mvc/Proxy.hpp"

namespace boxcar {

/// Knows which screen is current and which came before it. To change the screen, send `CHANGE_SCREEN`.
class ScreenProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "ScreenProxy";

    ScreenProxy() : Proxy(NAME) {}

    /// Takes over an account's record, with the main menu as its current screen. Only the first call counts.
    void init(Ptr<ScreenProxyDataVO> data);
    void startGame() { _isGameStarted = true; }

    /// Sends `CHANGE_SCREEN_ALLOWED`, unless the screen is current already and the request is not forced.
    void changeScreen(std::string_view screenName, bool force = false);

    const std::string& getCurrentScreenName() const { return _data->currentScreen; }
    const std::string& getPrevScreenName() const { return _data->prevScreen; }
    const std::string& getLastClosedScreen() const { return _data->lastClosedScreen; }
    bool getForce() const { return _data->force; }
    bool isCurrentScreenTheMainMenu() const { return _data->currentScreen == ScreenNames::MAIN_MENU; }

    /// A game that crashed leaves the account in the main menu, as if it had come from the room.
    void returnToMainMenuFromRoom() {
        _data->currentScreen = _data->lastClosedScreen = ScreenNames::MAIN_MENU;
        _data->prevScreen = ScreenNames::POKER_ROOM;
    }

    Ptr<const ScreenProxyDataVO> proxyData() const { return _data; }

private:
    Ptr<ScreenProxyDataVO> _data = std::make_shared<ScreenProxyDataVO>();
    bool _isInitialized = false;
    bool _isGameStarted = false;
};

} // namespace boxcar
