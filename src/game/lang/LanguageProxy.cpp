/*
 * Keeps a dictionary entry for each registered language and makes one of them current.
 * `onRegister` fills the dictionary, so it has to run before `init` or `setCurrentLanguageName`,
 * which throws for a name it can't find there. `init` picks the saved or the device's language
 * without sending `CHANGED_LANGUAGE`; `changeCurrentLanguage` goes through the same setter, then
 * installs the texts and sends it. An entry gets its texts only when its language becomes current.
 */
#include "game/lang/LanguageProxy.hpp"

#include "game/GameConfig.hpp"
#include "game/NotificationList.hpp"
#include "game/asset/Theme.hpp"
#include "lang/LanguageManager.hpp"
#include "log/Logger.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/text/Fonts.hpp"
#include "platform/text/LineBreaks.hpp"

#include <set>

namespace boxcar {

namespace {

using namespace LanguageList;

// `AMERICAN` shares the English table, so the two show the same texts. A language missing here is
// not registered, can't be restored from a save and is not offered by `getLanguages`.
constexpr std::pair<std::string_view, LanguageTable> LANGUAGES[] = {
    {ENGLISH, LanguageTable::Eng},     {CHINESE, LanguageTable::Chinese},   {INDONESIAN, LanguageTable::Indonesian},
    {THAI, LanguageTable::Thai},       {RUSSIAN, LanguageTable::Russian},   {MALAYSIAN, LanguageTable::Malaysian},
    {SPANISH, LanguageTable::Spanish}, {ITALIAN, LanguageTable::Italian},   {GERMAN, LanguageTable::German},
    {FRENCH, LanguageTable::French},   {DUTCH, LanguageTable::Dutch},       {BRAZILIAN, LanguageTable::Brazilian},
    {AMERICAN, LanguageTable::Eng},    {JAPANESE, LanguageTable::Japanese},
};

// Read both ways: `deviceLanguage` looks up the code, `codeOf` the name. The first match wins, so
// `codeOf` gives "in" for Indonesian, though both codes lead to it.
constexpr std::pair<std::string_view, std::string_view> DEVICE_CODES[] = {
    {"zh", CHINESE}, {"in", INDONESIAN}, {"id", INDONESIAN}, {"th", THAI},     {"ms", MALAYSIAN},
    {"es", SPANISH}, {"it", ITALIAN},    {"de", GERMAN},     {"fr", FRENCH},   {"nl", DUTCH},
    {"ru", RUSSIAN}, {"pt", BRAZILIAN},  {"en", ENGLISH},    {"ja", JAPANESE},
};

/// The first of the player's languages that the game has.
std::string_view deviceLanguage() {
    // The player's order counts: with "sv-SE" before "de-AT", the first matches no code and the
    // second gives German.
    for (const std::string_view locale : Runtime::instance().preferredLanguages()) {
        // Only this exact tag gives American; "en-GB" is cut to "en" below and gives English.
        if (locale == "en-US")
            return AMERICAN;
        for (const auto& [code, language] : DEVICE_CODES)
            if (code == locale.substr(0, locale.find('-')))
                return language;
    }
    return GameConfig::DEFAULT_LANGUAGE;
}

// Adds each UTF-8 character as a string of its own. Bytes of the form 10xxxxxx continue a
// character, so "é", the bytes C3 A9, becomes one two-byte entry and is not split.
void collectCharacters(std::string_view utf8, std::set<std::string>& characters) {
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    for (auto start = utf8.begin(); start != utf8.end();) {
        const auto end = std::find_if_not(start + 1, utf8.end(), isContinuation);
        characters.emplace(start, end);
        start = end;
    }
}

} // namespace

void LanguageProxy::onRegister() {
    for (const auto& [name, table] : LANGUAGES)
        _data->languageDic[std::string(name)] = {.name = std::string(name), .dataClass = table};
    Theme::useLanguage(_data->currentLanguageName);
}

void LanguageProxy::init(const Ptr<LanguageProxyDataVO>& saved) {
    // The flag is set before the work, so a call after a first one that threw does nothing either.
    if (std::exchange(_isInitialized, true))
        return;
    Logger::log(Logger::CHECKPOINT_LOG, this,
                "GameConfig.DEFAULT_LANGUAGE is set to " + std::string(GameConfig::DEFAULT_LANGUAGE));

    setCurrentLanguageName(languageToUse(saved.get()));
}

std::string LanguageProxy::languageToUse(const LanguageProxyDataVO* saved) {
    // Another build may have stored a language that this one lacks.
    const auto isSaved = [&](const auto& language) { return saved && language.first == saved->currentLanguageName; };
    // With nothing saved, `isSaved` is false for every entry, so `saved` is read only when it is
    // not null.
    return std::string(std::ranges::any_of(LANGUAGES, isSaved) ? saved->currentLanguageName : deviceLanguage());
}

BaseLanguage LanguageProxy::textsOf(std::string_view language) {
    const auto entry = std::ranges::find(LANGUAGES, language, &std::pair<std::string_view, LanguageTable>::first);
    if (entry == std::end(LANGUAGES))
        throw std::invalid_argument(std::string(language) + " not found");
    return BaseLanguage(entry->second);
}

std::string_view LanguageProxy::codeOf(std::string_view language) {
    for (const auto& [code, name] : DEVICE_CODES)
        if (name == language)
            return code;
    // `AMERICAN` has no code of its own and ends here.
    return "en";
}

void LanguageProxy::setCurrentLanguageName(std::string_view name) {
    const auto entry = _data->languageDic.find(std::string(name));
    if (entry == _data->languageDic.end())
        throw std::invalid_argument(std::string(name) + " not found");

    LanguageDataVO& language = entry->second;
    // Built before the name changes: if the constructor throws, the old language stays current.
    language.data = std::make_shared<BaseLanguage>(language.dataClass);
    // The only place that sets the language, so its font goes with it: no screen can show another language's font.
    _data->currentLanguageName = language.name;
    Theme::useLanguage(language.name);
    // Chinese and Japanese write many of the same characters in different forms.
    Fonts::setLanguage(codeOf(language.name));
    // Its own terms, the names of hands and moves among them, stay whole on a line, which a dictionary of the
    // language may not know.
    std::vector<std::string> texts;
    for (const auto& [key, entry] : language.data->entries())
        if (const auto* text = std::get_if<std::string>(&entry))
            texts.push_back(*text);
    keepTermsWhole(texts);
    sendNotification(NotificationList::SAVE_GAME, {}, "setCurrentLanguageName");
}

void LanguageProxy::changeCurrentLanguage(std::string_view name) {
    setCurrentLanguageName(name);
    // The texts go in before the notification, so that whoever answers it reads the new language.
    LanguageManager::instance().setLangXML(require(getCurrentLanguage()).data);
    sendNotification(NotificationList::CHANGED_LANGUAGE);
}

const LanguageDataVO* LanguageProxy::getCurrentLanguage() const {
    const auto entry = _data->languageDic.find(_data->currentLanguageName);
    return entry == _data->languageDic.end() ? nullptr : &entry->second;
}

std::vector<std::string> LanguageProxy::getLanguages() {
    std::vector<std::string> names;
    for (const auto& [name, table] : LANGUAGES)
        names.emplace_back(name);
    std::ranges::sort(names);
    return names;
}

void LanguageProxy::traceAllCharacters() const {
    std::set<std::string> characters;
    for (const auto& [name, language] : _data->languageDic) {
        // A table of its own leaves `data` alone and covers languages that were never current.
        const BaseLanguage table(language.dataClass);
        for (const auto& [key, entry] : table.entries())
            collectCharacters(table.text(key), characters);
    }
    std::string joined;
    for (const auto& character : characters)
        joined += character;
    Runtime::instance().setClipboardText(joined);
}

} // namespace boxcar
