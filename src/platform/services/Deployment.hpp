#pragma once

#include <map>
#include <string>
#include <string_view>

namespace boxcar {

/// The keys, ids and links that differ from one distribution of the game to the next: `data/deployment.json`.
class Deployment {
public:
    Deployment();

    static Deployment& instance();

    /// Empty when the setting is not made.
    std::string setting(std::string_view name) const;
    /// Overrides a setting for this run.
    void set(std::string_view name, std::string_view value) { _settings[std::string(name)] = value; }

private:
    std::map<std::string, std::string, std::less<>> _settings;
};

} // namespace boxcar
