/*
 * Checks the AMF storage layer from both ends: exact bytes for known values, and what decoding
 * makes of odd, damaged or hostile-sized input. Small record types declare their members through
 * fields(), and the tests run them through amf::encode and amf::decode or build a Document by
 * hand. Two outcomes are kept apart throughout: amf::Error refuses the whole input, while
 * unfitFields names single parts that kept their default or were dropped. SAMPLE_TABLE, the stored
 * form of sampleTable(), is the common input for writing, reading, truncation and mutation, so a
 * change to the record types or their field order changes all of these.
 */
#include "base/AppScope.hpp"
#include "base/Random.hpp"
#include "platform/storage/AmfRecord.hpp"

#include <sstream>

namespace boxcar::test {
namespace {

using amf::Document;
using amf::Marker;
using amf::Node;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Words are bytes in hexadecimal, or 'texts' that stand for their letters.
Bytes bytes(const std::string& words) {
    // Words are split at white space, so a quoted text cannot hold a space. "0B 'Table'" gives six
    // bytes: 0x0B and the five letters without their quotes.
    Bytes result;
    std::istringstream stream(words);
    for (std::string word; stream >> word;) {
        if (word.front() == '\'')
            result.insert(result.end(), word.begin() + 1, word.end() - 1);
        else
            result.push_back(static_cast<std::uint8_t>(std::stoi(word, nullptr, 16)));
    }
    return result;
}

// Leaves a space after each copy, so the result can be joined to further words directly. A count
// of zero or less gives an empty string.
std::string repeated(const std::string& words, int count) {
    std::string result;
    for (; count > 0; --count)
        result += words + " ";
    return result;
}

enum class Felt { GREEN, RED };

// Texts stand in the order of the enumerators, because a value is stored as its text: RED, the
// second, goes out as "red". A stored text outside this list, such as "blue", does not fit.
constexpr auto enumTexts(Felt) {
    return std::to_array<std::string_view>({"green", "red"});
}

// The initial values matter to the tests: a seat whose stored id or name is absent or does not fit
// must still show 7 and "nobody".
struct Seat {
    static constexpr std::string_view ALIAS = "Seat";

    int id = 7;
    std::string name = "nobody";

    // One function template serves both directions, as the visitor decides whether the reference
    // it gets is written out or filled. The order of the calls is the order of the members in the
    // stored bytes.
    void fields(auto& field) {
        field("id", id);
        field("name", name);
    }
};

struct Table {
    static constexpr std::string_view ALIAS = "Table";

    std::vector<std::shared_ptr<Seat>> seats;
    std::vector<int> bets;
    std::vector<std::vector<double>> odds;
    std::map<int, bool> folded;
    std::map<int, std::string> moods;
    std::optional<Point> spot;
    Felt felt = Felt::GREEN;
    std::uint32_t mask = 0;
    std::array<int, 2> blinds{};

    void fields(auto& field) {
        field("seats", seats);
        // Written as a typed vector of integers, but a plain array is taken when reading too, item
        // by item.
        field("bets", bets);
        // With array() the member is written as a plain array instead of a typed vector.
        field.array("odds", odds);
        // An integer-keyed map becomes a dictionary here and keeps its keys as numbers.
        field("folded", folded);
        // With object() the map becomes an anonymous object whose keys are texts, so 4 is stored
        // as '4'. When reading, a key must be a number as a whole: '4x' does not fit. A dictionary
        // with numeric keys is accepted as well.
        field.object("moods", moods);
        field("spot", spot);
        field("felt", felt);
        field("mask", mask);
        field.array("blinds", blinds);
    }
};

/// Anonymous, and able to hold itself.
struct Tree {
    // Kids are held by value, so a node that is referenced twice is copied twice when read, and a
    // cycle could never be filled completely.
    std::vector<Tree> kids;

