#pragma once

#include "base/Object.hpp"

#include <functional>
#include <string>

namespace boxcar {

/// The entry object. `create<GameRunner>()` under a live `Runtime` starts the game, and throws if it cannot start.
/// From then on the runner lives as long as the runtime: it saves when the app leaves the foreground or ends, reloads
/// when it returns, and logs every uncaught error.
class GameRunner final : public Object {
public:
    static GameRunner& instance();

    /// The version number of the application descriptor.
    static const std::string& getVersion();

    /// Writes a warning. The user is shown nothing.
    void sendErrorPopup(std::string_view errorText, bool force = false) const;
    /// Whether there has been an uncaught error.
    bool isBroken() const { return _isBroken; }

protected:
    void onCreate() override;

private:
    void logLaunch() const;
    void handleGlobalErrors(const std::exception& error);
    void applicationExitHandler();
    void applicationDeactivateHandler();
    void applicationActivateHandler();

    // These tell whether all went well, and log what did not.
    bool trySave(std::string_view handler, const std::function<void()>& save) const;
    bool saveGame(std::string_view handler) const;
    bool saveSettings(std::string_view handler) const;

    bool _isBroken = false;
    bool _runningInBackground = false;
    bool _wasSavedOnLeaving = false;
};

} // namespace boxcar
