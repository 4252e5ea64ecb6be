/*
 * Looks entries up and flattens them to plain text.
 */
#include "lang/TextTable.hpp"

namespace boxcar {

const TextEntry* TextTable::find(std::string_view key) const {
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? nullptr : &entry->second;
}

std::string TextTable::text(std::string_view key) const {
    const TextEntry* entry = find(key);
    // `std::get_if` gives null for a null entry, so an undeclared key falls through both tests to
    // the empty text, just as an unset one does.
    if (const auto* single = std::get_if<std::string>(entry))
        return *single;

    std::string joined;
    if (const auto* list = std::get_if<TextList>(entry))
        for (std::size_t i = 0; i < list->size(); ++i)
            joined += (i == 0 ? "" : ",") + (*list)[i];
    return joined;
}

} // namespace boxcar
