#include "base/Numbers.hpp"
#include "game/tutorial/TutorialId.hpp"
#include "game/view/ui/TutorialPopup.hpp"
#include "platform/text/TextField.hpp"
#include "platform/text/Unicode.hpp"
#include "platform/text/WordClasses.hpp"
#include "support/LessonPlayer.hpp"

#include <gmock/gmock.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <fstream>

namespace boxcar::test {
namespace {

/// Each with the language its table is written in.
const std::pair<std::string_view, std::string_view> DEVICES[] = {
    {"en-GB", "english"}, {"en-US", "american"},  {"zh-CN", "chinese"},   {"id-ID", "indonesian"}, {"th-TH", "thai"},
    {"ru-RU", "russian"}, {"ms-MY", "malaysian"}, {"es-MX", "spanish"},   {"it-IT", "italian"},    {"de-AT", "german"},
    {"fr-FR", "french"},  {"nl-BE", "dutch"},     {"pt-BR", "brazilian"}, {"ja-JP", "japanese"},
};

/// Long frames keep 42 times five lessons cheap.
constexpr double LONG_FRAME = 0.25;

UScriptCode scriptOf(UChar32 code) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(code, &status);
}

bool isHan(UChar32 code) {
    return scriptOf(code) == USCRIPT_HAN;
}

/// The character that begins `by` characters after `at` in a UTF-8 text, or ends before it when `by` is -1.
UChar32 characterAt(const std::string& text, std::size_t at, int by = 0) {
    auto offset = static_cast<int32_t>(at);
    UChar32 code = 0;
    if (by < 0)
        U8_PREV(text.data(), 0, offset, code);
    else
        U8_NEXT(text.data(), offset, static_cast<int32_t>(text.size()), code);
    return code;
}

std::size_t nextCharacter(const std::string& text, std::size_t at) {
    auto offset = static_cast<int32_t>(at);
    U8_FWD_1(text.data(), offset, static_cast<int32_t>(text.size()));
    return static_cast<std::size_t>(offset);
}

/// The word of `text` that begins at `at`, one of the boundaries `words`, or the word `by` words after it (before
/// it when `by` is negative); none past either end.
std::string wordAt(const std::string& text, const std::set<std::size_t>& words, std::size_t at, int by = 0) {
    auto start = words.find(at);
    for (; start != words.end() && by < 0; ++by)
        start = start == words.begin() ? words.end() : std::prev(start);
    for (; start != words.end() && by > 0; --by)
        ++start;
    if (start == words.end() || std::next(start) == words.end())
        return {};
    return text.substr(*start, *std::next(start) - *start);
}

bool isThai(UChar32 code) {
    return scriptOf(code) == USCRIPT_THAI;
}

/// Whether the Thai line that begins at `at` begins with what leans on the line before: the particles that close a
/// phrase (เสียใจ|นะ, คุ้ม|ไหม), what a numeral or quantifier counts (ทั้งสิบ|ชุด, ทุก|ตา, 8 |ชิป), or a classifier, an
/// ordinal or a demonstrative after the word it counts (โพดำ|ใบไหน, ใบ|ที่สี่). A blank that sets off a number parts no
/// phrase (มี 10 |เหมือนกัน).
bool leansOnThaiLineBefore(const std::string& text, const std::set<std::size_t>& words, std::size_t at) {
    std::size_t phraseEnd = at;
    while (phraseEnd < text.size() && isThai(characterAt(text, phraseEnd)))
        phraseEnd = nextCharacter(text, phraseEnd);
    const bool closes = words::closesThaiPhrase(text.substr(at, phraseEnd - at));
    const std::string word = wordAt(text, words, at), before = wordAt(text, words, at, -1);
    if (before == " ") {
        const std::string number = wordAt(text, words, at - 1, -1);
        const auto last = static_cast<unsigned char>(number.empty() ? ' ' : number.back());
        return isalnum(last) != 0 && (closes || (isdigit(last) != 0 && words::isClassifier(word)));
    }
    if (!isThai(characterAt(text, at, -1)))
        return false;
    const auto pointsBackFrom = [&](int by) {
        const std::string first = wordAt(text, words, at, by), second = wordAt(text, words, at, by + 1);
        return first == "ที่" ? words::isNumeral(second) : words::pointsBack(first) || words::pointsBack(first + second);
    };
    return closes || words::countsWhatFollows(before) || (before == "ที่" && words::isNumeral(word)) ||
           pointsBackFrom(0) || pointsBackFrom(1);
}

/// Where the card rank that begins at `at` ends; 0 where none begins, or it is part of a longer word or number.
std::size_t rankEnd(const std::string& text, std::size_t at) {
    const auto isAlnum = [&](std::size_t index) {
        return index < text.size() && isalnum(static_cast<unsigned char>(text[index])) != 0;
    };
    const std::size_t length = text.compare(at, 2, "10") == 0 ? 2 : 1;
    const bool isRank =
        length == 2 || (at < text.size() && std::string_view("23456789AKQJ").find(text[at]) != std::string_view::npos);
    return isRank && (at == 0 || !isAlnum(at - 1)) && !isAlnum(at + length) ? at + length : 0;
}

bool isLetters(const std::string& word) {
    return !word.empty() && std::ranges::all_of(splitCharacters(word), [](const std::string& character) {
        const UChar32 code = characterAt(character, 0);
        const auto type = static_cast<UCharCategory>(u_charType(code));
        return u_isalpha(code) || type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK;
    });
}

/// Where the next rank of a list begins after the rank at `at`: past a comma, or one word of letters, and a blank or
/// none (J|和5, Qと|8, 7 |หรือ 4, 7 oder |4).
std::optional<std::size_t> nextRankOfList(const std::string& text, const std::set<std::size_t>& words, std::size_t at) {
    const auto skipBlank = [&](std::size_t from) {
        return text.compare(from, 1, " ") == 0 ? from + 1 : text.compare(from, 2, "\u00A0") == 0 ? from + 2 : from;
    };
    const std::size_t end = rankEnd(text, at);
    if (end == 0)
        return std::nullopt;
    const std::size_t separator = skipBlank(end);
    const std::string word = wordAt(text, words, separator);
    if (word != "," && word != "、" && !isLetters(word))
        return std::nullopt;
    const std::size_t next = skipBlank(separator + word.size());
    return rankEnd(text, next) > 0 ? std::optional(next) : std::nullopt;
}

/// Where the lists of ranks of `text` begin and end: ranks parted by commas, or joined by a word that the text itself
/// sets between two ranks.
std::vector<std::pair<std::size_t, std::size_t>> listsOfRanks(const std::string& text,
                                                              const std::set<std::size_t>& words) {
    std::vector<std::pair<std::size_t, std::size_t>> lists;
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::size_t last = at;
        int commas = 0, joins = 0;
        for (auto next = nextRankOfList(text, words, last); next; next = nextRankOfList(text, words, last)) {
            const std::string separator = text.substr(last, *next - last);
            ++(separator.find(',') == std::string::npos && separator.find("\u3001") == std::string::npos ? joins
                                                                                                         : commas);
            last = *next;
        }
        if (joins > 0 || commas >= 2)
            lists.emplace_back(at, rankEnd(text, last));
        at = std::max(at, last);
    }
    return lists;
}

