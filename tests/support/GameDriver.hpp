#pragma once

#include "game/screen/ScreenNames.hpp"
#include "support/Driver.hpp"

namespace boxcar::test {

/// A driver with the whole game running in it. It begins on the splash screen, with the art loaded.
class GameDriver : public Driver {
public:
    explicit GameDriver(DriverOptions options = {});

    /// Launches the game, after a `reset`.
    void start();
    /// Ends the run as closing the window does, and starts another on the same storage.
    void restart();

    /// Waits for the splash screen to give way.
    void toMainMenu() { waitForScreen(ScreenNames::MAIN_MENU); }
    /// Launches the game as the end of the splash screen does, without any time passing.
    void skipSplash();
    /// Cancels the question that follows every signed-out arrival at the main menu, on whichever screen by then.
    void declineSignIn();
    /// The quick way to a main menu that nothing covers.
    void toIdleMainMenu();

    /// One of `ScreenNames`; empty while no screen is shown.
    std::string currentScreen() const;
    void waitForScreen(std::string_view name);
};

} // namespace boxcar::test
