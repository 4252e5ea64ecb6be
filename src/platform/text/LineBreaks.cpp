#include "platform/text/LineBreaks.hpp"

#include "platform/text/WordClasses.hpp"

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
/// a line after the kanji, katakana, letters or closing bracket of its stem (割高|ですが, 「コール」|を), nor do the
/// て that joins a verb to what follows and the helping verb after it (賭け|て|います, 座って|いる), and two kanji side
/// by side are one compound (安全|策).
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
    return after == TE || before == TE ||
           (g_unichar_isalnum(before) && scriptOf(before) != G_UNICODE_SCRIPT_HIRAGANA) ||
           type == G_UNICODE_CLOSE_PUNCTUATION || type == G_UNICODE_FINAL_PUNCTUATION;
}

/// The word of `words` that begins at `at`, or the one `by` words after it (before it when `by` is negative); none
/// past either end.
std::string_view wordNear(std::string_view text, const std::vector<std::size_t>& words, std::size_t at, int by = 0) {
    const auto start = std::ranges::lower_bound(words, at);
    if (start == words.end() || *start != at)
        return {};
    const auto index = static_cast<std::ptrdiff_t>(start - words.begin()) + by;
    if (index < 0 || index + 1 >= static_cast<std::ptrdiff_t>(words.size()))
        return {};
    return text.substr(words[index], words[index + 1] - words[index]);
}

bool isHanBefore(std::string_view text, std::size_t at) {
    return at > 0 && g_unichar_get_script(g_utf8_get_char(g_utf8_prev_char(text.data() + at))) == G_UNICODE_SCRIPT_HAN;
}

/// Whether a Chinese `word` leans on the one `before` it (放弃|了, 他们|的, 筹码|时), or is what a demonstrative or
/// ordinal counts (这|张, 第|四, 前|三张).
bool leansOrIsCounted(std::string_view before, std::string_view word) {
    constexpr std::string_view FIRST = "前";
    const bool isCounted =
        words::countsWhatFollows(before) ||
        (before == FIRST && words::isNumeral(word.substr(0, g_utf8_next_char(word.data()) - word.data())));
    return words::leansOnWordBefore(word) || isCounted;
}

bool isThaiAt(std::string_view text, std::size_t at) {
    return at < text.size() && g_unichar_get_script(g_utf8_get_char(text.data() + at)) == G_UNICODE_SCRIPT_THAI;
}

bool isThaiBefore(std::string_view text, std::size_t at) {
    return at > 0 && isThaiAt(text, static_cast<std::size_t>(g_utf8_prev_char(text.data() + at) - text.data()));
}

constexpr std::string_view ORDINAL = "ที่";

/// Whether a demonstrative or an ordinal begins at `at`: a dictionary may part it (ถัด|ไป, ที่|สี่).
bool pointsBackAt(std::string_view text, const std::vector<std::size_t>& words, std::size_t at) {
    const std::string_view word = wordNear(text, words, at), after = wordNear(text, words, at, 1);
    if (word == ORDINAL)
        return words::isNumeral(after);
    return words::pointsBack(word) ||
           (!after.empty() && words::pointsBack(text.substr(at, word.size() + after.size())));
}

/// Whether a Thai reader keeps the words on either side of `at` on one line. Thai parts its phrases with blanks;
/// inside one, a dictionary parts what leans on the word before: the particles that close the phrase (เสียใจ|นะ),
/// what a numeral or quantifier counts (ทั้งสิบ|ชุด, ทุก|ตา) and a classifier from the noun it counts and the
/// demonstrative or ordinal after it (โพดำ|ใบ|ไหน, ใบ|ที่|สี่). A number set off by a blank keeps what it counts
/// (8 ชิป).
bool keepsThaiTogether(std::string_view text, const std::vector<std::size_t>& words, std::size_t at) {
    const std::string_view word = wordNear(text, words, at), before = wordNear(text, words, at, -1);
    if (word.empty() || before.empty() || !isThaiAt(text, at))
        return false;
    std::size_t phraseEnd = at;
    while (isThaiAt(text, phraseEnd))
        phraseEnd = static_cast<std::size_t>(g_utf8_next_char(text.data() + phraseEnd) - text.data());
    const bool closes = words::closesThaiPhrase(text.substr(at, phraseEnd - at));
    // Thai sets digits and Latin letters off with blanks that part no phrase.
    if (before.find_first_not_of(' ') == std::string_view::npos) {
        const std::string_view number = wordNear(text, words, at - before.size(), -1);
        return !number.empty() && g_ascii_isalnum(number.back()) &&
               (closes || (g_ascii_isdigit(number.back()) && words::isClassifier(word)));
    }
    if (!isThaiBefore(text, at))
        return false;
    return closes || words::countsWhatFollows(before) || (before == ORDINAL && words::isNumeral(word)) ||
           pointsBackAt(text, words, at) || pointsBackAt(text, words, at + word.size());
}

} // namespace

std::vector<std::size_t> wordsOf(std::string_view text, std::string_view language) {
    if (text.empty())
        return {0};
    auto found = boundaries(text, std::string(language.substr(0, language.find_first_of("-_"))), Kind::WORD);
    found.insert(found.begin(), 0);
    return found;
}

void keepTermsWhole(const std::vector<std::string>& texts) {
    std::vector<std::string> kept;
    for (const auto& text : texts)
        if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr) && isWrittenWithoutBlanks(text))
            kept.push_back(text);
    std::ranges::sort(kept);
    kept.erase(std::ranges::unique(kept).begin(), kept.end());
    words::learnFrom(texts);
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
    if (tag == "th") {
        const auto words = wordsOf(text, tag);
        std::erase_if(lines, [&](std::size_t at) { return keepsThaiTogether(text, words, at); });
    }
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
        if (after == words.end() || *after != at || isNumberOfItsWord(text, at) ||
            (after + 1 != words.end() && isOneHanCharacter(text, *(after - 1), at) &&
             isOneHanCharacter(text, at, *(after + 1))))
            return true;
        return isHanBefore(text, at) && leansOrIsCounted(wordNear(text, words, at, -1), wordNear(text, words, at));
    });
    return lines;
}

} // namespace boxcar
