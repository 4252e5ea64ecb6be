/*
 * Checks the translated tables against what the game's code asks of them, without starting a game.
 * The fixture loads one BaseLanguage for each entry of TABLES, and most tests walk through
 * textKeys() and look each key up in it, with the English table as the reference. The maps at the
 * top hold the permitted exceptions and expected values, so a change to a text may need a change
 * there. Keys marked TextUse::WiderGame are held to looser rules or skipped in several tests. The
 * TextCatalogue tests feed small JSON texts to the reader instead.
 */
#include "base/EnumText.hpp"
#include "game/language/BaseLanguage.hpp"
#include "game/language/TextKeys.hpp"
#include "game/view/ui/screen/roompoker/element/ActionWords.hpp"
#include "platform/text/Fonts.hpp"
#include "platform/text/TextLayout.hpp"
#include "platform/text/Unicode.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

namespace boxcar::test {
namespace {

using enum LanguageTable;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// What the readers fill in. No other text of the game may hold a placeholder.
const std::map<std::string_view, TextList> PLACEHOLDERS = {
    {"playersLeft", {"[playerAmount]"}},
    {"playersAmountTournament", {"[playerAmount]"}},
    {"playersLeftVsPlayersAtStart", {"[playerAmount]", "[playerAmountAtStart]"}},
    {"playerList_1stPlayerWins", {"[cashAmount]"}},
    {"playerList_2ndPlayerWins", {"[cashAmount]"}},
    {"playerList_3rdPlayerWins", {"[cashAmount]"}},
    {"rewardOnlyCash", {"[cash]"}},
    {"rewardOnlyWildCard", {"[wildCard]"}},
    {"rewardOnlyDiamond", {"[diamond]"}},
    {"rewardCashandWildCard", {"[cash]", "[wildCard]"}},
    {"rewardHeader_dynamicFreeChipsFromAds", {"[cashCount]"}},
    {"rewardBody_dynamicFreeChipsFromAds", {"[cashCount]"}},
    {"Txt_Tip", {"[context]"}},
    {"Txt_Tip_WelcomeToTournament_Message", {"[totalPlayer]", "[1prize]", "[2prize]", "[3prize]"}},
    {"Txt_Tip_NextDayWin_Message", {"[pokerBalance]"}},
    {"Txt_Tip_WinHouses_Message", {"[house_base]", "[key_table]"}},
    {"youWonXAmount", {"[balance]"}},
    {"youSplitXAmount", {"[balance]"}},
    {"uncalledXBack", {"[balance]"}},
    {"desktop_saveDamagedReset", {"[parts]"}},
    {"desktop_saveDamagedCopy", {"[folder]", "[file]"}},
};

/// The other lists, the challengers' names, hold two texts each.
const std::map<std::string_view, std::size_t> LIST_LENGTHS = {
    {"greetingRandom", 7},
    {"randomMessage", 8},
    {"randomMessageTrain", 5},
    {"randomMessageBoat", 5},
    {"randomMessageStagecoach", 5},
    {"randomMessageGoldmine", 5},
    {"randomMessageDallas", 6},
    {"randomMessageNationalpark", 6},
    {"randomMessageRockport", 4},
    {"randomMessageOilfield", 4},
    {"randomMessageCoalmine", 3},
    {"randomMessageAmarillo", 2},
    {"randomMessageFortstockton", 2},
    {"randomMessageFortworth", 2},
    {"randomMessageCoppermine", 2},
    {"randomMessageLubbock", 1},
    {"randomMessageSanangelo", 1},
    {"randomMessageKilleen", 1},
    {"randomMessageWichitafalls", 1},
    {"randomMessageHouston", 1},
    {"randomMessageGalveston", 1},
    {"randomMessageWon", 0},
    {"randomMessageElpaso", 0},
    {"randomMessageVictoria", 0},
    {"randomMessageLongview", 0},
    {"randomMessageArlington", 0},
    {"randomMessageSanantonio", 0},
};

// Maps a button's text key to the bubbles that mention it, each written without its common prefix:
// 1Text22 stands for Txt_HelpChap1Text22. A bubble that names two buttons is listed under both, as
// 4Text3 is under raise and all-in.
const std::map<std::string_view, TextList> BUTTONS_ASKED_FOR = {
    {"pokerTermCall", {"1Text22", "1Text18", "2Text6", "3Text3", "3Text6", "4Text5"}},
    {"pokerTermCheck", {"1Text24", "1Text25", "2Text3", "2Text8", "3Text14"}},
    {"pokerTermBet", {"1Text23", "2Text14", "3Text15", "3Text16"}},
    {"pokerTermRaise", {"4Text3"}},
    {"pokerTermAllin", {"2Text14", "3Text15", "3Text16", "4Text3"}},
};

// The match is exact in both directions: a key that gets its translation must leave this list, and
// a table without a row here may have no gap.
const std::map<LanguageTable, TextList> UNSET_KEYS = {
    {Japanese, {"submithighscore"}},
    {Brazilian, {"submithighscore"}},
    {Spanish, {"and", "youWonXWildCard", "youWonXDolarAndXWildCard"}},
    {German, {"and", "youWonXWildCard", "youWonXDolarAndXWildCard"}},
    {Dutch, {"and", "youWonXWildCard", "youWonXDolarAndXWildCard", "send"}},
};

constexpr LanguageTable TABLES[] = {Eng,     Chinese, Indonesian, Thai,  Russian,   Malaysian, Spanish,
                                    Italian, German,  French,     Dutch, Brazilian, Japanese};

/// Seat words that a table rightly keeps in English: poker's own terms, which that language's players use as they
/// are, and which the table's lessons teach under the same name.
const std::map<LanguageTable, std::set<DecisionType>> LOANWORDS = {
    // "All-in" is the word at these languages' tables.
    {German, {DecisionType::ALL_IN}},
    {Spanish, {DecisionType::ALL_IN}},
    {Italian, {DecisionType::ALL_IN, DecisionType::CHECK}},
    {Brazilian, {DecisionType::ALL_IN, DecisionType::SMALL_BLIND, DecisionType::BIG_BLIND}},
    // These tables keep the English terms throughout, lessons included.
    {Dutch,
     {DecisionType::CHECK, DecisionType::FOLD, DecisionType::CALL, DecisionType::RAISE, DecisionType::BET,
      DecisionType::ALL_IN, DecisionType::SMALL_BLIND, DecisionType::BIG_BLIND}},
    {Indonesian,
     {DecisionType::CHECK, DecisionType::FOLD, DecisionType::CALL, DecisionType::RAISE, DecisionType::BET,
      DecisionType::ALL_IN, DecisionType::SMALL_BLIND, DecisionType::BIG_BLIND}},
    {Malaysian,
     {DecisionType::CHECK, DecisionType::FOLD, DecisionType::CALL, DecisionType::RAISE, DecisionType::BET,
      DecisionType::ALL_IN, DecisionType::SMALL_BLIND, DecisionType::BIG_BLIND}},
};

// Returns each whole match in the order of the text, or an empty list if there is none.
TextList matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern), std::sregex_token_iterator()};
}

