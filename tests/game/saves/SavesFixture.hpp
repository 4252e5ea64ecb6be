#pragma once

#include "game/GameConfig.hpp"
#include "game/NotificationList.hpp"
#include "game/account/AccountProxy.hpp"
#include "game/db/DBConnectorProxy.hpp"
#include "game/view/ui/screen/interactive/InteractiveInformation.hpp"
#include "support/Arrange.hpp"
#include "support/GameDriver.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {

using namespace NotificationList;

/// The lines of the information popup on show, or none.
inline std::optional<std::string> noticeOn(const Driver& game) {
    if (!game.find<InteractiveInformation>())
        return std::nullopt;
    std::string text;
    for (const auto& line : game.visibleTexts())
        text += line + "\n";
    return text;
}

/// The real game on a storage directory that outlives its runs, so that a test can work on the file between them.
class SavesFixture : public ::testing::Test {
protected:
    SavesFixture() { start(); }

    /// Ends the run without the exiting event, as a crash would.
    void stop() { _game.reset(); }

    void start() {
        stop();
        _game.emplace(DriverOptions{.storageDirectory = _storage.path()});
    }

    GameDriver& game() { return require(_game); }
    static DBConnectorProxy& database() { return proxy<DBConnectorProxy>(); }
    static AccountDataVO& account() { return require(arrange(proxy<AccountProxy>().getCurrentAccount())); }

    static void createAccount(const CreateAccountParamVO& request = {.name = "Ann"}) {
        sendNotification(CREATE_ACCOUNT, request);
    }

    std::filesystem::path file(const std::string& suffix = {}) const {
        return _storage.path() / (std::string(GameConfig::DATABASE_NAME) + suffix);
    }

    /// Runs a statement behind the game's back.
    SqlResult sql(std::string_view statement, const SqlParameters& parameters = {}) const {
        return SqlConnection(file(), SqlConnection::Mode::CREATE).execute(statement, parameters);
    }

    template <class T = std::string>
    T stored(const std::string& column, const std::string& table = "application") const {
        return std::get<T>(sql("SELECT " + column + " FROM " + table).rows.at(0).at(column));
    }

    int storedSaveCount() const { return std::stoi(stored("saveid")); }

private:
    TemporaryDirectory _storage;
    std::optional<GameDriver> _game;
};

} // namespace boxcar::test
