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
/// Japanese verbs are listed with their kana ending, "勝ち", so that a noun such as 勝負, a deal, is none of them.
struct CardWords {
    std::map<int, std::vector<std::string_view>> ranks;
    std::map<CardType, std::vector<std::string_view>> suits;
    std::vector<std::string_view> comparisons;
    bool spaced = true;
    bool rankLetters = false;
    /// The words that follow a number that counts things, in a language that counts with them: "10種類", "8枚".
    std::vector<std::string_view> counters;
    /// What a past participle puts before a move's stem: "gecheckt".
    std::string_view participle;
    /// The pronoun of a reflexive verb, which its other forms put elsewhere: "retirarse", "se coucher".
    std::string_view reflexive;
    /// Where the texts name the dealer's button by less than the table's whole term for it: "ボタン".
    std::vector<std::string_view> button;
    /// By the key of a move's word on the boxes, the language's own words by which the texts tell that move, where the
    /// box shows a loanword or a verb that the texts do not use: "bertaruh" of "Bet".
    std::map<std::string_view, std::vector<std::string_view>> moves;
    /// The words by which the texts speak of the seats as a group, or count them: "the others", "four players",
    /// "everyone", "weaker hands".
    std::vector<std::string_view> groups;
};

inline constexpr int J = 11, Q = 12, K = 13, A = 14;
using enum CardType;