class LanguageTables : public testing::TestWithParam<LanguageTable> {
protected:
    const BaseLanguage _table{GetParam()};
};

TEST_P(LanguageTables, SetEveryKeyButTheKnownGaps) {
    TextList unset;
    for (const auto& [key, entry] : _table.entries()) {
        // A declared key that the table does not set still has an entry, which holds monostate. An
        // empty string is no substitute for a gap and fails the check below.
        if (std::holds_alternative<std::monostate>(entry))
            unset.push_back(key);
        EXPECT_NE(entry, TextEntry(std::string())) << key;
    }
    EXPECT_THAT(unset,
                UnorderedElementsAreArray(UNSET_KEYS.contains(GetParam()) ? UNSET_KEYS.at(GetParam()) : TextList()));
    // The peek checks tell a playing seat from a folded one by this text.
    EXPECT_NE(_table.text("playerPlaying"), _table.text("playerFolded"));
}

/// Every word that the seats' boxes and the control bar write for a move, from the table's one map.
TEST_P(LanguageTables, NameTheMovesInTheirOwnWords) {
    // English is the yardstick here, and compared with itself it would fail for each move that is
    // not a loanword.
    if (GetParam() == Eng)
        return;
    const BaseLanguage english(Eng);
    // Case, spaces and hyphens aside.
    const auto letters = [](const std::string& text) {
        std::string kept;
        // Goes byte by byte, which is harmless to other scripts: in UTF-8 no byte of a longer
        // character equals a space or a hyphen. "All-in" and "ALL IN" both become ALLIN.
        for (const char each : toUpperCase(text))
            if (each != ' ' && each != '-')
                kept += each;
        return kept;
    };
    const auto kept = LOANWORDS.contains(GetParam()) ? LOANWORDS.at(GetParam()) : std::set<DecisionType>();
    for (const auto& name : enumTexts(DecisionType{})) {
        // Can be dereferenced unchecked, since the name comes from the same enum.
        const auto action = *fromText<DecisionType>(name);
        const std::string_view key = actionTextKey(action);
        const bool isEnglish = letters(_table.text(key)) == letters(english.text(key));
        // Works both ways. German must share its all-in with English and must differ in fold; a
        // loanword that gets translated fails until it is taken off the list.
        EXPECT_EQ(isEnglish, kept.contains(action)) << key << ": " << _table.text(key);
    }
    // The winner's caption is checked apart from the moves and has no loanwords: each table needs
    // its own word.
    EXPECT_NE(letters(_table.text("pokerTermWinner")), letters(english.text("pokerTermWinner")));
}