/// Where a reader of the device's language lets a line begin in `text`, in bytes: where ICU's rules let it, Japanese
/// by its phrases and Chinese between the words of ICU's dictionary, but never inside what ICU gets wrong. A reader
/// keeps whole a word ICU's Chinese dictionary does not know (it comes back one character at a time: 弃|掉), a number
/// or a card after its word (方块7, 約24回), a Japanese compound of kanji (安全|策), a Japanese ending after its stem
/// (割高|ですが, 「コール」|を), the て that joins a verb to what follows and the helping verb after it (座って|いる);
/// a Chinese particle after its word (放弃|了, 他们|的) and a classifier after its demonstrative (这|张); in Thai, all
/// that leans on the line before; and in any language, a list of ranks (J|和5, J, 7 |และ 3).
std::set<std::size_t> breaksAllowed(const std::string& text, std::string_view locale) {
    const std::string language(locale.substr(0, 2));
    UErrorCode status = U_ZERO_ERROR;
    UText* source = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    const auto boundaries = [&](icu::BreakIterator* made) {
        std::unique_ptr<icu::BreakIterator> breaks(made);
        breaks->setText(source, status);
        EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
        std::set<std::size_t> found;
        for (int32_t at = breaks->first(); at != icu::BreakIterator::DONE; at = breaks->next())
            found.insert(static_cast<std::size_t>(at));
        return found;
    };
    auto lines = boundaries(icu::BreakIterator::createLineInstance(
        icu::Locale(language == "ja" ? "ja@lw=phrase" : language.c_str()), status));
    const auto near = [&](std::size_t at, int by) { return characterAt(text, at, by); };
    const auto isNumberOfItsWord = [&](std::size_t at) {
        return isHan(near(at, -1)) && (u_isdigit(near(at, 0)) || u_isupper(near(at, 0)));
    };
    if (language == "zh") {
        const auto words = boundaries(icu::BreakIterator::createWordInstance("zh", status));
        const auto isOneHanWord = [&](std::size_t start, std::size_t end) {
            return end == nextCharacter(text, start) && isHan(characterAt(text, start));
        };
        std::erase_if(lines, [&](std::size_t at) {
            if (at == 0 || at == text.size())
                return false;
            const auto word = words.find(at);
            if (word == words.end())
                return true;
            return isNumberOfItsWord(at) || (isOneHanWord(*std::prev(word), at) && isOneHanWord(at, *std::next(word)));
        });
    }
    const auto words = boundaries(icu::BreakIterator::createWordInstance(icu::Locale(language.c_str()), status));
    if (language == "zh")
        std::erase_if(lines, [&](std::size_t at) {
            return at > 0 && isHan(near(at, -1)) &&
                   (words::leansOnWordBefore(wordAt(text, words, at)) ||
                    words::countsWhatFollows(wordAt(text, words, at, -1)));
        });
    if (language == "th")
        std::erase_if(lines, [&](std::size_t at) { return at > 0 && leansOnThaiLineBefore(text, words, at); });
    for (const auto& [start, end] : listsOfRanks(text, words))
        std::erase_if(lines, [&](std::size_t at) { return start < at && at < end; });
    if (language == "ja")
        std::erase_if(lines, [&](std::size_t at) {
            if (at == 0 || at == text.size())
                return false;
            const UChar32 before = near(at, -1), after = near(at, 0);
            const bool isHiragana = scriptOf(after) == USCRIPT_HIRAGANA;
            const bool endsAStem =
                scriptOf(before) != USCRIPT_HIRAGANA && (u_isalnum(before) || u_charType(before) == U_END_PUNCTUATION);
            return isNumberOfItsWord(at) || (isHan(before) && isHan(after)) ||
                   (isHiragana && (endsAStem || after == U'て' || before == U'て'));
        });
    utext_close(source);
    return lines;
}

