#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace boxcar {

using TextList = std::vector<std::string>;

/// What a table holds for one key: nothing (the key is declared but unset), a text, or a list of texts.
using TextEntry = std::variant<std::monostate, std::string, TextList>;

/// The texts of one language by key, as the text lookup sees them. Keys are case-sensitive.
class TextTable {
public:
    using Entries = std::map<std::string, TextEntry, std::less<>>;

    explicit TextTable(Entries entries) : _entries(std::move(entries)) {}

    /// Null when the key is not declared.
    const TextEntry* find(std::string_view key) const;

    /// The entry as it stands, placeholders unfilled; a list reads as its texts joined with ",".
    /// Empty when the key is unset or not declared.
    std::string text(std::string_view key) const;

    /// Every declared key, set or not.
    const Entries& entries() const { return _entries; }

private:
    Entries _entries;
};

} // namespace boxcar
