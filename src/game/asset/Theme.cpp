/*
 * Maps a language to the font for its texts and keeps the chosen name in one CurrentFont that
 * useLanguage writes and font reads through appScoped.
 */
#include "game/asset/Theme.hpp"

#include "base/AppScope.hpp"
#include "game/lang/LanguageList.hpp"

namespace boxcar {

namespace {

struct CurrentFont {
    std::string_view name = Theme::LATIN_FONT;
};

} // namespace

std::string_view Theme::font() {
    return appScoped<CurrentFont>().name;
}

std::string_view Theme::fontFor(std::string_view language) {
    using namespace LanguageList;
    if (language == THAI)
        return THAI_FONT;
    if (language == RUSSIAN)
        return RUSSIAN_FONT;
    if (language == CHINESE || language == JAPANESE)
        return CJK_FONT;
    // A language that none of the tests above matches gets the Latin font.
    return LATIN_FONT;
}

void Theme::useLanguage(std::string_view language) {
    appScoped<CurrentFont>().name = fontFor(language);
}

} // namespace boxcar
