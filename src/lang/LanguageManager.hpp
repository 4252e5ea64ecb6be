#pragma once

#include "lang/LangVar.hpp"
#include "lang/TextTable.hpp"

#include <memory>

namespace boxcar {

class Random;

/// Looks texts up by key in the installed table of the current language.
class LanguageManager {
public:
    static LanguageManager& instance();

    /// Installs the table that every later lookup reads; null uninstalls it.
    void setLangXML(std::shared_ptr<const TextTable> table) { _table = std::move(table); }

    /// The text with its placeholders filled. Never empty: an empty key or text gives one blank, and a key that is
    /// not declared comes back as it is.
    std::string translate(std::string_view key, const LangVars& vars = {}) const;
    /// One element of a list entry; the key itself for any other entry.
    std::string translateRandom(Random& random, std::string_view key, const LangVars& vars = {}) const;
    /// Every element of a list entry. A single text is a list of one.
    TextList translateArray(std::string_view key, const LangVars& vars = {}) const;
    /// The unfilled entries of those keys that are declared.
    std::vector<TextEntry> translateKeys(const std::vector<std::string>& keys) const;

    /// The keys of the tips, "tip01" to "tip25".
    static std::vector<std::string> getTips();
    /// Removes blanks, but no other white space.
    static std::string removeSpaces(std::string_view text);
    /// Replaces every occurrence.
    static std::string findAndReplace(std::string_view text, std::string_view search = {},
                                      std::string_view replacement = {});

private:
    const TextEntry* find(std::string_view key) const { return _table ? _table->find(key) : nullptr; }

    std::shared_ptr<const TextTable> _table;
};

/// Short for `LanguageManager::instance().translate`: `translate("won", {{"amount", "40"}})`.
inline std::string translate(std::string_view key, const LangVars& vars = {}) {
    return LanguageManager::instance().translate(key, vars);
}

} // namespace boxcar
