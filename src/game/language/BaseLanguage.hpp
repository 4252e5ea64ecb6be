#pragma once

#include "game/language/LanguageTable.hpp"
#include "lang/TextTable.hpp"

namespace boxcar {

/// The text catalogue: one entry for every key of TextKeys.hpp, filled with the texts of one language.
///
/// Conventions that the texts share with their readers:
/// - `[name]` is a placeholder, filled by the text lookup.
/// - Instruction bodies and tip messages may hold `<b>`, `</b>` and `<br>`; in a tip, the word `[[texture]]` is
///   drawn as that picture. The two-line mood captions break at `<br />`.
/// - `femaleNames`, `maleNames` and `lastNames` are single texts of names separated by `|`.
/// - Texts are in their natural case; the views upper-case them.
class BaseLanguage final : public TextTable {
public:
    explicit BaseLanguage(LanguageTable table);

    /// Reads a flat JSON object from key to text or list of texts. Keys left out stay unset, but for the three
    /// with a built-in English text. Throws on a key that is not declared and on an entry of the wrong kind.
    explicit BaseLanguage(std::string_view json);
};

} // namespace boxcar
