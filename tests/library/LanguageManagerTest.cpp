/*
 * Checks how LanguageManager looks up texts, fills in their arguments and picks from lists, and
 * how its two text helpers replace. Most tests start from the small table of withTable, which has
 * an entry without a value, plain texts and a list.
 */
#include "lang/LanguageManager.hpp"

#include "base/Random.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

using testing::ElementsAre;

LanguageManager withTable() {
    LanguageManager texts;
    texts.setLangXML(std::make_shared<TextTable>(TextTable::Entries{
        {"unset", {}}, {"twice", "[a] and [a] []"}, {"only", "[a]"}, {"list", TextList{"hi [a]", "bye [a]"}}}));
    return texts;
}

// Arguments work one after another on the result so far, each on one occurrence. With a = "[b]"
// and then b = "late", "[a]" becomes "[b]" and then "late"; in the reverse order b finds nothing
// and "[b]" stays. An empty result is returned as a single space, while an undeclared key comes
// back unfilled.
TEST(LanguageManagerTest, TranslatesAndFillsTheFirstOccurrenceForEachArgumentInTurn) {
    const struct {
        const char* key;
        LangVars vars;
        const char* expected;
    } cases[] = {
        {"", {}, " "},
        {"undeclared [a]", {{"a", "1"}}, "undeclared [a]"},
        {"unset", {}, " "},
        {"list", {{"a", "1"}}, "hi 1,bye [a]"},
        {"twice", {{"", "0"}, {"a", "1"}}, "1 and [a] []"},
        {"twice", {{"a", "1"}, {"a", "2"}}, "1 and 2 []"},
        {"only", {{"a", "[b]"}, {"b", "late"}}, "late"},
        {"only", {{"b", "early"}, {"a", "[b]"}}, "[b]"},
        {"only", {{"a", ""}}, " "},
    };
    for (const auto& [key, vars, expected] : cases)
        EXPECT_EQ(withTable().translate(key, vars), expected) << key;
    // Without a table the key itself is returned.
    EXPECT_EQ(LanguageManager().translate("twice"), "twice");
}

TEST(LanguageManagerTest, ReadsListsWholeOrAtRandom) {
    const auto texts = withTable();
    EXPECT_THAT(texts.translateArray("list", {{"a", "Jo"}}), ElementsAre("hi Jo", "bye Jo"));
    EXPECT_THAT(texts.translateArray("undeclared"), ElementsAre());
    // Keys without an entry are skipped, and the entries come back unfilled.
    EXPECT_THAT(texts.translateKeys({"undeclared", "only"}), ElementsAre(TextEntry("[a]")));

    SeededRandom random(1);
    // A set sorts and drops repeats, so the check needs only that twenty draws with this seed hit
    // both texts.
    std::set<std::string> picks;
    for (int draw = 0; draw < 20; ++draw)
        picks.insert(texts.translateRandom(random, "list", {{"a", "Jo"}}));
    EXPECT_THAT(picks, ElementsAre("bye Jo", "hi Jo"));
    // An entry that is no list gives back its key, not its text "[a]".
    EXPECT_EQ(texts.translateRandom(random, "only"), "only");
}

TEST(LanguageManagerTest, ReplacesEveryOccurrenceOnce) {
    // Only spaces go; the tab stays.
    EXPECT_EQ(LanguageManager::removeSpaces(" El Paso\t"), "ElPaso\t");
    // Inserted text is not searched again, or replacing "a" by "aa" would never end.
    EXPECT_EQ(LanguageManager::findAndReplace("aba", "a", "aa"), "aabaa");
    EXPECT_EQ(LanguageManager::findAndReplace("aba"), "aba");
}

} // namespace
} // namespace boxcar::test
