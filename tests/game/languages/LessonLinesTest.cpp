#include "base/Numbers.hpp"
#include "game/tutorial/TutorialId.hpp"
#include "game/view/ui/TutorialPopup.hpp"
#include "platform/text/TextField.hpp"
#include "platform/text/Unicode.hpp"
#include "support/LessonPlayer.hpp"

#include <gmock/gmock.h>
#include <unicode/brkiter.h>
#include <unicode/utext.h>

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

/// Where ICU lets a line begin in `text` by the rules of the device's language: Japanese by its phrases, and Chinese
/// only between the words of ICU's dictionary. Offsets are in bytes.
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
    if (language == "zh")
        std::erase_if(lines, [words = boundaries(icu::BreakIterator::createWordInstance("zh", status))](auto at) {
            return !words.contains(at);
        });
    utext_close(source);
    return lines;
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
                EXPECT_TRUE(allowed.contains(start))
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
    EXPECT_EQ(bubbles, 47);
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