    void fields(auto& field) { field("kids", kids); }
};

// Chosen to bring out each kind of reference: ann appears twice as the same object, the second
// seat repeats the name and the type but is another object, and the mood "red" is the same text as
// the felt.
Table sampleTable() {
    const auto ann = std::make_shared<Seat>(Seat{1, "Ann"});
    return {.seats = {ann, std::make_shared<Seat>(Seat{2, "Ann"}), ann, nullptr},
            .bets = {-2},
            .odds = {{0.5}},
            .folded = {{3, true}},
            .moods = {{4, "red"}},
            .spot = Point{5, 6},
            .felt = Felt::RED,
            .mask = 0xFFFFFFFF,
            .blinds = {1, 2}};
}

// References count from 0 in order of first appearance and are stored shifted: string 13, "Ann",
// is 13 * 2 = 26, hence 1A, and string 15, "red", is 1E. Inserting or renaming a member upstream
// moves these numbers.
const Bytes SAMPLE_TABLE = bytes("0A 81 13 0B 'Table' 0B 'seats' 09 'bets' 09 'odds' 0D 'folded' 0B 'moods' 09 'spot' "
                                 "09 'felt' 09 'mask' 0D 'blinds' "
                                 "10 09 00 09 'Seat' "                           // a vector of four
                                 "0A 23 14 05 'id' 09 'name' 04 01 06 07 'Ann' " // string 10 names the type
                                 "0A 05 04 02 06 1A "                            // traits 1, string 13
                                 "0A 04 01 "                                     // object 2, null
                                 "0D 03 00 FF FF FF FE "
                                 "09 03 01 09 03 01 05 3F E0 00 00 00 00 00 00 "
                                 "11 03 00 04 03 03 "
                                 "0A 0B 01 03 '4' 06 07 'red' 01 "
                                 "0A 23 0B 'Point' 03 'x' 03 'y' 04 05 04 06 "
                                 "06 1E " // string 15
                                 "05 41 EF FF FF FF E0 00 00 "
                                 "09 05 01 04 01 04 02");

class AmfTest : public ::testing::Test {
protected:
    // The members exist before this body runs, so the aliases are registered within the test's own
    // _scope although it is declared further down.
    AmfTest() {
        for (const char* const alias : {"Seat", "Table", "Point"})
            amf::registerClassAlias(alias);
    }

