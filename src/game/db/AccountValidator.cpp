/*
 * Brings a stored game state forward by running an ordered list of updaters, and compares dotted
 * version numbers. The constructor fills the list, validateGameState runs it from a matching entry
 * to the end, and getLastVersion reads the last entry, so the order of the list matters. Updaters
 * may also reach into proxies, not just the game state they are given.
 */
#include "game/db/AccountValidator.hpp"

#include "game/db/DBConnectorProxy.hpp"
#include "game/db/GameStateDataVO.hpp"
#include "game/system/ApplicationDataProxy.hpp"

#include <charconv>
#include <optional>

namespace boxcar {
namespace {

/// Nothing for a text that is not dotted whole numbers.
std::optional<std::vector<long>> partsOf(std::string_view version) {
    std::vector<long> parts;
    // The start may equal the size, so an empty last part is still seen: "1.1." comes back here
    // with start 4 and size 4 and is refused, as is an empty text.
    for (std::size_t start = 0; start <= version.size();) {
        const std::size_t end = std::min(version.find('.', start), version.size());
        long part = 0;
        const char* const last = version.data() + end;
        // Each part must be read to its very end: in "1.2b" the parsing stops before the b, which
        // refuses the whole text.
        if (end == start || std::from_chars(version.data() + start, last, part).ptr != last)
            return std::nullopt;
        parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

class FirstVersionUpdater final : public IVersionUpdater {
public:
    void update(GameStateDataVO& gameState) override {
        gameState.scoreProxyData = std::make_shared<ScoreProxyDataVO>();
        gameState.statisticsProxyData = std::make_shared<StatisticsProxyDataVO>();
        gameState.tipShowState = 0;
        // A user id is generated only if the database holds no application data yet, so an
        // existing one is kept.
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
    // For "1.1.0" the search stops at the first of the two entries with that version, and all
    // three updaters run; for "1.1.6" only the last one does. A version that no updater carries
    // finds the end, and nothing runs.
    const auto first = std::ranges::find(_updaters, _currentVersion, &IVersionUpdater::version);
    for (auto updater = first; updater != _updaters.end(); ++updater)
        (*updater)->update(gameState);
}

std::string AccountValidator::getLastVersion() const {
    // Once dispose has emptied the list, the index wraps around and at throws std::out_of_range.
    return std::string(_updaters.at(_updaters.size() - 1)->version());
}

std::string AccountValidator::newestKnownVersion(const std::string& currentVersion) {
    const std::string lastUpdated = AccountValidator(currentVersion, currentVersion).getLastVersion();
    // Given "1.1.0" this returns "1.1.6" from the last updater; given "1.2.0" it returns "1.2.0".
    return isNewer(lastUpdated, currentVersion) ? lastUpdated : currentVersion;
}

bool AccountValidator::isNewer(std::string_view version, std::string_view than) {
    auto parts = partsOf(version);
    auto others = partsOf(than);
    if (!parts || !others)
        return false;
    const std::size_t length = std::max(parts->size(), others->size());
    // Missing parts count as 0, so "1.1" equals "1.1.0". Parts compare as numbers from the left,
    // which puts "1.10" above "1.9".
    parts->resize(length);
    others->resize(length);
    return *parts > *others;
}

} // namespace boxcar
