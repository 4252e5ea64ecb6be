#pragma once

#include "platform/text/Unicode.hpp"
#include "records/CardDataVO.hpp"
#include "records/Chips.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace boxcar::test {

/// How a language names the cards, and the words by which it sets the user's hand against the others'. A stem
/// matches at the start of a word, or anywhere in a language that does not part its words; "=" asks for the whole
/// word. Ranks 2 to 10 are also named by their digits, and in some languages J, Q, K and A by their letters.
struct CardWords {
    std::map<int, std::vector<std::string_view>> ranks;
    std::map<CardType, std::vector<std::string_view>> suits;
    std::vector<std::string_view> comparisons;
    bool spaced = true;
    bool rankLetters = false;
};

inline constexpr int J = 11, Q = 12, K = 13, A = 14;
using enum CardType;

// clang-format off
inline const std::map<std::string_view, CardWords> CARD_WORDS = {
    {"en", {.ranks = {{J, {"jack"}}, {Q, {"queen"}}, {K, {"king"}}, {A, {"ace"}}, {7, {"sevens"}}, {10, {"tens"}}},
            .suits = {{SPADES, {"spade"}}, {HEARTS, {"heart"}}, {DIAMONDS, {"diamond"}}, {CLUBS, {"club"}}},
            .comparisons = {"lead", "beat", "best", "strong", "weak", "above", "lose to"}}},
    {"es", {.ranks = {{J, {"jota"}}, {Q, {"dama"}}, {K, {"=rey", "reyes"}}, {A, {"=as", "=ases"}}, {7, {"sietes"}},
                      {9, {"nueves"}}, {10, {"dieces"}}},
            .suits = {{SPADES, {"pica"}}, {HEARTS, {"corazon"}}, {DIAMONDS, {"diamante"}}, {CLUBS, {"trébol"}}},
            .comparisons = {"manda", "gana", "mejor", "fuerte", "floj", "por encima", "pierde"}}},
    {"pt", {.ranks = {{J, {"valete"}}, {Q, {"dama"}}, {K, {"=rei", "=reis"}}, {A, {"=ás", "=ases"}}, {7, {"setes"}},
                      {10, {"=dez"}}},
            .suits = {{SPADES, {"espada"}}, {HEARTS, {"copas"}}, {DIAMONDS, {"ouros"}}, {CLUBS, {"paus"}}},
            .comparisons = {"lidera", "ganha", "vence", "melhor", "fort", "frac", "acima", "perde"}}},
    {"fr", {.ranks = {{J, {"valet"}}, {Q, {"dame"}}, {K, {"=roi", "=rois"}}, {A, {"=as"}}},
            .suits = {{SPADES, {"pique"}}, {HEARTS, {"de cœur"}}, {DIAMONDS, {"carreau"}}, {CLUBS, {"trèfle"}}},
            .comparisons = {"mène", "bat", "meilleur", "fort", "faible", "devant", "perdent"}}},
    {"it", {.ranks = {{J, {"jack"}}, {Q, {"donna"}}, {K, {"=re"}}, {A, {"asso", "=assi"}}},
            .suits = {{SPADES, {"picche"}}, {HEARTS, {"cuori"}}, {DIAMONDS, {"quadri"}}, {CLUBS, {"fiori"}}},
            .comparisons = {"avanti", "batt", "miglior", "fort", "debol", "sopra", "perdono"}}},
    {"de", {.ranks = {{J, {"bube"}}, {Q, {"dame"}}, {K, {"könig"}}, {A, {"=ass", "=asse"}}, {7, {"siebenen"}},
                      {10, {"zehnen"}}},
            .suits = {{SPADES, {"pik"}}, {HEARTS, {"herz"}}, {DIAMONDS, {"karo"}}, {CLUBS, {"kreuz"}}},
            .comparisons = {"führt", "schlägt", "beste", "stark", "stärker", "schwach", "schwächer", "über", "verlieren"}}},
    {"nl", {.ranks = {{J, {"boer"}}, {Q, {"vrouw"}}, {K, {"heer", "heren"}}, {A, {"=aas", "=azen"}}, {7, {"zevens"}},
                      {10, {"tienen"}}},
            .suits = {{SPADES, {"schoppen"}}, {HEARTS, {"harten"}}, {DIAMONDS, {"ruiten"}}, {CLUBS, {"klaver"}}},
            .comparisons = {"leidt", "wint van", "verslaat", "beste", "sterk", "zwak", "boven", "verliezen"}}},
    {"id", {.ranks = {{J, {"jack"}}, {Q, {"queen"}}, {K, {"king"}}, {A, {"=as"}}},
            .suits = {{SPADES, {"sekop"}}, {HEARTS, {"=hati"}}, {DIAMONDS, {"wajik"}}, {CLUBS, {"keriting"}}},
            .comparisons = {"unggul", "mengalahkan", "terkuat", "terbaik", "kuat", "lemah", "di atas", "kalah"}}},
    {"ms", {.ranks = {{J, {"jack"}}, {Q, {"queen"}}, {K, {"king"}}, {A, {"=sat"}}},
            .suits = {{SPADES, {"sped"}}, {HEARTS, {"=hati"}}, {DIAMONDS, {"daiman"}}, {CLUBS, {"kelawar"}}},
            .comparisons = {"mendahului", "mengalahkan", "mengatasi", "terkuat", "terbaik", "kuat", "lemah", "kalah",
                            "menewaskan"}}},
    {"ru", {.ranks = {{J, {"валет"}}, {Q, {"=дама", "=даму", "=дамы", "=дамой"}}, {K, {"корол"}}, {A, {"туз"}},
                      {2, {"двойк"}}, {3, {"тройк"}}, {4, {"четвёрк"}}, {5, {"пятёрк"}}, {6, {"шестёрк"}},
                      {7, {"семёрк"}}, {8, {"восьмёрк"}}, {9, {"девятк"}}, {10, {"десятк"}}},
            .suits = {{SPADES, {"=пик", "=пика", "=пики", "=пику", "=пикой"}}, {HEARTS, {"черв"}},
                      {DIAMONDS, {"бубн", "бубен"}}, {CLUBS, {"треф"}}},
            .comparisons = {"впереди", "бьёт", "побить", "лучш", "сильн", "слаб", "выше", "проигрыва"}}},
    {"zh", {.suits = {{SPADES, {"黑桃"}}, {HEARTS, {"红桃"}}, {DIAMONDS, {"方块"}}, {CLUBS, {"梅花"}}},
            .comparisons = {"领先", "胜过", "最大", "最好", "比你", "强", "弱", "输给", "赢你"},
            .spaced = false, .rankLetters = true}},
    {"ja", {.suits = {{SPADES, {"スペード"}}, {HEARTS, {"ハート"}}, {DIAMONDS, {"ダイヤ"}}, {CLUBS, {"クラブ"}}},
            .comparisons = {"優勢", "勝", "強", "弱", "より", "最強", "負け", "格下", "格上"},
            .spaced = false, .rankLetters = true}},
    {"th", {.suits = {{SPADES, {"โพดำ"}}, {HEARTS, {"โพแดง"}}, {DIAMONDS, {"ข้าวหลามตัด"}}, {CLUBS, {"ดอกจิก"}}},
            .comparisons = {"นำอยู่", "ชนะ", "ดีที่สุด", "แข็ง", "อ่อน", "สูงกว่า", "แพ้"},
            .spaced = false, .rankLetters = true}},
};
// clang-format on

