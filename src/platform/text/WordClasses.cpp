#include "platform/text/WordClasses.hpp"

#include "platform/text/LineBreaks.hpp"

#include <glib.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>
#include <set>

namespace boxcar::words {
namespace {

// Closed classes of the grammar, as a reference grammar of each language lists them.

constexpr std::array<std::string_view, 35> THAI_CLOSING_PARTICLES = {
    // Final particles.
    "นะ", "น่ะ", "ค่ะ", "คะ", "ครับ", "จ้ะ", "จ๊ะ", "จ้า", "สิ", "ซิ", "เถอะ", "เถิด", "หรอก", "ล่ะ", "ละ", "แหละ", "เลย", "ไหม",
    "มั้ย", "เหรอ", "หรือเปล่า", "บ้าง", "เอง", "ด้วย",
    // Aspect and direction after a verb.
    "แล้ว", "อยู่", "ไว้", "ก่อน", "ไป", "มา", "ขึ้น",
    // The end of a comparison.
    "กัน", "เช่นกัน", "เหมือนกัน", "เกินไป"};

// The larger ones end other words (เดิม|พัน, เรียบ|ร้อย): the game writes them in digits.
constexpr std::array<std::string_view, 14> THAI_NUMBER_WORDS = {"ศูนย์", "หนึ่ง", "สอง", "สาม", "สี่",   "ห้า",  "หก",
                                                                "เจ็ด", "แปด", "เก้า", "สิบ",  "ยี่สิบ", "เอ็ด", "ครึ่ง"};

constexpr std::array<std::string_view, 7> THAI_QUANTIFIERS = {"ทุก", "แต่ละ", "หลาย", "บาง", "กี่", "ทั้ง", "อีก"};

constexpr std::array<std::string_view, 8> THAI_POINTING_BACK = {"นี้",    "นั้น",  "โน้น",   "ไหน",
                                                                "เดียว", "แรก", "สุดท้าย", "ถัดไป"};

constexpr std::array<std::string_view, 28> CHINESE_LEANING = {
    // Structural, aspect and final particles.
    "的", "地", "得", "了", "着", "过", "吗", "呢", "吧", "啊", "呀", "啦", "嘛", "么", "罢了", "似的",
    // Localizers after their noun.
    "时", "中", "里", "上", "前", "后", "之后", "之前", "以后", "以前", "之间", "之中"};

constexpr std::array<std::string_view, 8> CHINESE_COUNTING = {"这", "那", "哪", "每", "各", "某", "第", "几"};

constexpr std::string_view NO_BREAK_SPACE = "\u00A0";
constexpr std::string_view WORD_JOINER = "\u2060";

template <std::size_t N>
bool isIn(const std::array<std::string_view, N>& words, std::string_view word) {
    return std::ranges::find(words, word) != words.end();
}

bool isThai(std::string_view text) {
    return !text.empty() && g_unichar_get_script(g_utf8_get_char(text.data())) == G_UNICODE_SCRIPT_THAI;
}

bool isWrittenWithoutBlanks(gunichar code) {
    const GUnicodeScript script = g_unichar_get_script(code);
    return script == G_UNICODE_SCRIPT_THAI || script == G_UNICODE_SCRIPT_HAN || script == G_UNICODE_SCRIPT_HIRAGANA ||
           script == G_UNICODE_SCRIPT_KATAKANA;
}

/// How many bytes of blanks, plain or no-break, begin `text`.
std::size_t blanksAt(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ')
            ++at;
        else if (text.substr(at).starts_with(NO_BREAK_SPACE))
            at += NO_BREAK_SPACE.size();
        else
            break;
    }
    return at;
}

bool isAsciiAlnum(char byte) {
    return g_ascii_isalnum(byte) != 0;
}

/// The length of the card rank that begins at `at`, none when the rank is part of a longer word or number.
std::size_t rankAt(std::string_view text, std::size_t at) {
    if (at > 0 && isAsciiAlnum(text[at - 1]))
        return 0;
    std::size_t length = 0;
    if (text.substr(at).starts_with("10"))
        length = 2;
    else if (at < text.size() && std::string_view("23456789AKQJ").find(text[at]) != std::string_view::npos)
        length = 1;
    return at + length < text.size() && isAsciiAlnum(text[at + length]) ? 0 : length;
}

struct Learned {
    std::mutex guard;
    std::set<std::string, std::less<>> classifiers;
    std::set<std::string, std::less<>> joiners;
};

Learned& learned() {
    static Learned learned;
    return learned;
}

/// The words of `text` by the dictionaries of all scripts.
std::vector<std::string_view> wordsIn(std::string_view text) {
    const auto starts = wordsOf(text, "");
    std::vector<std::string_view> found;
    for (std::size_t index = 0; index + 1 < starts.size(); ++index)
        found.push_back(text.substr(starts[index], starts[index + 1] - starts[index]));
    return found;
}

/// The words a text counts with: after a number word of a script without blanks (not an ordinal, ที่สี่), or after
/// digits and a no-break space.
void learnClassifiers(std::string_view text, std::set<std::string, std::less<>>& found) {
    // Parting a text into words takes a dictionary: most texts count nothing.
    const auto holds = [&](std::string_view part) { return text.find(part) != std::string_view::npos; };
    if (!holds(NO_BREAK_SPACE) && std::ranges::none_of(THAI_NUMBER_WORDS, holds))
        return;
    const auto all = wordsIn(text);
    for (std::size_t index = 1; index + 1 < all.size(); ++index) {
        const std::string_view word = all[index], next = all[index + 1];
        const bool isCounted = isNumeral(word) && all[index - 1] != "ที่";
        if (isCounted && isThai(word) && isThai(next))
            found.emplace(next);
        if (word == NO_BREAK_SPACE && g_ascii_isdigit(all[index - 1].back()) && isThai(next))
            found.emplace(next);
    }
}

bool isOneWordOfLetters(std::string_view word) {
    if (word.empty() || wordsOf(word, "").size() != 2)
        return false;
    // Thai's vowels and tone marks are letters to a reader.
    for (const char* at = word.data(); at < word.data() + word.size(); at = g_utf8_next_char(at))
        if (const gunichar code = g_utf8_get_char(at); !g_unichar_isalpha(code) && !g_unichar_ismark(code))
            return false;
    return true;
}

/// A joiner is a short word: past this, what stands between two ranks is a clause.
constexpr std::size_t MOST_CHARACTERS_OF_A_JOINER = 8;

/// The words a text sets between two ranks (7 and 4, 7和4, 7 หรือ 4).
void learnJoiners(std::string_view text, std::set<std::string, std::less<>>& found) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t rank = rankAt(text, at);
        if (rank == 0)
            continue;
        const std::size_t start = at + rank + blanksAt(text.substr(at + rank));
        const char* end = text.data() + start;
        for (std::size_t characters = 0; characters < MOST_CHARACTERS_OF_A_JOINER && end < text.data() + text.size();
             ++characters) {
            end = g_utf8_next_char(end);
            const auto length = static_cast<std::size_t>(end - text.data()) - start;
            const std::size_t next = start + length + blanksAt(text.substr(start + length));
            if (next < text.size() && rankAt(text, next) > 0 && isOneWordOfLetters(text.substr(start, length))) {
                found.emplace(text.substr(start, length));
                break;
            }
        }
    }
}

