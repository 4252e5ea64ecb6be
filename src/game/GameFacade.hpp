#pragma once

#include "platform/mvc/Facade.hpp"

namespace boxcar {

/// The game's facade: it registers the proxies, commands and mediators that live for the whole run.
/// To find a proxy or send a notification, `proxy<T>()` and `sendNotification` are enough.
class GameFacade final : public Facade {
public:
    /// The first call builds the facade and opens the database.
    static GameFacade& instance();

    /// Runs the synchronous part of the start-up.
    void start();

protected:
    /// Writes the command's log line, with the command as caller, before it runs.
    void run(Command& command, const Notification& notification) const override;

    void initializeModel() override;
    void initializeController() override;
    void initializeView() override;
};

} // namespace boxcar