/// Whether the table joins the two characters around `at` with a word joiner, where the layout's text has none.
bool isJoinedInTable(const std::string& message, const std::string& text, std::size_t at) {
    std::size_t before = at;
    U8_BACK_1(reinterpret_cast<const uint8_t*>(text.data()), 0, before);
    const std::string pair =
        text.substr(before, at - before) + "\u2060" + text.substr(at, nextCharacter(text, at) - at);
    return message.find(pair) != std::string::npos;
}

/// The offsets at which the lines after the first begin.
std::vector<std::size_t> lineStarts(const TextLayout& layout) {
    std::vector<std::size_t> starts;
    std::size_t at = 0;
    for (const auto& line : layout.lines()) {
        at = layout.text().find(line, at);
        starts.push_back(at);
        at += line.size();
    }
    starts.erase(starts.begin());
    return starts;
}

/// The lines before and after a break, around its place.
std::string around(const std::string& text, std::size_t at) {
    const auto characters = splitCharacters(text.substr(0, at));
    const auto after = splitCharacters(text.substr(at));
    std::string shown;
    for (std::size_t index = characters.size() > 6 ? characters.size() - 6 : 0; index < characters.size(); ++index)
        shown += characters[index];
    shown += " / ";
    for (std::size_t index = 0; index < std::min<std::size_t>(6, after.size()); ++index)
        shown += after[index];
    return shown;
}