std::set<std::string> joinersOfRanks() {
    const std::scoped_lock lock(learned().guard);
    return {learned().joiners.begin(), learned().joiners.end()};
}

} // namespace

bool closesThaiPhrase(std::string_view tail) {
    if (tail.empty())
        return false;
    // Whether the first so many bytes are made of particles.
    std::vector<bool> made(tail.size() + 1, false);
    made[0] = true;
    for (std::size_t at = 0; at < tail.size(); ++at)
        if (made[at])
            for (const std::string_view particle : THAI_CLOSING_PARTICLES)
                if (tail.substr(at).starts_with(particle))
                    made[at + particle.size()] = true;
    return made.back();
}

bool leansOnWordBefore(std::string_view word) {
    return isIn(CHINESE_LEANING, word);
}

bool isNumeral(std::string_view word) {
    if (word.empty() || isIn(THAI_NUMBER_WORDS, word))
        return !word.empty();
    for (const char* at = word.data(); at < word.data() + word.size(); at = g_utf8_next_char(at)) {
        const gunichar code = g_utf8_get_char(at);
        const bool isHanNumeral =
            g_unichar_get_script(code) == G_UNICODE_SCRIPT_HAN && u_getNumericValue(static_cast<UChar32>(code)) >= 0;
        if (!g_unichar_isdigit(code) && !isHanNumeral)
            return false;
    }
    return true;
}