// clang-format off
inline const std::map<std::string_view, CardWords> CARD_WORDS = {
    {"en", {.ranks = {{J, {"jack"}}, {Q, {"queen"}}, {K, {"king"}}, {A, {"ace"}}, {7, {"sevens"}}, {10, {"tens"}}},
            .suits = {{SPADES, {"spade"}}, {HEARTS, {"hearts"}}, {DIAMONDS, {"diamond"}}, {CLUBS, {"club"}}},
            .comparisons = {"lead", "beat", "best", "strong", "weak", "above", "lose to"},
            .groups = {"everyone", "anyone", "nobody", "others", "other three", "players", "weaker hands",
                       "better hands", "hands that"}}},
    {"es", {.ranks = {{J, {"jota"}}, {Q, {"dama"}}, {K, {"=rey", "reyes"}}, {A, {"=as", "=ases"}}, {7, {"sietes"}},
                      {9, {"nueves"}}, {10, {"dieces"}}},
            .suits = {{SPADES, {"pica"}}, {HEARTS, {"corazon"}}, {DIAMONDS, {"diamante"}}, {CLUBS, {"trébol"}}},
            .comparisons = {"manda", "gana", "mejor", "fuerte", "floj", "por encima", "pierde"},
            .reflexive = "se",
            .moves = {{"pokerTermBet", {"apuest"}}},
            .groups = {"todos", "cada jugador", "demás", "jugadores", "jugadoras", "manos más", "manos fuertes", "manos mejores",
                       "nadie", "quien no", "faltan cuatro", "los otros", "los dos", "quizá se retiren"}}},
    {"pt", {.ranks = {{J, {"valete"}}, {Q, {"dama"}}, {K, {"=rei", "=reis"}}, {A, {"=ás", "=ases"}}, {7, {"setes"}},
                      {10, {"de dez", "um dez", "o dez"}}},
            .suits = {{SPADES, {"espada"}}, {HEARTS, {"copas"}}, {DIAMONDS, {"ouros"}}, {CLUBS, {"paus"}}},
            .comparisons = {"lidera", "ganha", "vence", "melhor", "fort", "frac", "acima", "perde"},
            .groups = {"todos", "cada um", "outros", "jogadores", "jogadoras", "mãos mais", "mãos fortes", "mãos melhores",
                       "ninguém", "quem não", "quatro ainda", "os dois"}}},
    {"fr", {.ranks = {{J, {"valet"}}, {Q, {"dame"}}, {K, {"=roi", "=rois"}}, {A, {"=as"}}},
            .suits = {{SPADES, {"pique"}}, {HEARTS, {"de cœur"}}, {DIAMONDS, {"carreau"}}, {CLUBS, {"trèfle"}}},
            .comparisons = {"mène", "bat", "meilleur", "fort", "faible", "devant", "perdent"},
            .reflexive = "se",
            .groups = {"chacun", "=tous", "autres", "joueurs", "joueuses", "mains plus", "mains fortes", "meilleures mains",
                       "personne", "qui n'en", "les faire"}}},
    {"it", {.ranks = {{J, {"jack"}}, {Q, {"donna"}}, {K, {"=re"}}, {A, {"asso", "=assi"}}},
            .suits = {{SPADES, {"picche"}}, {HEARTS, {"cuori"}}, {DIAMONDS, {"quadri"}}, {CLUBS, {"fiori"}}},
            .comparisons = {"avanti", "batt", "miglior", "fort", "debol", "sopra", "perdono"},
            .groups = {"ognuno", "tutti", "gli altri", "degli altri", "giocatori", "giocatrici", "mani più", "mani forti",
                       "mani migliori", "nessuno", "chi non", "in quattro", "entrambi"}}},
    {"de", {.ranks = {{J, {"bube"}}, {Q, {"dame"}}, {K, {"könig"}}, {A, {"=ass", "=asse"}}, {7, {"siebenen"}},
                      {10, {"zehnen"}}},
            .suits = {{SPADES, {"pik"}}, {HEARTS, {"herz"}}, {DIAMONDS, {"karo"}}, {CLUBS, {"kreuz"}}},
            .comparisons = {"führt", "schlägt", "beste", "stark", "stärker", "schwach", "schwächer", "über", "verlieren"},
            .participle = "ge",
            .moves = {{"pokerTermBet", {"einsatz"}}},
            .groups = {"jeder bekommt", "jeden, der", "alle anderen", "für alle", "alle haben", "anderen",
                       "vier spieler", "zwei spieler", "schwächere hände", "starke hände", "bessere hände", "keiner",
                       "niemand", "beide gegner", "die beiden"}}},
    {"nl", {.ranks = {{J, {"boer"}}, {Q, {"vrouw"}}, {K, {"heer", "heren"}}, {A, {"=aas", "=azen"}}, {7, {"zevens"}},
                      {10, {"tienen"}}},
            .suits = {{SPADES, {"schoppen"}}, {HEARTS, {"harten"}}, {DIAMONDS, {"ruiten"}}, {CLUBS, {"klaver"}}},
            .comparisons = {"leidt", "wint van", "verslaat", "beste", "sterk", "zwak", "=boven", "verliezen"},
            .participle = "ge",
            .moves = {{"pokerTermBet", {"inzet", "ingezet"}}},
            .groups = {"iedereen", "anderen", "andere drie", "spelers", "speelsters", "zwakkere handen", "sterke handen",
                       "betere handen", "niemand", "de rest doet"}}},
    {"id", {.ranks = {{J, {"jack"}}, {Q, {"queen"}}, {K, {"king"}}, {A, {"=as"}}},
            .suits = {{SPADES, {"sekop"}}, {HEARTS, {"=hati"}}, {DIAMONDS, {"wajik"}}, {CLUBS, {"keriting"}}},
            .comparisons = {"unggul", "mengalahkan", "terkuat", "terbaik", "kuat", "lemah", "di atas", "kalah"},
            .moves = {{"pokerTermBet", {"bertaruh", "taruhan"}}},
            .groups = {"semua lawan", "semua pemain", "semua sudah", "dipakai bersama", "tiap pemain", "kedua lawan",
                       "kartu lawan", "membuat lawan", "lawan yang", "empat pemain", "tiga pemain", "dua pemain",
                       "siapa pun", "belum ada yang", "kombinasi lebih", "kartu kuat yang"}}},
    {"ms", {.ranks = {{J, {"jack"}}, {Q, {"queen"}}, {K, {"king"}}, {A, {"=sat"}}},
            .suits = {{SPADES, {"sped"}}, {HEARTS, {"=hati"}}, {DIAMONDS, {"daiman"}}, {CLUBS, {"kelawar"}}},
            .comparisons = {"mendahului", "mengalahkan", "mengatasi", "terkuat", "terbaik", "kuat", "lemah", "kalah",
                            "menewaskan"},
            .moves = {{"pokerTermBet", {"bertaruh", "taruhan"}}},
            .groups = {"semua lawan", "semua pemain", "semua sudah", "dikongsi semua", "setiap pemain",
                       "kedua-dua lawan", "kad lawan", "membuat lawan", "lawan yang", "empat pemain", "tiga pemain",
                       "dua pemain", "sesiapa", "belum ada yang", "kombinasi lebih", "kad kuat yang"}}},
    {"ru", {.ranks = {{J, {"валет"}}, {Q, {"=дама", "=даму", "=дамы", "=дамой"}}, {K, {"корол"}}, {A, {"туз"}},
                      {2, {"двойк", "двоек"}}, {3, {"тройк", "троек"}}, {4, {"четвёрк", "четвёрок"}},
                      {5, {"пятёрк", "пятёрок"}}, {6, {"шестёрк", "шестёрок"}}, {7, {"семёрк", "семёрок"}},
                      {8, {"восьмёрк", "восьмёрок"}}, {9, {"девятк", "девяток"}}, {10, {"десятк", "десяток"}}},
            .suits = {{SPADES, {"=пик", "=пика", "=пики", "=пику", "=пикой"}}, {HEARTS, {"черв"}},
                      {DIAMONDS, {"бубн", "бубен"}}, {CLUBS, {"треф"}}},
            .comparisons = {"впереди", "бьёт", "побить", "лучш", "сильн", "слаб", "выше", "проигрыва"},
            .moves = {{"pokerTermFold", {"сброс"}}, {"pokerTermCall", {"уравн"}}},
            .groups = {"каждого", "все внесли", "пользуются все", "=всех", "остальн", "соперник", "две соперницы", "четвер", "трое",
                       "двое", "=обе", "никому", "никто", "руки слабее", "сильные руки", "руку сильнее"}}},
    {"zh", {.suits = {{SPADES, {"黑桃"}}, {HEARTS, {"红桃"}}, {DIAMONDS, {"方块"}}, {CLUBS, {"梅花"}}},
            .comparisons = {"领先", "胜过", "最大", "最好", "比你", "强", "弱", "输给", "赢你"},
            .spaced = false, .rankLetters = true, .counters = {"个", "种", "张"}, .button = {"庄位", "按钮"},
            .groups = {"每人", "其他人", "别人", "人人", "四位", "三位", "两位", "任何人", "没人", "四个人", "较弱的牌", "输给你的牌", "更大的牌",
                       "没a的人"}}},
    {"ja", {.suits = {{SPADES, {"スペード"}}, {HEARTS, {"ハート"}}, {DIAMONDS, {"ダイヤ"}}, {CLUBS, {"クラブ"}}},
            .comparisons = {"優勢", "勝ち", "勝つ", "勝て", "勝っ", "勝た", "強", "弱", "より", "最強", "負け", "格下",
                            "格上"},
            .spaced = false, .rankLetters = true, .counters = {"枚", "種類", "人", "回", "つ", "ハンド"}, .button = {"ボタン"},
            .groups = {"全員", "相手", "4人", "3人", "2人", "誰", "持たない人", "格下の手", "格上の手", "負けている手"}}},
    {"th", {.suits = {{SPADES, {"โพดำ"}}, {HEARTS, {"โพแดง"}}, {DIAMONDS, {"ข้าวหลามตัด"}}, {CLUBS, {"ดอกจิก"}}},
            .comparisons = {"นำอยู่", "ชนะ", "ดีที่สุด", "แข็ง", "อ่อน", "สูงกว่า", "แพ้"},
            .spaced = false, .rankLetters = true,
            .groups = {"ทุกคน", "คนอื่น", "สี่คน", "สามคน", "สองคน", "ใคร", "คนที่ไม่มี", "ไพ่อ่อนกว่า", "ไพ่ที่ดีกว่า",
                       "ไพ่ดีที่ยังแพ้"}}},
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

/// The sentences of a text, where a reader takes a statement as ended: at a full stop, a question or exclamation
/// mark, a line's end, and in Thai, which ends its sentences with a blank, at a blank between Thai letters.
inline std::vector<std::string> sentencesOf(std::string_view text) {
    const auto characters = splitCharacters(text);
    const auto isThai = [](std::string_view character) {
        return character.size() == 3 && static_cast<unsigned char>(character[0]) == 0xE0 &&
               (static_cast<unsigned char>(character[1]) == 0xB8 || static_cast<unsigned char>(character[1]) == 0xB9);
    };
    std::vector<std::string> sentences(1);
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const auto& character = characters[index];
        const bool last = index + 1 == characters.size();
        const std::string_view next = last ? std::string_view{} : std::string_view(characters[index + 1]);
        const bool stop =
            character == "\n" || character == "。" || character == "！" || character == "？" ||
            ((character == "." || character == "!" || character == "?") && (last || next == " " || next == "\n")) ||
            (character == " " && index > 0 && isThai(characters[index - 1]) && isThai(next));
        if (!stop)
            sentences.back() += character;
        else if (!sentences.back().empty())
            sentences.emplace_back();
    }
    if (sentences.back().empty())
        sentences.pop_back();
    return sentences;
}

