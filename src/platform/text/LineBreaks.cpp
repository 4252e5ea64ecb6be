#include "platform/text/LineBreaks.hpp"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <algorithm>
#include <map>
#include <memory>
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

} // namespace

std::vector<std::size_t> lineBreaksOf(std::string_view text, std::string_view language, BreakRules rules) {
    const std::string tag(language.substr(0, language.find_first_of("-_")));
    if (text.empty())
        return {};
    if (rules == BreakRules::PERMITTED)
        return boundaries(text, tag, Kind::LINE);
    if (tag == "ja")
        return boundaries(text, "ja@lw=phrase", Kind::LINE);
    auto lines = boundaries(text, tag, Kind::LINE);
    if (tag != "zh")
        return lines;
    // Chinese lines may part any two characters; its readers would rather keep a word whole.
    const auto words = boundaries(text, tag, Kind::WORD);
    std::erase_if(lines, [&](std::size_t at) { return !std::ranges::binary_search(words, at); });
    return lines;
}

} // namespace boxcar