TEST_P(LanguageTables, HoldThePlaceholdersThatTheReadersFill) {
    // Takes the innermost brackets only, so "[[house_base]]" yields "[house_base]". The outer pair
    // therefore needs the separate check at the end of the test.
    const std::regex placeholder(R"(\[[^\[\]]*\])");
    const BaseLanguage english(Eng);
    for (const TextKey& key : textKeys()) {
        if (std::holds_alternative<std::monostate>(*_table.find(key.name)))
            continue;
        // Stays empty for a key without a row in PLACEHOLDERS, so a stray placeholder there fails.
        // Order is free, as languages differ in it, but a placeholder written twice counts twice.
        TextList expected;
        if (key.use == TextUse::WiderGame)
            expected = matches(english.text(key.name), placeholder);
        else if (PLACEHOLDERS.contains(key.name))
            expected = PLACEHOLDERS.at(key.name);
        EXPECT_THAT(matches(_table.text(key.name), placeholder), UnorderedElementsAreArray(expected)) << key.name;
    }
    EXPECT_THAT(_table.text("Txt_Tip_WinHouses_Message"),
                testing::AllOf(HasSubstr(" [[house_base]] "), HasSubstr(" [[key_table]] ")));
}

TEST_P(LanguageTables, UseMarkupOnlyWhereItIsRendered) {
    // The closing bracket is optional so that an unfinished tag is caught as well. A line break
    // counts as markup here.
    const std::regex tag("<[^>]*>?|\n");
    // Has to match the whole name: a capital must follow "Instruction", so the key "Instructions"
    // is not among these.
    const std::regex rendersMarkup(R"(Instruction[A-Z]\w+|Txt_Tip_\w+_Message)");
    // Allows <br> anywhere and <b> only as a closed pair without another <b> inside; any other "<"
    // fails.
    const std::regex wellFormed("(?:[^<]|<br>|<b>(?:[^<]|<br>)*</b>)*");
    for (const TextKey& key : textKeys()) {
        if (key.use == TextUse::WiderGame)
            continue;
        const std::string text = _table.text(key.name);
        if (key.name == "needChips" || key.name == "bigStackBully")
            EXPECT_THAT(matches(text, tag), ElementsAre("<br />")) << key.name;
        else if (std::regex_match(std::string(key.name), rendersMarkup))
            EXPECT_TRUE(std::regex_match(text, wellFormed)) << key.name << ": " << text;
        else
            EXPECT_THAT(matches(text, tag), IsEmpty()) << key.name;
    }
}

TEST_P(LanguageTables, HaveAGlyphForEveryCharacter) {
    // The fonts fall back on each other, so it does not matter which is asked.
    for (const TextKey& key : textKeys()) {
        const std::string text = _table.text(key.name);
        // The upper case is tested too, because it can bring in letters that the text itself does
        // not have.
        EXPECT_TRUE(TextLayout(text + toUpperCase(text), {}).hasAllGlyphs()) << key.name;
    }
    EXPECT_FALSE(TextLayout("\U0001F0A1", {}).hasAllGlyphs()) << "A missing glyph must be noticed";
}

/// Japanese writes many characters otherwise than Chinese, so its whole table is drawn in a face of its own.
TEST(JapaneseTable, IsDrawnInTheJapaneseFaceAlone) {
    const BaseLanguage table(Japanese);
    // This setting is shared by the whole process and decides which face CJKFont stands for. The
    // last line sets it to "en" again so that later tests do not inherit it.
    Fonts::setLanguage("ja");
    for (const bool bold : {false, true})
        for (const TextKey& key : textKeys())
            if (const std::string text = table.text(key.name); !text.empty()) {
                EXPECT_THAT(TextLayout(text, {.font = "CJKFont", .bold = bold}).families(),
                            ElementsAre("Noto Sans CJK JP"))
                    << key.name;
            }
    Fonts::setLanguage("zh");
    // The same Japanese text gets another face under "zh", which shows that the setting and not
    // the characters made the choice above.
    EXPECT_THAT(TextLayout(table.text("playPoker"), {.font = "CJKFont"}).families(),
                ElementsAre("WenQuanYi Micro Hei"));
    Fonts::setLanguage("en");
}

