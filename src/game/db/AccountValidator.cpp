#include "game/db/AccountValidator.hpp"

#include "game/db/DBConnectorProxy.hpp"
#include "game/db/GameStateDataVO.hpp"
#include "game/system/ApplicationDataProxy.hpp"

namespace boxcar {
namespace {

class FirstVersionUpdater final : public IVersionUpdater {
public:
    void update(GameStateDataVO& gameState) override {
        gameState.scoreProxyData = std::make_shared<ScoreProxyDataVO>();
        gameState.statisticsProxyData = std::make_shared<StatisticsProxyDataVO>();
        gameState.tipShowState = 0;
        if (auto& database = proxy<DBConnectorProxy>(); !database.hasApplicationData())
            database.insertApplicationData({.userId = ApplicationDataProxy::generateUserId()});
        gameState.updatedVersion = version();
    }

    std::string_view version() const override { return "1.1.0"; }
};

/// The rents of that version need no conversion.
class RentValueUpdater final : public IVersionUpdater {
public:
    void update(GameStateDataVO&) override {}
    std::string_view version() const override { return "1.1.0"; }
};

class InstallRecordUpdater final : public IVersionUpdater {
public:
    void update(GameStateDataVO&) override { proxy<ApplicationDataProxy>().init(); }
    std::string_view version() const override { return "1.1.6"; }
};

} // namespace

AccountValidator::AccountValidator(std::string lastUpdatedVersion, std::string currentVersion)
    : _currentVersion(std::move(currentVersion)), _lastUpdatedVersion(std::move(lastUpdatedVersion)) {
    _updaters.push_back(std::make_unique<FirstVersionUpdater>());
    _updaters.push_back(std::make_unique<RentValueUpdater>());
    _updaters.push_back(std::make_unique<InstallRecordUpdater>());
}

void AccountValidator::validateGameState(GameStateDataVO& gameState) const {
    if (_lastUpdatedVersion == _currentVersion)
        return;
    const auto first = std::ranges::find(_updaters, _currentVersion, &IVersionUpdater::version);
    for (auto updater = first; updater != _updaters.end(); ++updater)
        (*updater)->update(gameState);
}

std::string AccountValidator::getLastVersion() const {
    return std::string(_updaters.at(_updaters.size() - 1)->version());
}

} // namespace boxcar
