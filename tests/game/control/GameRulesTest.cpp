/*
 * Checks the rules and tables behind the games: card numbers, buy-ins, prizes, the choice of
 * opponents, the relevant bet, the map and the weekly tournament. Most tests ask a proxy directly
 * and compare its answers at the edges of a range. Where a rule depends on a running game, a
 * lesson is created first and its data changed before the question is put.
 */
#include "ControlFixture.hpp"
#include "game/db/DBConnectorProxy.hpp"
#include "game/pokergame/CardProxy.hpp"
#include "game/texas/TexasProxy.hpp"
#include "game/tournament/RandomTournamentProxy.hpp"
#include "game/town/townlist/TownId.hpp"
#include "game/util/MainModel.hpp"
#include "support/Arrange.hpp"

#include <ctime>
#include <set>

namespace boxcar::test {
namespace {

using testing::ElementsAre;

using GameRulesTest = ControlFixture;

// The clock and the stored dates count in milliseconds.
constexpr double DAY_MS = 86'400'000;

TEST_F(GameRulesTest, AFixedDealGoesByValueAndSuit) {
    const auto& catalogue = proxy<CardProxy>();
    EXPECT_EQ(catalogue.getCardById(0), nullptr);
    EXPECT_EQ(catalogue.getCardById(53), nullptr);

    FixedRoundCardListDataVO fixed{{{cards("2c")[0], cards("Ac")[0]}}, cards("2d As")};
    // Both ids are set to a wrong 7 to show that the deal ignores them. The numbers follow from
    // suit and value, with 13 to a suit: 2c is 1, Ac is 13, 2d is 14 and As is 52.
    fixed.playerCards[0].firstCard.id = fixed.tableCards[1].id = 7;
    const auto deal = catalogue.createFixedCardSetForPokerModel(fixed);
    EXPECT_THAT(deal.seats, ElementsAre(ElementsAre(1, 13)));
    EXPECT_THAT(deal.table, ElementsAre(14, 52));
}

TEST_F(GameRulesTest, BuyInsFollowTheLevelAndTheDifficulty) {
    // Level 0 shares the entry of level 1, and outside the range up to 5 there is no entry at all.
    EXPECT_EQ(game().getGameSpec(0), game().getGameSpec(1));
    EXPECT_NE(game().getGameSpec(5), nullptr);
    EXPECT_EQ(game().getGameSpec(6), nullptr);
    EXPECT_EQ(game().getGameSpec(-1), nullptr);
    EXPECT_EQ(game().getWildCardGameSpec(99), nullptr);

    const auto& level = *game().getGameSpec(1);
    EXPECT_EQ(game().getTournamentBuyIn(level.tournament), 230);
    EXPECT_EQ(game().getCashBuyIn(level.cashGame), 270);
    // The true passed here raises both buy-ins by 30.
    game().setSaveDataForLoad(nullptr, true);
    EXPECT_EQ(game().getTournamentBuyIn(level.tournament), 260);
    EXPECT_EQ(game().getCashBuyIn(level.cashGame), 300);
}

TEST(PrizeTest, PrizesAreCutToWholeChipsAndNothingOutsideTheTable) {
    // Each row holds place, buy-in, players and prize. Eight buy-ins of 200 make 1600, of which
    // the first three places get 560, 400 and 320, or 35, 25 and 20 percent. For 24 players at
    // 720, 17 percent of 17280 is 2937.6, and the fraction is dropped.
    constexpr std::array<int, 4> CASES[] = {{1, 200, 8, 560},   {2, 200, 8, 400}, {3, 200, 8, 320}, {4, 200, 8, 0},
                                            {1, 720, 24, 2937}, {0, 200, 8, 0},   {1, 200, 6, 0},   {1, 0, 0, 0}};
    for (const auto [place, buyIn, players, prize] : CASES)
        EXPECT_EQ(PokerGameProxy::getTournamentPriceAmount(place, buyIn, players), prize) << place << " of " << players;

    EXPECT_EQ(PokerGameProxy::getRandomTournamentPriceAmount(1), WildCardPriceDataVO{.wildCardAmount = 1});
    EXPECT_EQ(PokerGameProxy::getRandomTournamentPriceAmount(3), WildCardPriceDataVO{.chipAmount = 1000});
    EXPECT_EQ(PokerGameProxy::getRandomTournamentPriceAmount(4), WildCardPriceDataVO());
}

TEST(ParticipantsTest, PlayersComeFromAWindowOfTownsThatWidensWithTheField) {
    const auto towns = PokerGameProxy::getPossibleParticipatingCityIds;
    // The arguments are the town, the number of players and how often the town itself is listed,
    // though it appears once even for 0. Up to 50 players the window spans four towns and shifts
    // at the ends of the map, so town 1 gives 0 to 3 and town 17 gives 14 to 17. With 51 players
    // it spans six towns and with 121 twelve.
    EXPECT_THAT(towns(1, 5, 3), ElementsAre(0, 1, 1, 1, 2, 3));
    EXPECT_THAT(towns(10, 50, 0), ElementsAre(8, 9, 10, 11));
    EXPECT_THAT(towns(10, 51, 2), ElementsAre(7, 8, 9, 10, 10, 11, 12));
    EXPECT_THAT(towns(17, 5, 2), ElementsAre(14, 15, 16, 17, 17));
    EXPECT_THAT(towns(TownId::OIL_FIELD, 121, 2), ElementsAre(6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17));
}

TEST_F(GameRulesTest, CardBacksAreDrawnFromNineUnlessTheTownHasItsOwn) {
    std::set<int> drawn, sanAntonio;
    // With 200 even draws the chance that one of nine backs never turns up is below one in a
    // billion.
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(game().getCardDeckIdByTownId(100));
        sanAntonio.insert(game().getCardDeckIdByTownId(TownId::SAN_ANTONIO));
    }
    EXPECT_THAT(drawn, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(sanAntonio, ElementsAre(4));
}

TEST_F(GameRulesTest, APeekCountsOnceACardIsOpen) {
    EXPECT_FALSE(game().areSeatCardsOpen(1));
    sendNotification(CREATE_TUTORIAL_GAME, ACES);
    // Each pair is a seat and its number of opened cards. Seat 0 is listed with none and seat 4 is
    // not listed, so neither counts as open, although the lesson itself plays with open cards.
    arrange(game().getPokerGameData())->cheatUsedPlayerDatas = {{0, 0}, {1, 2}, {3, 1}};
    EXPECT_FALSE(game().areSeatCardsOpen(0));
    EXPECT_TRUE(game().areSeatCardsOpen(3));
    EXPECT_FALSE(game().areSeatCardsOpen(4));
    EXPECT_EQ(game().getOpenedCardCountWithCheat(), 3);
}

TEST_F(GameRulesTest, TheRelevantBetIsNeverBelowTheBigBlind) {
    EXPECT_EQ(game().getCurrentGameRelevantBet(), 0);
    // Half of the big blind and a tenth of the average stack, with the big blind for its floor.
    const std::pair<Chips, Chips> stackAndBet[] = {{200, 14}, {120, 10}, {90, 8}, {80, 8}, {40, 8}, {10, 8}};
    // A stack of 200 gives (8 + 20) / 2 = 14 and one of 120 gives 10, while 40 would give 6 and is
    // lifted to 8.
    for (const auto& [stack, relevantBet] : stackAndBet) {
        sendNotification(CREATE_TUTORIAL_GAME, SHUFFLED);
        auto table = MainModel::throwObj(*game().getPokerGameData());
        for (auto& player : table.participatingPeople)
            player->chipAmount = stack;
        sendNotification(CREATE_POKER_GAME, table);
        sendNotification(START_POKER_GAME);
        EXPECT_EQ(game().getCurrentGameRelevantBet(), relevantBet) << stack;
        // Answers still queued for this table must not reach the next one.
        room->answers.clear();
    }
}

TEST_F(GameRulesTest, TheMapKnowsItsTownsAndTheDaysBetweenThem) {
    using namespace TownId;
    const auto& texas = proxy<TexasProxy>();
    EXPECT_EQ(texas.getAllCityDefinitionsExceptBigAssets().size() + texas.getAllBigAssetDefinitions().size(),
              texas.getAllCityIds(0).size());
    EXPECT_FALSE(texas.isBigAsset(EL_PASO));
    EXPECT_EQ(texas.getCityDefinition(99), nullptr);
    // Unlike the lookup above, which gives null for an unknown town, this question throws.
    EXPECT_ANY_THROW(texas.isBigAsset(99));
    EXPECT_EQ(texas.getCityNameTranslationByCityId(EL_PASO), "El Paso");

    // The towns of a level include those of the levels below, so the difference is what level 2
    // adds.
    const auto reachable = texas.getAvailableCityIds(2).size() - texas.getAvailableCityIds(1).size();
    EXPECT_GT(reachable, 0u);
    EXPECT_EQ(texas.getCityDefinitionsByLevel(2).size(), reachable);
    EXPECT_EQ(texas.getLevelColor(5), CityColor::BLUE);
    EXPECT_EQ(texas.getLevelColor(6), "");

    EXPECT_EQ(texas.getTravelTime(EL_PASO, AMARILLO), 6);
    EXPECT_EQ(texas.getTravelTime(ARLINGTON, DALLAS), 1);
    // Even a trip within one town takes a day.
    EXPECT_EQ(texas.getTravelTime(WACO, WACO), 1);
}

TEST_F(GameRulesTest, TheWeeklyTournamentRunsForOneDay) {
    auto& weekly = proxy<RandomTournamentProxy>();
    auto& record = *arrange(weekly.proxyData());
    EXPECT_FALSE(weekly.checkRandomTournamentIsReady());

    // At 0.0 the start time is the present moment and the tournament does not run yet; at 1.1 its
    // day is over, and the reminder flag is dropped as well.
    for (const auto& [daysAgo, isRunning, keepsReminder] :
         {std::tuple{-0.5, false, true}, {0.0, false, true}, {0.9, true, true}, {1.1, false, false}}) {
        record.nextTournamentTime = runtime().now() - daysAgo * DAY_MS;
        // Set again in each pass, because the check may have cleared it.
        record.localNotificationSet = true;
        EXPECT_EQ(weekly.checkRandomTournamentIsReady(), isRunning) << daysAgo;
        EXPECT_EQ(record.localNotificationSet, keepsReminder) << daysAgo;
    }
}

TEST_F(GameRulesTest, TheReminderIsDueAtOneOnTheNextTournamentDay) {
    const auto localDate = [](double time) {
        const auto seconds = static_cast<std::time_t>(time / 1000);
        // Returned by value, since the next call of localtime may overwrite its buffer.
        return *std::localtime(&seconds);
    };
    // Counted from the first opening as day 0, tournaments fall on days 6, 13 and so on. Day 10
    // has 3 days to go, and day 6 itself waits 7 for the next one. A first opening 3.5 days ahead
    // counts as day -3, which leaves 9.
    for (const auto& [daysSinceFirstOpen, daysToGo] : {std::pair{0.5, 6}, {10.5, 3}, {6.5, 7}, {-3.5, 9}}) {
        proxy<DBConnectorProxy>().updateApplicationFirstOpenDate(runtime().now() - daysSinceFirstOpen * DAY_MS);
        const auto due = localDate(proxy<RandomTournamentProxy>().generateLocalNotificationFireDate());
        auto expected = localDate(runtime().now());
        expected.tm_mday += daysToGo;
        // Noon keeps the date the same if the clocks change in between, and mktime carries a day
        // past the end of the month into the next one.
        expected.tm_hour = 12;
        std::mktime(&expected);
        EXPECT_EQ(std::tie(due.tm_yday, due.tm_hour, due.tm_min), std::tuple(expected.tm_yday, 13, 0)) << daysToGo;
    }
}

} // namespace
} // namespace boxcar::test
