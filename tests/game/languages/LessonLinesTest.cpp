#include "base/Numbers.hpp"
#include "game/tutorial/TutorialId.hpp"
#include "game/view/ui/TutorialPopup.hpp"
#include "platform/text/TextField.hpp"
#include "platform/text/Unicode.hpp"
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

/// Where a reader of the device's language lets a line begin in `text`, in bytes: where ICU's rules let it, Japanese
/// by its phrases and Chinese between the words of ICU's dictionary, but never inside what ICU gets wrong. A reader
/// keeps whole a word ICU's Chinese dictionary does not know (it comes back one character at a time: 弃|掉), a number
/// or a card after its word (方块7, 約24回), a Japanese compound of kanji (安全|策), a Japanese ending after its stem
/// (割高|ですが, 「コール」|を) and the て that joins a verb to what follows.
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
    if (language == "ja")
        std::erase_if(lines, [&](std::size_t at) {
            if (at == 0 || at == text.size())
                return false;
            const UChar32 before = near(at, -1), after = near(at, 0);
            const bool isHiragana = scriptOf(after) == USCRIPT_HIRAGANA;
            const bool endsAStem =
                scriptOf(before) != USCRIPT_HIRAGANA && (u_isalnum(before) || u_charType(before) == U_END_PUNCTUATION);
            return isNumberOfItsWord(at) || (isHan(before) && isHan(after)) ||
                   (isHiragana && (endsAStem || after == U'て'));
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
                    << name << " " << part << " breaks inside a word at \"" << around(layout.text(), start) << "\"";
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
