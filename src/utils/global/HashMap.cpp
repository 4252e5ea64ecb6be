/*
 * Implements the map so that removal empties an entry instead of erasing it, and lookups, counts
 * and searches skip emptied entries.
 */
#include "utils/global/HashMap.hpp"

namespace boxcar {

namespace {

// Texts and numbers match when their text forms are equal, so int 1 matches "1". Values of other
// types match only through isSameAs().
bool looselyEqual(const Payload& left, const Payload& right) {
    const auto isPlain = [](const Payload& value) {
        return value.find<std::string>() || value.find<int>() || value.find<double>();
    };
    return left.isSameAs(right) || (isPlain(left) && isPlain(right) && left.toText() == right.toText());
}

} // namespace

void HashMap::put(std::string_view key, Payload value) {
    // The old value goes last: its destructor may look at the map.
    std::swap(_entries[std::string(key)], value);
}

std::optional<std::string> HashMap::getKey(const Payload& value) const {
    for (const auto& [key, held] : _entries)
        if (held && looselyEqual(held, value))
            return key;
    return std::nullopt;
}

Payload HashMap::getValue(std::string_view key) const {
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? Payload() : entry->second;
}

int HashMap::size() const {
    return static_cast<int>(std::ranges::count_if(_entries, [](const auto& entry) { return bool(entry.second); }));
}

void HashMap::clear() {
    // remove() leaves the key in place, so the loop's iterator stays valid.
    for (const auto& entry : _entries)
        remove(entry.first);
}

} // namespace boxcar
