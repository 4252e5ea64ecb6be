/*
 * Turns a language's embedded JSON into a complete set of entries, driven by the catalogue of
 * `textKeys` and not by the JSON. Each catalogue key gets its text, its list or an unset entry,
 * then the built-in texts fill their gaps, and last the JSON's own keys are checked against the
 * result.
 */
#include "game/language/BaseLanguage.hpp"

#include "game/language/TextKeys.hpp"
#include "platform/runtime/EmbeddedFiles.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace boxcar {
namespace {

constexpr std::pair<const char*, const char*> BUILT_IN_TEXTS[] = {
    {"localNotifFreeDiamondTitle", "A free diamond!"},
    {"localNotifFreeDiamondActionBody", "A free diamond is waiting for you at the bank."},
    {"localNotifFreeDiamondActionLabel", "Collect"},
};

TextEntry readEntry(const nlohmann::json& table, const TextKey& key) {
    const auto value = table.find(key.name);
    if (value == table.end())
        return {};
    if (key.kind == TextKind::List)
        return value->get<TextList>();
    return value->get<std::string>();
}

TextTable::Entries readEntries(std::string_view json) {
    const auto table = nlohmann::json::parse(json);

    TextTable::Entries entries;
    for (const TextKey& key : textKeys())
        entries.emplace(key.name, readEntry(table, key));
    // Must follow the loop above, since `at` throws for a key that has no entry yet.
    for (const auto& [key, text] : BUILT_IN_TEXTS)
        if (!table.contains(key))
            entries.at(key) = text;

    // Catches a misspelt key, whose text would otherwise be dropped while the real key stayed
    // unset.
    for (const auto& item : table.items())
        if (!entries.contains(item.key()))
            throw std::invalid_argument("Text key " + item.key() + " is not in the catalogue");
    return entries;
}

} // namespace

BaseLanguage::BaseLanguage(LanguageTable table) : BaseLanguage(embeddedFile(fileOf(table))) {}

BaseLanguage::BaseLanguage(std::string_view json) : TextTable(readEntries(json)) {}

} // namespace boxcar