/// The language part of a locale: "pt" of "pt-BR".
inline std::string_view languageOf(std::string_view locale) {
    return locale.substr(0, locale.find('-'));
}

/// A text as the words are matched: small letters, without the joiners that hold words together on a line.
inline std::string plainText(std::string_view text) {
    std::string plain;
    for (const auto& character : splitCharacters(text)) {
        if (character == "\u2060" || character == "\u00AD")
            continue;
        plain += character == "\u00A0" || character == "\u202F" ? " " : character;
    }
    return toLowerCase(plain);
}

/// Letters of the scripts that part words by spaces: a stem must not start, or a whole word end, beside one.
inline bool isLetter(std::string_view character) {
    if (character.empty())
        return false;
    const auto byte = static_cast<unsigned char>(character[0]);
    if (byte < 0x80)
        return std::isalnum(byte) != 0;
    // Latin with its accents, Greek and Cyrillic: the two-byte sequences from U+00C0, but not the signs below.
    return byte >= 0xC3 && byte <= 0xD4;
}

struct Found {
    std::size_t at;
    std::size_t length;
};

/// Where a stem stands in a plain text, by the rules of `CardWords`.
inline std::vector<Found> findStem(const std::string& plain, std::string_view stem, bool spaced) {
    const bool whole = stem.starts_with('=');
    if (whole)
        stem.remove_prefix(1);
    std::vector<Found> found;
    for (auto at = plain.find(stem); at != std::string::npos; at = plain.find(stem, at + 1)) {
        if (spaced) {
            const auto before = splitCharacters(plain.substr(0, at));
            if (!before.empty() && isLetter(before.back()))
                continue;
            const auto after = splitCharacters(plain.substr(at + stem.size(), 4));
            if (whole && !after.empty() && isLetter(after.front()))
                continue;
        }
        found.push_back({at, stem.size()});
    }
    return found;
}

inline bool names(const std::string& plain, std::string_view stem, bool spaced) {
    return !findStem(plain, stem, spaced).empty();
}

/// What a bubble's words name: ranks (2 to 14), suits, and whether it sets the user's hand against the others'.
struct Named {
    std::set<int> ranks;
    std::set<CardType> suits;
    bool compares = false;
};

/// `amounts` are the numbers of chips on the table: "8 chips" names no card.
inline Named namedIn(std::string_view text, const CardWords& words, const std::set<Chips>& amounts) {
    const std::string plain = plainText(text);
    Named named;
    for (std::size_t at = 0; at < plain.size();) {
        if (!std::isdigit(static_cast<unsigned char>(plain[at]))) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < plain.size() && std::isdigit(static_cast<unsigned char>(plain[end])))
            ++end;
        const int value = std::stoi(plain.substr(at, std::min<std::size_t>(end - at, 6)));
        if (value >= 2 && value <= 10 && !amounts.contains(value))
            named.ranks.insert(value);
        at = end;
    }
    for (const auto& [rank, stems] : words.ranks)
        for (const auto stem : stems)
            if (names(plain, stem, words.spaced))
                named.ranks.insert(rank);
    if (words.rankLetters) {
        const auto characters = splitCharacters(text);
        for (std::size_t index = 0; index < characters.size(); ++index) {
            const auto letter = std::string_view("JQKA").find(characters[index]);
            const bool alone = (index == 0 || !isLetter(characters[index - 1])) &&
                               (index + 1 == characters.size() || !isLetter(characters[index + 1]));
            if (characters[index].size() == 1 && letter != std::string_view::npos && alone)
                named.ranks.insert(J + static_cast<int>(letter));
        }
    }
    for (const auto& [suit, stems] : words.suits)
        for (const auto stem : stems)
            if (names(plain, stem, words.spaced))
                named.suits.insert(suit);
    named.compares =
        std::ranges::any_of(words.comparisons, [&](auto stem) { return names(plain, stem, words.spaced); });
    return named;
}

} // namespace boxcar::test
