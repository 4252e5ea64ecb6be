#pragma once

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

} // namespace boxcar
