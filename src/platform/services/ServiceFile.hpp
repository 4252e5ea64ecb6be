#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace boxcar {

/// A service's memory between runs: a few named numbers in a JSON file. Trouble with the file never stops the game;
/// it is told to `warn`.
class ServiceFile {
public:
    using Values = std::map<std::string, double, std::less<>>;
    using Warn = std::function<void(const std::string& problem)>;

    ServiceFile(std::filesystem::path path, Warn warn) : _path(std::move(path)), _warn(std::move(warn)) {}

    /// A file that cannot be read is set aside, and counts as empty.
    void load();
    /// 0 when there is none.
    double get(std::string_view name) const;
    /// Stores all of the changes or none, in memory as on disk, and tells which.
    bool store(const Values& changes);

private:
    void setAside();

    std::filesystem::path _path;
    Warn _warn;
    Values _values;
};

} // namespace boxcar