    AppScope _scope;
};

// Each case is checked in both directions. The cases sit on the borders where the encoding grows
// by a byte, and where a whole number no longer fits the integer form: 268435455 is 2^28 - 1 and
// still an integer, one more becomes a double. Negative zero is also a double, since an integer
// would lose its sign. Text lengths count UTF-8 bytes: "né" has three, so its length byte is 2 * 3
// + 1 = 7.
TEST_F(AmfTest, PlainValuesHaveTheirStandardBytes) {
    const std::pair<amf::Value, const char*> cases[] = {
        {{}, "01"},
        {false, "02"},
        {true, "03"},
        {0.0, "04 00"},
        {127.0, "04 7F"},
        {128.0, "04 81 00"},
        {16383.0, "04 FF 7F"},
        {16384.0, "04 81 80 00"},
        {2097151.0, "04 FF FF 7F"},
        {2097152.0, "04 80 C0 80 00"},
        {268435455.0, "04 BF FF FF FF"},
        {-1.0, "04 FF FF FF FF"},
        {-268435456.0, "04 C0 80 80 00"},
        {268435456.0, "05 41 B0 00 00 00 00 00 00"},
        {-268435457.0, "05 C1 B0 00 00 01 00 00 00"},
        {-0.0, "05 80 00 00 00 00 00 00 00"},
        {std::string_view(""), "06 01"},
        {std::string_view("né"), "06 07 6E C3 A9"},
    };
    for (const auto& [value, words] : cases) {
        Document document;
        document.root = value;
        EXPECT_EQ(document.toBytes(), bytes(words)) << words;
        EXPECT_EQ(Document::parse(bytes(words)).root, value) << words;
    }
}

TEST_F(AmfTest, WritesARecordWithAllThreeKindsOfReference) {
    EXPECT_EQ(amf::encode(sampleTable()), SAMPLE_TABLE);
}

TEST_F(AmfTest, ReadsARecordAndKeepsWhatWasSharedShared) {
    const auto [table, unfitFields] = amf::decode<Table>(SAMPLE_TABLE);

    EXPECT_THAT(unfitFields, IsEmpty());
    ASSERT_EQ(table.seats.size(), 4u);
    // Compares the pointers, so two equal but separate seats would fail here.
    EXPECT_EQ(table.seats[0], table.seats[2]);
    EXPECT_EQ(table.seats[1]->name, "Ann");
    // Encoding again repeats the check for the whole record: a lost share would be written out in
    // full and not as a reference.
    EXPECT_EQ(amf::encode(table), SAMPLE_TABLE);
}

TEST_F(AmfTest, FillsFieldsByNameAndPassesOverWhatItDoesNotKnow) {
    // An open object of another writer: a date, bytes, XML and a keyed array stand around the one known field.
    const Bytes stored = bytes("0A 2B 09 'Seat' 03 'a' 09 'name' 08 01 00 00 00 00 00 00 00 00 06 05 'Bo' "
                               "03 'b' 0C 05 01 02 03 'c' 0B 09 '<x/>' 03 'd' 09 01 03 'e' 0C 04 01 01");
    const auto [seat, unfitFields] = amf::decode<Seat>(stored);

    EXPECT_EQ(seat.name, "Bo");
    // The stored object has no id, and a missing field is not reported as unfit.
    EXPECT_EQ(seat.id, 7);
    EXPECT_THAT(unfitFields, IsEmpty());
}

// Each case stores a Table with a single member that has the wrong kind, range or size. A
// bracketed index in the expected name is the position of the element, not its key: the mood
// stored under '4' is reported as moods[0].
TEST_F(AmfTest, AFieldThatDoesNotFitKeepsItsDefaultAndIsNamed) {
    const std::pair<std::string, const char*> cases[] = {
        {"mask", "04 FF FF FF FF"},                         // negative
        {"mask", "05 7F F8 00 00 00 00 00 00"},             // not a number
        {"mask", "05 41 F0 00 00 00 00 00 00"},             // one too large
        {"bets[0]", "09 03 01 05 3F E0 00 00 00 00 00 00"}, // a fraction
        {"bets", "06 03 '1'"},
        {"bets", "01"},
        {"felt", "06 09 'blue'"},
        {"spot", "0A 03 09 'Seat'"},
        {"blinds", "09 07 01 04 01 04 02 04 03"},
        {"moods[0]", "0A 0B 01 03 'x' 06 01 01"},
        {"moods[0]", "0A 0B 01 03 '4' 01 01"}, // a text is never null
        {"moods[0]", "0A 0B 01 05 '4x' 06 07 'red' 01"},
    };
    for (const auto& [field, value] : cases) {
        // Without a bracket, find gives npos and substr keeps the whole name.
        const std::string name = field.substr(0, field.find('['));
        Bytes stored = bytes("0A 13 0B 'Table' 00 '" + name + "' " + value);
        // Index 8 is the 00 left as a place for the name's length: two bytes of header, one length
        // byte and the five letters of Table come before it. "blinds" has six letters and gets 2 *
        // 6 + 1 = 13.
        stored[8] = static_cast<std::uint8_t>(2 * name.size() + 1);
        const auto [table, unfitFields] = amf::decode<Table>(stored);

        EXPECT_THAT(unfitFields, ElementsAre(field)) << value;
        // Encoding both records compares all fields at once with a fresh Table.
        EXPECT_EQ(amf::encode(table), amf::encode(Table())) << value;
    }

    // Only an object is a record, named or not.
    const auto [tree, unfitFields] = amf::decode<Tree>(bytes("0A 0B 01 09 'kids' 09 03 01 09 01 01 01"));
    // The only kid is an array and not an object, so it is named and left out.
    EXPECT_THAT(unfitFields, ElementsAre("kids[0]"));
    EXPECT_TRUE(tree.kids.empty());
}

TEST_F(AmfTest, AnElementThatDoesNotFitCostsOnlyItself) {
    // A text too long for a record is lost alone, wherever it lies.
    const std::string huge(1 << 20, 'x');
    Document document;
    // These references stay in use while further nodes are added, so the test relies on addNode
    // leaving earlier nodes where they are.
    Node& table = document.addNode(Marker::OBJECT);
    table.typeName = "Table";
    Node& seats = document.addNode(Marker::ARRAY);
    Node& bets = document.addNode(Marker::ARRAY);
    Node& blinds = document.addNode(Marker::ARRAY);
    Node& moods = document.addNode(Marker::DICTIONARY);
    table.members = {{"seats", &seats}, {"bets", &bets}, {"blinds", &blinds}, {"moods", &moods}};
    const auto seat = [&](amf::Value id, amf::Value name) {
        Node& node = document.addNode(Marker::OBJECT);
        node.typeName = "Seat";
        node.members = {{"id", id}, {"name", name}};
        return &node;
    };
    seats.items = {seat(1.0, document.addText("Ann")), seat(2.0, document.addText(huge)), seat(3.0, {})};
    // Items 1 and 3, a text and a fraction, do not fit an int.
    bets.items = {1.0, document.addText("2"), 3.0, 0.5, 4.0};
    blinds.items = {document.addText(huge), 2.0};
    // Keys and values alternate, so this is 3 to "red", 4 to 5.0 and 6 to "blue"; the middle pair
    // has a number where a text belongs.
    moods.items = {3.0, document.addText("red"), 4.0, 5.0, 6.0, document.addText("blue")};
    document.root = &table;

    const auto [read, unfitFields] = amf::decode<Table>(document.toBytes());
    // The names come in the order of Table::fields, moods before blinds, though the document lists
    // these two the other way round.
    EXPECT_THAT(unfitFields,
                ElementsAre("seats[1].name", "seats[2].name", "bets[1]", "bets[3]", "moods[1]", "blinds[0]"));
    ASSERT_EQ(read.seats.size(), 3u);
    EXPECT_EQ(read.seats[0]->name, "Ann");
    EXPECT_EQ(read.seats[1]->id, 2);
    // A seat with a bad name stays in the list; only the name falls back to its default.
    EXPECT_EQ(read.seats[1]->name, Seat().name);
    EXPECT_EQ(read.seats[2]->name, Seat().name);
    // A vector closes the gap left by a dropped item, whereas the fixed array below keeps the
    // place and shows the default 0.
    EXPECT_THAT(read.bets, ElementsAre(1, 3, 4));
    EXPECT_THAT(read.blinds, ElementsAre(0, 2));
    EXPECT_EQ(read.moods, (std::map<int, std::string>{{3, "red"}, {6, "blue"}}));
}

TEST_F(AmfTest, ATextIsKeptUpToWhatARecordMayHold) {
    // The seat and its two members count too.
    for (const std::size_t length : {amf::MAX_UNFOLDED_SIZE - 2, amf::MAX_UNFOLDED_SIZE - 1}) {
        Document document;
        Node& seat = document.addNode(Marker::OBJECT);
        seat.typeName = "Seat";
        seat.members = {{"id", 1.0}, {"name", document.addText(std::string(length, 'x'))}};
        document.root = &seat;
        const auto [read, unfitFields] = amf::decode<Seat>(document.toBytes());
        // Compares two truths: the text must survive at the shorter length and be lost at the
        // longer one. The id is kept in both cases.
        EXPECT_EQ(read.name.size() == length, length == amf::MAX_UNFOLDED_SIZE - 2) << length;
        EXPECT_EQ(read.id, 1);
    }
}

// A wrong type at the root throws, unlike a wrong type inside the record, which costs only its
// field.
TEST_F(AmfTest, ARecordIsReadOnlyUnderItsOwnRegisteredAlias) {
    EXPECT_THROW(amf::decode<Seat>(SAMPLE_TABLE), amf::Error);
    EXPECT_THROW(amf::decode<Seat>(bytes("01")), amf::Error);

    // Takes the registrations away. Seat is then written without a name, and even those bytes are
    // refused on reading, because the type has an alias that is no longer registered.
    AppScope::clear();
    const Bytes anonymous = bytes("0A 0B 01 05 'id' 04 01 09 'name' 06 01 01");
    EXPECT_EQ(amf::encode(Seat{1, ""}), anonymous);
    EXPECT_THROW(amf::decode<Seat>(anonymous), amf::Error);
}

// These fail in Document::parse, before any record type is involved. The claimed lengths far
// beyond the input and the deep nesting have to end in an amf::Error like the rest.
TEST_F(AmfTest, RefusesMalformedInput) {
    const std::string cases[] = {
        "",
        "12",    // no such marker
        "12 01", // nor with what would follow one
        "01 01", // two values
        "06 00", // references into empty tables
        "0A 00",
        "0A 01",
        "0A 07 03 'X'",   // a private encoding
        "06 FF FF FF FF", // lengths far beyond the input
        "09 FF FF FF FF 01",
        "0F FF FF FF FF 00",
        "11 FF FF FF FF 00",
        "0A FF FF FF F3 01",
        repeated("09 03 01", 100'000), // nested deep, and cut short
    };
    for (const std::string& words : cases)
        EXPECT_THROW(Document::parse(bytes(words)), amf::Error) << words.substr(0, 30);
}

TEST_F(AmfTest, AValueNestedDeeperThanARecordMayCostsOnlyItself) {
    // A tree of three kids, the second nested 100,000 deep: a list in a list, and so on.
    const Bytes stored =
        bytes("0A 13 01 09 'kids' 09 07 01 0A 01 09 01 01 " + repeated("09 03 01", 100'000) + "01 0A 01 09 01 01");
    const auto decoded = amf::decode<Tree>(stored);
    // The third kid lies behind the deep one, so the reader must step over all 100,000 lists and
    // go on at the right byte.
    EXPECT_EQ(decoded.record.kids.size(), 2U);
    ASSERT_EQ(decoded.unfitFields.size(), 1U);
    EXPECT_EQ(decoded.unfitFields.front(), "kids[1]");

    // Of the right type all the way down: the reader's bound leaves out the part that passes it.
    std::string deepTree = "0A 13 01 09 'kids' 09 03 01";
    // Adds 9,999 trees of one kid each below the root, and the last line closes the chain with a
    // tree that has none.
    for (int level = 1; level < 10'000; ++level)
        deepTree += " 0A 01 09 03 01";
    deepTree += " 0A 01 09 01 01";
    const auto deep = amf::decode<Tree>(bytes(deepTree));
    ASSERT_EQ(deep.unfitFields.size(), 1U);
    int depth = 0;
    for (const Tree* tree = &deep.record; !tree->kids.empty(); tree = &tree->kids.front())
        ++depth;
    // Only a range is asked for: a cut near MAX_DEPTH is wanted, not a certain number of trees.
    EXPECT_GT(depth, amf::MAX_DEPTH / 2);
    EXPECT_LT(depth, 2 * amf::MAX_DEPTH);
}

TEST_F(AmfTest, ReferencesCannotUnfoldWithoutEnd) {
    // Followed down to the bound, past which it is left out.
    const Bytes holdsItself = bytes("0A 13 01 09 'kids' 09 03 01 0A 00");
    EXPECT_EQ(amf::decode<Tree>(holdsItself).unfitFields.size(), 1U);

    // Each of 28 levels holds the next one twice.
    Document doubling;
    amf::Value kids;
    // Built from the innermost tree outwards. Each pair holds the same node twice, so the bytes
    // stay few, but as values the innermost tree would appear 2^27 times, over 134 million.
    // Decoding must give up with an error and not fill memory.
    for (int level = 0; level < 28; ++level) {
        amf::Node& tree = doubling.addNode(amf::Marker::OBJECT);
        tree.members = {{"kids", kids}};
        amf::Node& pair = doubling.addNode(amf::Marker::ARRAY);
        pair.items = {&tree, &tree};
        kids = &pair;
        doubling.root = &tree;
    }
    const Bytes stored = doubling.toBytes();
    EXPECT_THROW(amf::decode<Tree>(stored), amf::Error);
}

// Covers every proper prefix, the empty one included: none may pass as a shorter record.
TEST_F(AmfTest, RefusesEveryTruncation) {
    for (std::size_t length = 0; length < SAMPLE_TABLE.size(); ++length)
        EXPECT_THROW(amf::decode<Table>(std::span(SAMPLE_TABLE).first(length)), amf::Error) << length;
}

TEST_F(AmfTest, MutatedInputIsRefusedOrGivesARecordThatCanBeStoredAgain) {
    // A fixed seed makes every run try the same mutations, so a reported round can be repeated.
    SeededRandom random(1);
    int accepted = 0;
    for (int round = 0; round < 20'000; ++round) {
        Bytes mutated = SAMPLE_TABLE;
        for (int edits = 1 + random.below(3); edits > 0; --edits) {
            // Drawn anew for each edit, as an insertion has made the input longer. One round in
            // five inserts and shifts all that follows; the others overwrite in place.
            const auto place = mutated.begin() + random.below(static_cast<int>(mutated.size()));
            // Small bytes are markers and references, which lead furthest into the reader.
            const auto byte = static_cast<std::uint8_t>(random.below(round % 2 ? 20 : 256));
            if (round % 5 == 0)
                mutated.insert(place, byte);
            else
                *place = byte;
        }
        std::optional<Table> table;
        try {
            table = amf::decode<Table>(mutated).record;
        } catch (const amf::Error&) {
            continue;
        }
        ++accepted;
        // Whatever decoding let through must be storable and come back without a single unfit
        // field.
        ASSERT_THAT(amf::decode<Table>(amf::encode(*table)).unfitFields, IsEmpty()) << round;
    }
    // Guards against a reader that refuses nearly everything, with which the loop would prove
    // nothing.
    EXPECT_GT(accepted, 1000);
}

} // namespace
} // namespace boxcar::test
