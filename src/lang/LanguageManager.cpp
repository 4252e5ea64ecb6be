/*
 * Looks a key up in the installed table and fills the placeholders in a copy of what it finds, so
 * the table itself is never changed. With no table installed, every key counts as undeclared.
 */
#include "lang/LanguageManager.hpp"

#include "base/AppScope.hpp"
#include "base/Random.hpp"

namespace boxcar {

namespace {

constexpr int TIP_COUNT = 25;
constexpr int RANDOM_PICK_RANGE = 10000;
constexpr const char* BLANK = " ";

std::string fillPlaceholders(std::string text, const LangVars& vars) {
    for (const auto& [key, value] : vars) {
        const auto placeholder = "[" + key + "]";
        // Only the first match is replaced, so "[a] [a]" needs two variables with the key "a" to
        // be filled. They apply in order, and a later one also sees what an earlier one put in.
        if (const auto position = text.find(placeholder); !key.empty() && position != std::string::npos)
            text.replace(position, placeholder.size(), value);
    }
    return text;
}

} // namespace

LanguageManager& LanguageManager::instance() {
    return appScoped<LanguageManager>();
}

std::string LanguageManager::translate(std::string_view key, const LangVars& vars) const {
    if (key.empty())
        return BLANK;
    // Checked first because `text` gives an empty result for undeclared and unset keys alike; here
    // the former gives the key and the latter a blank.
    if (!find(key))
        return std::string(key);
    const auto text = fillPlaceholders(_table->text(key), vars);
    return text.empty() ? BLANK : text;
}

std::string LanguageManager::translateRandom(Random& random, std::string_view key, const LangVars& vars) const {
    const auto* const list = std::get_if<TextList>(find(key));
    if (!list || list->empty())
        return std::string(key);
    return fillPlaceholders((*list)[random.below(RANDOM_PICK_RANGE) % list->size()], vars);
}

TextList LanguageManager::translateArray(std::string_view key, const LangVars& vars) const {
    TextList texts;
    if (const auto* const list = std::get_if<TextList>(find(key)))
        texts = *list;
    else if (const auto* const single = std::get_if<std::string>(find(key)))
        texts = {*single};
    for (auto& text : texts)
        text = fillPlaceholders(std::move(text), vars);
    return texts;
}

std::vector<TextEntry> LanguageManager::translateKeys(const std::vector<std::string>& keys) const {
    std::vector<TextEntry> entries;
    // Undeclared keys are skipped, so the result can be shorter than `keys` and its positions need
    // not match.
    for (const auto& key : keys)
        if (const auto* const entry = find(key))
            entries.push_back(*entry);
    return entries;
}

std::vector<std::string> LanguageManager::getTips() {
    std::vector<std::string> keys;
    for (int number = 1; number <= TIP_COUNT; ++number)
        keys.push_back((number < 10 ? "tip0" : "tip") + std::to_string(number));
    return keys;
}

std::string LanguageManager::removeSpaces(std::string_view text) {
    return findAndReplace(text, BLANK);
}

std::string LanguageManager::findAndReplace(std::string_view text, std::string_view search,
                                            std::string_view replacement) {
    std::string result;
    // The search resumes behind each match, so replacements are not searched again. An empty
    // search text would match at 0 for ever, hence the test.
    for (auto position = text.find(search); !search.empty() && position != text.npos; position = text.find(search)) {
        result.append(text.substr(0, position)).append(replacement);
        text.remove_prefix(position + search.size());
    }
    return result.append(text);
}

} // namespace boxcar
