#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace boxcar {

struct GameStateDataVO;

/// One step from the stored layout of an earlier version towards the current one.
class IVersionUpdater {
public:
    virtual ~IVersionUpdater() = default;

    virtual void update(GameStateDataVO& gameState) = 0;
    /// The version that the updater was written for.
    virtual std::string_view version() const = 0;
};

/// Passes stored game states through the updaters that apply to them.
class AccountValidator {
public:
    /// Takes the stored version and the version of this build.
    AccountValidator(std::string lastUpdatedVersion, std::string currentVersion);

    /// Unless the two versions are equal, runs the updaters from the first that was written for exactly this build.
    void validateGameState(GameStateDataVO& gameState) const;

    bool isUpToDate() const { return getLastVersion() == _lastUpdatedVersion; }
    std::string getLastVersion() const;
    void dispose() { _updaters.clear(); }

    /// The newest layout that this build knows: its own version's, or its last updater's.
    static std::string newestKnownVersion(const std::string& currentVersion);
    /// Whether dotted numbers such as "1.10.2" stand above `than`; a text that is no such number never does.
    static bool isNewer(std::string_view version, std::string_view than);

private:
    std::vector<std::unique_ptr<IVersionUpdater>> _updaters;
    std::string _currentVersion;
    std::string _lastUpdatedVersion;
};

} // namespace boxcar
