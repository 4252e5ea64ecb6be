/*
 * Holds the file's numbers in memory: `load` fills them, `get` reads them, and `store` writes the
 * merged set out before taking it over.
 */
#include "platform/services/ServiceFile.hpp"

#include "platform/runtime/Files.hpp"

#include <nlohmann/json.hpp>

namespace boxcar {

void ServiceFile::load() {
    _values.clear();
    std::error_code ignored;
    if (!std::filesystem::exists(_path, ignored))
        return;
    try {
        // Missing bytes become an empty text, which does not parse, so such a file is set aside as
        // well.
        _values = nlohmann::json::parse(readFile(_path).bytes.value_or("")).get<Values>();
    } catch (const nlohmann::json::exception&) {
        setAside();
    }
}

void ServiceFile::setAside() {
    std::error_code error;
    const std::string copy = unusedDamagedPath(_path);
    std::filesystem::rename(_path, copy, error);
    _warn(_path.string() + " cannot be read" +
          (error ? " or set aside: " + error.message() : "; it is kept as " + copy));
}

double ServiceFile::get(std::string_view name) const {
    const auto entry = _values.find(name);
    return entry == _values.end() ? 0 : entry->second;
}

bool ServiceFile::store(const Values& changes) {
    Values changed = changes;
    // `insert` skips names that are already there, so the changes win: a=5 over a=2, b=1 gives
    // a=5, b=1.
    changed.insert(_values.begin(), _values.end());
    if (const auto error = writeFile(_path, nlohmann::json(changed).dump(2) + "\n")) {
        _warn(_path.string() + " cannot be written: " + *error);
        return false;
    }
    _values = std::move(changed);
    return true;
}

} // namespace boxcar
