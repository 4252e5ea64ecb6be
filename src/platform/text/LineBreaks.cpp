#include "platform/text/LineBreaks.hpp"

#include <glib.h>
#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace boxcar {
namespace {

enum class Kind { LINE, WORD };

/// Making one loads its rules and dictionaries: each is made once per thread, and given each text in turn.
icu::BreakIterator& iterator(const std::string& locale, Kind kind) {
    thread_local std::map<std::pair<std::string, Kind>, std::unique_ptr<icu::BreakIterator>> made;
    auto& found = made[{locale, kind}];
    if (!found) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale where(locale.c_str());
        found.reset(kind == Kind::LINE ? icu::BreakIterator::createLineInstance(where, status)
                                       : icu::BreakIterator::createWordInstance(where, status));
        if (U_FAILURE(status) || !found)
            throw std::runtime_error("no break rules for " + locale + ": " + u_errorName(status));
    }
    return *found;
}

/// The boundaries after the start, in bytes of the UTF-8 text.
std::vector<std::size_t> boundaries(std::string_view text, const std::string& locale, Kind kind) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UText, decltype(&utext_close)> source(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status), utext_close);
    icu::BreakIterator& breaks = iterator(locale, kind);
    breaks.setText(source.get(), status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("cannot break a text: ") + u_errorName(status));
    std::vector<std::size_t> found;
    breaks.first();
    for (int32_t at = breaks.next(); at != icu::BreakIterator::DONE; at = breaks.next())
        found.push_back(static_cast<std::size_t>(at));
    // The iterator keeps no pointer into the text past here.
    breaks.setText(icu::UnicodeString());
    return found;
}

/// A term is a word or two: a sentence is no term.
constexpr std::size_t MOST_CHARACTERS_OF_A_TERM = 6;

bool isWrittenWithoutBlanks(std::string_view text) {
    std::size_t characters = 0;
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const gunichar code = g_utf8_get_char(at);
        const GUnicodeScript script = g_unichar_get_script(code);
        if (script != G_UNICODE_SCRIPT_HAN && script != G_UNICODE_SCRIPT_HIRAGANA &&
            script != G_UNICODE_SCRIPT_KATAKANA && script != G_UNICODE_SCRIPT_THAI)
            return false;
        // Thai's vowel and tone marks sit on its letters: they make a word no longer.
        characters += g_unichar_ismark(code) ? 0 : 1;
    }
    return characters >= 2 && characters <= MOST_CHARACTERS_OF_A_TERM;
}

struct Terms {
    std::mutex guard;
    std::vector<std::string> all;
};

Terms& terms() {
    static Terms terms;
    return terms;
}

bool isOneHanCharacter(std::string_view text, std::size_t start, std::size_t end) {
    const char* at = text.data() + start;
    return g_utf8_next_char(at) == text.data() + end &&
           g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_HAN;
}

/// Whether a number or a card's rank follows the word it belongs to (方块7, 一对K, 約24回): in halves it reads as two.
bool isNumberOfItsWord(std::string_view text, std::size_t at) {
    const char after = text[at];
    return (g_ascii_isdigit(after) || g_ascii_isupper(after)) &&
           g_unichar_get_script(g_utf8_get_char(g_utf8_prev_char(text.data() + at))) == G_UNICODE_SCRIPT_HAN;
}

/// Whether a Japanese phrase goes on past `at`, where ICU's dictionary parts one: its ending in hiragana never begins
/// a line after the kanji, katakana, letters or closing bracket of its stem (割高|ですが, 「コール」|を), nor does the
/// て that joins a verb to what follows (賭け|ています), and two kanji side by side are one compound (安全|策).
bool goesOnPast(std::string_view text, std::size_t at) {
    constexpr gunichar TE = 0x3066;
    const gunichar after = g_utf8_get_char(text.data() + at);
    const gunichar before = g_utf8_get_char(g_utf8_prev_char(text.data() + at));
    const auto scriptOf = [](gunichar code) { return g_unichar_get_script(code); };
    if (scriptOf(after) == G_UNICODE_SCRIPT_HAN)
        return scriptOf(before) == G_UNICODE_SCRIPT_HAN;
    if (scriptOf(after) != G_UNICODE_SCRIPT_HIRAGANA)
        return false;
    const GUnicodeType type = g_unichar_type(before);
    return after == TE || (g_unichar_isalnum(before) && scriptOf(before) != G_UNICODE_SCRIPT_HIRAGANA) ||
           type == G_UNICODE_CLOSE_PUNCTUATION || type == G_UNICODE_FINAL_PUNCTUATION;
}

} // namespace

void keepTermsWhole(const std::vector<std::string>& texts) {
    std::vector<std::string> kept;
    for (const auto& text : texts)
        if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr) && isWrittenWithoutBlanks(text))
            kept.push_back(text);
    std::ranges::sort(kept);
    kept.erase(std::ranges::unique(kept).begin(), kept.end());
    const std::scoped_lock lock(terms().guard);
    terms().all = std::move(kept);
}

std::vector<std::pair<std::size_t, std::size_t>> termsIn(std::string_view text) {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    const std::scoped_lock lock(terms().guard);
    for (const auto& term : terms().all)
        for (auto at = text.find(term); at != std::string_view::npos; at = text.find(term, at + 1))
            found.emplace_back(at, at + term.size());
    return found;
}

std::vector<std::size_t> lineBreaksOf(std::string_view text, std::string_view language, BreakRules rules) {
    const std::string tag(language.substr(0, language.find_first_of("-_")));
    if (text.empty())
        return {};
    if (rules == BreakRules::PERMITTED)
        return boundaries(text, tag, Kind::LINE);
    if (tag == "ja") {
        auto phrases = boundaries(text, "ja@lw=phrase", Kind::LINE);
        std::erase_if(phrases, [&](std::size_t at) {
            return at < text.size() && (goesOnPast(text, at) || isNumberOfItsWord(text, at));
        });
        return phrases;
    }
    auto lines = boundaries(text, tag, Kind::LINE);
    if (tag != "zh")
        return lines;
    // Chinese lines may part any two characters; its readers would rather keep a word whole. A word the dictionary
    // does not know comes back as characters one by one (弃|掉, 庄|位): a run of them stays together.
    auto words = boundaries(text, tag, Kind::WORD);
    words.insert(words.begin(), 0);
    std::erase_if(lines, [&](std::size_t at) {
        const auto after = std::ranges::lower_bound(words, at);
        if (at == text.size())
            return false;
        return after == words.end() || *after != at || isNumberOfItsWord(text, at) ||
               (after + 1 != words.end() && isOneHanCharacter(text, *(after - 1), at) &&
                isOneHanCharacter(text, at, *(after + 1)));
    });
    return lines;
}

} // namespace boxcar