TEST_P(LanguageTables, NameTheButtonThatABubbleAsksFor) {
    // The word joiner is an invisible character that forbids a line break. It is removed because
    // one inside a button's name would keep HasSubstr from finding it. The name is sought in
    // capitals, as in CALL for "Call".
    const std::regex wordJoiner("\u2060");
    for (const auto& [button, bubbles] : BUTTONS_ASKED_FOR)
        for (const auto& bubble : bubbles)
            EXPECT_THAT(std::regex_replace(_table.text("Txt_HelpChap" + bubble), wordJoiner, ""),
                        HasSubstr(toUpperCase(_table.text(button))));
}

TEST_P(LanguageTables, LeaveNoSentenceInEnglish) {
    const BaseLanguage english(Eng);
    // Three plain words, each followed by a space, make a sentence here. Shorter texts may agree
    // with English, since names and single terms often do.
    const std::regex sentence(R"(\w+ \w+ \w+ .*)");
    for (const TextKey& key : textKeys())
        if (GetParam() != Eng && key.use != TextUse::WiderGame && key.name != "FourofaKind" &&
            key.name != "ThreeofaKind" && std::regex_match(english.text(key.name), sentence)) {
            EXPECT_NE(_table.text(key.name), english.text(key.name));
        }
}

TEST_P(LanguageTables, KeepTheLengthsOfTheirLists) {
    const std::regex name("[^|]+");
    for (const auto& [key, count] : {std::pair{"femaleNames", 39}, {"maleNames", 47}, {"lastNames", 41}}) {
        EXPECT_THAT(matches(_table.text(key), name), testing::SizeIs(count)) << key;
        // Together with the count of names this rules out empty ones: 39 names need exactly 38
        // bars, while "A||B" has two names and two bars.
        EXPECT_EQ(std::ranges::count(_table.text(key), '|'), count - 1) << key;
    }
    for (const TextKey& key : textKeys()) {
        if (key.kind != TextKind::List)
            continue;
        const std::size_t length = LIST_LENGTHS.contains(key.name) ? LIST_LENGTHS.at(key.name) : 2;
        // std::get throws if the entry is no list, so an unset list fails here too.
        EXPECT_EQ(std::get<TextList>(*_table.find(key.name)).size(), length) << key.name;
    }
}

INSTANTIATE_TEST_SUITE_P(, LanguageTables, testing::ValuesIn(TABLES),
                         [](const auto& row) { return std::filesystem::path(fileOf(row.param)).stem().string(); });

TEST(TextCatalogue, DeclaresEachKeyOnceAndNoActionId) {
    const BaseLanguage empty("{}");
    // An empty table still gets an entry for each declared key. A key declared twice would share
    // one entry and make the sizes differ.
    EXPECT_EQ(empty.entries().size(), textKeys().size());
    EXPECT_EQ(std::ranges::count(textKeys(), TextUse::Game, &TextKey::use), 303);
    // With the tactics lesson's offer for a user who went all in.
    EXPECT_EQ(std::ranges::count(textKeys(), TextUse::WiderGame, &TextKey::use), 548);
    // These words are ids of actions, not text keys, so find() returns null instead of an unset
    // entry.
    for (const auto* action : {"check", "fold", "call", "allin", "raise", "bet", "winner", "smallBlind", "bigBlind"})
        EXPECT_EQ(empty.find(action), nullptr) << action;
}

TEST(TextCatalogue, ReadsAPartialTable) {
    const BaseLanguage table(
        R"({"Instructions": "Rules", "greetingRandom": ["Hi", "Howdy"], "localNotifFreeDiamondTitle": "Gratis"})");
    EXPECT_EQ(table.text("Instructions"), "Rules");
    // Keys are case-sensitive: "instructions" is a declared key of its own and stays unset here.
    EXPECT_EQ(*table.find("instructions"), TextEntry());
    // text() joins a list with commas and no spaces.
    EXPECT_EQ(table.text("greetingRandom"), "Hi,Howdy");
    EXPECT_EQ(table.text("localNotifFreeDiamondTitle"), "Gratis");
    // What text() gives for an unset key depends on the key: a ready text here, an empty string in
    // the next line.
    EXPECT_EQ(table.text("localNotifFreeDiamondActionLabel"), "Collect");
    EXPECT_EQ(table.text("rewardHeader_newAccount"), "");
}

TEST(TextCatalogue, RefusesUndeclaredKeysAndWrongKinds) {
    // The three cases are an undeclared key, a list where a text belongs and a text where a list
    // belongs.
    for (const auto* json : {R"({"okay": "OK"})", R"({"ok": ["OK"]})", R"({"greetingRandom": "Hi"})"})
        EXPECT_ANY_THROW(BaseLanguage{json}) << json;
}

} // namespace
} // namespace boxcar::test