/// What a bubble's words name: ranks (2 to 14), suits, and whether it sets the user's hand against the others'.
struct Named {
    std::set<int> ranks;
    std::set<CardType> suits;
    bool compares = false;
};

/// Whether the digit "1" stands alone at that place: "1 in 7", not "10" or "104".
inline bool isLoneOne(const std::string& plain, std::size_t at) {
    const auto digit = [&](std::size_t place) {
        return place < plain.size() && std::isdigit(static_cast<unsigned char>(plain[place])) != 0;
    };
    return plain[at] == '1' && (at == 0 || !digit(at - 1)) && !digit(at + 1);
}

/// Whether the number that spans [at, end) counts the times in a chance, as every table writes one: "1 time in 6",
/// "1 de cada 7", "6回に1回", "7分の1". Such a number names no card.
inline bool countsTimes(const std::string& plain, std::size_t at, std::size_t end) {
    constexpr std::size_t BEFORE = 16, AFTER = 8;
    for (std::size_t place = at > BEFORE ? at - BEFORE : 0; place < at; ++place)
        if (isLoneOne(plain, place) && std::none_of(plain.begin() + static_cast<std::ptrdiff_t>(place) + 1,
                                                    plain.begin() + static_cast<std::ptrdiff_t>(at), [](char each) {
                                                        return std::isdigit(static_cast<unsigned char>(each)) != 0;
                                                    }))
            return true;
    for (std::size_t place = end; place < std::min(plain.size(), end + AFTER); ++place) {
        if (isLoneOne(plain, place))
            return true;
        if (std::isdigit(static_cast<unsigned char>(plain[place])))
            return false;
    }
    return false;
}