using Shape = std::tuple<std::pair<std::string_view, std::string_view>, Size>;

class LessonLines : public testing::TestWithParam<Shape>, public GameDriver {
protected:
    LessonLines() : GameDriver({.screen = screen(), .languages = {std::string(locale())}}) {
        _student.table.frame = LONG_FRAME;
    }

    static std::string_view locale() { return std::get<0>(GetParam()).first; }
    static Size screen() { return std::get<Size>(GetParam()); }

    /// Writes each line of the bubble's title and body as it is drawn, and checks where each breaks.
    void read(const std::string& name, const TutorialPopup& bubble) {
        step(LONG_FRAME);
        for (const auto& [part, text] :
             {std::pair{"title", toUpperCase(bubble.params().header)}, std::pair{"body", bubble.params().message}}) {
            const auto fields = findAll<TextField>();
            const auto field = std::ranges::find_if(
                fields, [&](const auto& each) { return bubble.contains(each.get()) && each->text() == text; });
            if (text.empty() || field == fields.end())
                continue;
            const TextLayout& layout = (*field)->layout();
            _sheet << name << " " << part << "\n";
            for (const auto& line : layout.lines())
                _sheet << "  " << line << "\n";
            const auto allowed = breaksAllowed(layout.text(), locale());
            for (const std::size_t start : lineStarts(layout)) {
                EXPECT_TRUE(allowed.contains(start) && !isJoinedInTable(text, layout.text(), start))
                    << name << " " << part << " begins a line where a reader would not: \""
                    << around(layout.text(), start) << "\"";
            }
        }
    }

    LessonPlayer _student{*this};
    std::ofstream _sheet;
};

TEST_P(LessonLines, EveryLineOfEveryBubbleEndsWhereItsLanguageLetsItBreak) {
    _sheet.open("lesson-lines-" + std::string(std::get<0>(GetParam()).second) + "-" + numberToText(screen().width) +
                "x" + numberToText(screen().height) + ".txt");
    toIdleMainMenu();
    _student.enterTable();
    int bubbles = 0;
    _student.onBubble = [&](const LessonPlayer::Bubble& bubble) {
        read(bubble.name, bubble.view);
        ++bubbles;
    };
    _student.choose(TutorialId::BASICS);
    int offers = 0;
    for (_student.playToEnd(); LessonPlayer::isNextLessonOffered(); _student.playToEnd()) {
        read("offer-" + std::to_string(++offers), *LessonPlayer::shownBubble());
        _student.next();
    }
    EXPECT_EQ(bubbles, 57);
    EXPECT_EQ(offers, 4);
}

INSTANTIATE_TEST_SUITE_P(, LessonLines,
                         testing::Combine(testing::ValuesIn(DEVICES),
                                          testing::Values(Size{1280, 720}, Size{1024, 768}, Size{800, 480})),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).second) +
                                    numberToText(std::get<Size>(row.param).width);
                         });

} // namespace
} // namespace boxcar::test
