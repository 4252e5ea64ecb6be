#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace boxcar {

enum class BreakRules {
    /// As a reader of the language breaks: Japanese between phrases, Chinese and Thai between the words of a
    /// dictionary, the rest between words.
    LANGUAGE,
    /// Where the language's typesetting permits at all: Japanese and Chinese between most characters.
    PERMITTED,
};

/// The byte offsets in a UTF-8 `text` at which a line may begin, from 1 on (the end of the text is one), by the
/// rules of `language`, a tag such as "ja".
std::vector<std::size_t> lineBreaksOf(std::string_view text, std::string_view language,
                                      BreakRules rules = BreakRules::LANGUAGE);

/// The byte offsets at which the words of a UTF-8 `text` begin, from 0, and its end, by the dictionaries of
/// `language` (of every script for ""); blanks and punctuation are words of their own.
std::vector<std::size_t> wordsOf(std::string_view text, std::string_view language);

/// The terms of the current language, which lines never part where they stand in a script written without blanks:
/// a dictionary may not know the game's own words. Of `texts`, only those of at most a few characters wholly in
/// such a script are taken. From all of them it learns how the language counts and lists ranks (`words::learnFrom`).
/// Layouts made before keep theirs.
void keepTermsWhole(const std::vector<std::string>& texts);

/// Where each of those terms begins and ends in `text`, in bytes.
std::vector<std::pair<std::size_t, std::size_t>> termsIn(std::string_view text);

} // namespace boxcar