bool countsWhatFollows(std::string_view word) {
    return isNumeral(word) || isIn(THAI_QUANTIFIERS, word) || isIn(CHINESE_COUNTING, word);
}

bool pointsBack(std::string_view word) {
    return isIn(THAI_POINTING_BACK, word);
}

bool isClassifier(std::string_view word) {
    const std::scoped_lock lock(learned().guard);
    return learned().classifiers.contains(word);
}

std::vector<std::pair<std::size_t, std::size_t>> listsOfRanksIn(std::string_view text) {
    const auto joiners = joinersOfRanks();
    // The end of the separator and the rank after it, and whether it was a joining word.
    const auto nextRank = [&](std::size_t at) -> std::optional<std::pair<std::size_t, bool>> {
        std::size_t after = at + blanksAt(text.substr(at));
        bool isJoined = false;
        if (after < text.size() &&
            (text[after] == ',' || text.substr(after).starts_with("、") || text.substr(after).starts_with("，"))) {
            after += text[after] == ',' ? 1 : std::string_view("、").size();
        } else {
            const auto joiner = std::ranges::find_if(
                joiners, [&](const std::string& word) { return text.substr(after).starts_with(word); });
            if (joiner == joiners.end() || (after == at && !isWrittenWithoutBlanks(g_utf8_get_char(joiner->data()))))
                return std::nullopt;
            after += joiner->size();
            isJoined = true;
        }
        after += blanksAt(text.substr(after));
        const std::size_t rank = after < text.size() ? rankAt(text, after) : 0;
        if (rank == 0)
            return std::nullopt;
        return std::pair{after + rank, isJoined};
    };
    std::vector<std::pair<std::size_t, std::size_t>> lists;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t rank = rankAt(text, at);
        if (rank == 0)
            continue;
        std::size_t end = at + rank;
        int commas = 0, joins = 0;
        for (auto next = nextRank(end); next; next = nextRank(end)) {
            end = next->first;
            ++(next->second ? joins : commas);
        }
        // Two ranks after commas alone may be a list of anything ("1, 2 or 3" is one; "at 8, 4 left" is not).
        if (joins > 0 || commas >= 2)
            lists.emplace_back(at, end);
        at = end - 1;
    }
    return lists;
}

void learnFrom(const std::vector<std::string>& texts) {
    std::set<std::string, std::less<>> classifiers, joiners;
    for (std::string text : texts)
        if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
            // Where the table joins a word to a rank itself, it shows that word just as well.
            for (auto at = text.find(WORD_JOINER); at != std::string::npos; at = text.find(WORD_JOINER, at))
                text.erase(at, WORD_JOINER.size());
            learnClassifiers(text, classifiers);
            learnJoiners(text, joiners);
        }
    const std::scoped_lock lock(learned().guard);
    learned().classifiers = std::move(classifiers);
    learned().joiners = std::move(joiners);
}

} // namespace boxcar::words
