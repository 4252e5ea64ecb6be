#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace boxcar {

/// The classes of words that decide where a reader lets a line begin, where a dictionary of words stops short: a
/// few closed classes of Thai's and Chinese's grammar, and what the current language's table shows of how it counts
/// and lists ranks. A dictionary parts เสียใจ|นะ, ทั้งสิบ|ชุด, 放弃|了 and J|和5; a reader never does.
namespace words {

/// Whether `tail`, the end of a Thai phrase, is made only of the particles that close a phrase and lean on the word
/// before: final particles (นะ, ไหม, เลย), aspect particles after a verb (แล้ว, อยู่, ไว้, ไป) and the adverbs that
/// end a comparison (เหมือนกัน, เกินไป). Inside a phrase the same words may begin one (แล้วแตะ, ก่อนฟลอป).
bool closesThaiPhrase(std::string_view tail);

/// Whether a Chinese `word` leans on the word before it: a structural, aspect or final particle (的, 了, 吗) or a
/// localizer after its noun (时, 中, 里).
bool leansOnWordBefore(std::string_view word);

/// A numeral: digits, Han numerals (二十四) or a Thai number word (สิบ).
bool isNumeral(std::string_view word);

/// Whether `word` counts what follows it, which goes on its line: a numeral, a Thai quantifier (ทุก|ตา, ทั้ง|สิบ)
/// or a Chinese demonstrative or ordinal prefix (这|张, 第|四).
bool countsWhatFollows(std::string_view word);

/// Whether `word` points back at the classifier before it, a Thai demonstrative or ordinal (ใบ|ไหน, ใบ|แรก,
/// บท|ถัดไป); "ที่" and a numeral are one (ใบ|ที่|สี่).
bool pointsBack(std::string_view word);

/// Whether the current table counts with `word`: it writes it right after a number, joined to it by a no-break
/// space or, in a script without blanks, by nothing (8 ชิป, สองใบ).
bool isClassifier(std::string_view word);

/// Where each list of card ranks in `text` begins and ends, in bytes: ranks parted by commas ("4, 5, 6, 7, 8") or
/// joined by a word the current table itself sets between two ranks ("J and 5", "J和5", "Qと8", "J, 7 และ 3").
std::vector<std::pair<std::size_t, std::size_t>> listsOfRanksIn(std::string_view text);

/// Learns the classifiers and the joiners of ranks from all the texts of a language's table.
void learnFrom(const std::vector<std::string>& texts);

} // namespace words
} // namespace boxcar
