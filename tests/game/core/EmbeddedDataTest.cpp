/*
 * Reads the JSON data built into the game through AssetProxy, runs it through the parsers and
 * checks the result. Some checks cover whole lists, such as their sizes and the names they refer
 * to; others pin single values, so a change to the data has to be made here as well. No state
 * passes from one test to the next, as the fixture is made anew for each.
 */
#include "base/AppScope.hpp"
#include "game/asset/AssetProxy.hpp"
#include "game/asset/AssetURLList.hpp"
#include "game/util/objectparser/CityDefinitionParserUtil.hpp"
#include "game/util/objectparser/GameSpecParserUtil.hpp"
#include "game/util/objectparser/HatDataParserUtil.hpp"
#include "game/util/objectparser/PokerTableParserUtil.hpp"
#include "game/util/objectparser/WildCardGameSpecParserUtil.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

using testing::FieldsAre;
using testing::SizeIs;

class EmbeddedDataTest : public testing::Test {
protected:
    // Members are made in this order and destroyed in reverse, so the scope is there for as long
    // as the assets are.
    AppScope scope;
    AssetProxy assets;
};

TEST_F(EmbeddedDataTest, EveryTableHasAPlaceForEachSeatAndTheDealer) {
    // The capacity counts the dealer. Table6 has six places for players and cards but five for
    // chips and blinds, and each blind place is a pair.
    for (const int capacity : {3, 6, 9}) {
        const auto table = PokerTableParserUtil::parseTableDataVO(assets.getJson("Table" + std::to_string(capacity)));
        EXPECT_EQ(table.capacity, capacity);
        EXPECT_THAT(table.playerPositionList, SizeIs(capacity));
        EXPECT_THAT(table.cardPositionList, SizeIs(capacity));
        EXPECT_THAT(table.chipPositionList, SizeIs(capacity - 1));
        EXPECT_THAT(table.blindPositionList, testing::AllOf(SizeIs(capacity - 1), testing::Each(SizeIs(2))));
    }
    const auto table = PokerTableParserUtil::parseTableDataVO(assets.getJson("Table6"));
    // FieldsAre compares the fields by position and needs their exact number, so adding or
    // reordering a field of the struct breaks such lines.
    EXPECT_THAT(table.cardPositionList[0].cardSecond, FieldsAre(220, 320, -110));
    EXPECT_THAT(table.blindPositionList[4][1], FieldsAre(481, 349, 0));
    EXPECT_THAT(table.flopAreaPosition, FieldsAre(320, 260, 0));

    // Compares addresses: a second request gives the same object, not a new parse of it.
    EXPECT_EQ(&assets.getJson("Table6"), &assets.getJson("Table6"));
    // An unknown name throws and does not give an empty table.
    EXPECT_THROW(assets.getJson("Table7"), std::invalid_argument);
}

TEST_F(EmbeddedDataTest, GamesHaveTheirStakesTablesAndPrizes) {
    const auto levels = GameSpecParserUtil::parseGameSpecs(assets.getJson("PokerGameSpecs"));
    // An assertion, because the lines below index up to levels[4].
    ASSERT_THAT(levels, SizeIs(5));
    EXPECT_EQ(levels[3].mayorGame->buy, 20000);
    EXPECT_EQ(levels[3].mayorGame->play, 7500);
    EXPECT_EQ(levels[3].mayorGame->tableType, TableTypes::TABLE_3);
    EXPECT_EQ(levels[4].tournament.starTables, 15);
    EXPECT_EQ(levels[4].tournament.tableType, TableTypes::TABLE_9);

    const auto wildCards = WildCardGameSpecParserUtil::parseWildCardSpecs(assets.getJson("WildCardGameSpecs"));
    EXPECT_THAT(wildCards.at(0).place2Price, FieldsAre(0, 20000, 0));
    EXPECT_THAT(wildCards.at(1).place1Price, FieldsAre(3, 0, 6));
}

TEST_F(EmbeddedDataTest, EachTownIsDefinedOnceAndNamesRoomsThatHaveAPath) {
    const auto towns = CityDefinitionParserUtil::parseCityDefinitions(assets.getJson("CityDefinitionListJSON"));
    std::set<int> ids;
    for (const auto& town : towns) {
        ids.insert(town.id);
        const GameDataVO& games = town.cityGamesData;
        // The flag has to agree with the id: 18 is still without it, 19 has it.
        EXPECT_EQ(games.isBigAsset, town.id >= 19);
        // A town may leave a room name empty, but a name that is given must have a path.
        for (const auto& room :
             {games.cashGameImageName, games.specialTournamentImageName, games.tournamentSaloonImageName})
            EXPECT_TRUE(room.empty() || AssetURLList::find(room)) << room;
    }
    // The set holds distinct ids, so an id used twice in a list of 24 would leave 23.
    EXPECT_THAT(ids, SizeIs(24));
    EXPECT_EQ(towns[0].gameSpec.transport.buy, 150);
    EXPECT_EQ(towns[0].mapPoint, (Point{204, 353}));
    // Shows that find() does fail for an unknown name, on which the room check above depends.
    EXPECT_FALSE(AssetURLList::find("SaloonNowhere"));
}

TEST_F(EmbeddedDataTest, HatsAreListedByGender) {
    // Both lists come from the same JSON, and the gender picks the entries.
    const auto his = HatDataParserUtil::parseHats(assets.getJson("HatListJSON"), PlayerGenderType::MALE);
    const auto hers = HatDataParserUtil::parseHats(assets.getJson("HatListJSON"), PlayerGenderType::FEMALE);
    ASSERT_THAT(his, SizeIs(18));
    ASSERT_THAT(hers, SizeIs(20));
    EXPECT_EQ(his[0].id, 33);
    EXPECT_THAT(hers[2], FieldsAre(81, testing::ElementsAre(1, 4, 12), 1, false, 390, false));
}

} // namespace
} // namespace boxcar::test