/// The cards that one sentence names.
inline Named cardsNamedIn(const std::string& plain, std::string_view original, const CardWords& words,
                          const std::set<Chips>& amounts) {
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
        const bool counts = std::ranges::any_of(
            words.counters, [&](auto counter) { return plain.compare(end, counter.size(), counter) == 0; });
        if (value >= 2 && value <= 10 && !amounts.contains(value) && !countsTimes(plain, at, end) && !counts)
            named.ranks.insert(value);
        at = end;
    }
    for (const auto& [rank, stems] : words.ranks)
        for (const auto stem : stems) {
            if (names(plain, stem, words.spaced))
                named.ranks.insert(rank);
            // A rank joined to its suit in one word: "schoppenaas".
            const bool whole = stem.starts_with('=');
            for (const auto& [suit, suitStems] : words.suits)
                for (const auto suitStem : suitStems)
                    if (words.spaced && names(plain,
                                              std::string(whole ? "=" : "") +
                                                  std::string(suitStem.substr(suitStem.starts_with('=') ? 1 : 0)) +
                                                  std::string(stem.substr(whole ? 1 : 0)),
                                              true))
                        named.ranks.insert(rank);
        }
    if (words.rankLetters) {
        const auto characters = splitCharacters(original);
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
    // Naming every suit is speaking of suits, not of the cards of one: "the suits (clubs, spades, hearts, diamonds)".
    if (named.suits.size() == 4)
        named.suits.clear();
    return named;
}

/// `amounts` are the numbers of chips on the table: "8 chips" names no card. `hands` are the stems of the table's
/// names of the hands. A comparison sets hands against each other, so its word counts only in a sentence that also
/// names a hand, by a card or by a hand's name: "the best hand so far" after "holds a king", not "win 48" or "the best
/// position".
inline Named namedIn(std::string_view text, const CardWords& words, const std::set<Chips>& amounts,
                     const std::vector<std::string>& hands = {}) {
    Named named;
    for (const auto& sentence : sentencesOf(text)) {
        const std::string plain = plainText(sentence);
        const Named here = cardsNamedIn(plain, sentence, words, amounts);
        named.ranks.insert(here.ranks.begin(), here.ranks.end());
        named.suits.insert(here.suits.begin(), here.suits.end());
        const bool namesHand =
            !here.ranks.empty() || !here.suits.empty() ||
            std::ranges::any_of(hands, [&](const auto& stem) { return names(plain, stem, words.spaced); });
        named.compares = named.compares || (namesHand && std::ranges::any_of(words.comparisons, [&](auto stem) {
                                                return names(plain, stem, words.spaced);
                                            }));
    }
    return named;
}

} // namespace boxcar::test
