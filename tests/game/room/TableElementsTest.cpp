/*
 * Checks the single pieces of the poker table, such as figures, info boxes, cards, hat effects and
 * peek eyes, inside a running game. The fixture creates a game with known cards and enters the
 * room but does not start the hand, so a test that needs dealt cards sends START_POKER_GAME and
 * waits for the deal. Tests act through notifications, taps or direct calls on the scene, let time
 * pass with the waiting helpers, and then look up what is on the stage. Where the room has to be
 * built from changed game data, the data is arranged first and the room is entered again.
 */
#include "base/Numbers.hpp"
#include "game/currency/CurrencyProxy.hpp"
#include "game/pokergame/ai/PokerRoundCompleteDataVO.hpp"
#include "game/room/TableFixture.hpp"
#include "game/view/med/ControlledTriggerList.hpp"
#include "game/view/med/screen/pokergamescreen/PokerPlayerMed.hpp"
#include "game/view/ui/screen/roompoker/element/CashString.hpp"
#include "game/view/ui/screen/roompoker/element/DiamondBox.hpp"
#include "game/view/ui/screen/roompoker/element/HatEffects.hpp"
#include "game/view/ui/screen/roompoker/element/HouseKeyStack.hpp"
#include "game/view/ui/screen/roompoker/element/PlayerMoodText.hpp"
#include "game/view/ui/screen/roompoker/element/PokerCard.hpp"
#include "game/view/ui/screen/roompoker/element/PokerGameBetField.hpp"
#include "game/view/ui/screen/roompoker/element/PokerPlayer.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/display/MovieClip.hpp"
#include "support/Arrange.hpp"

#include <set>

namespace boxcar::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class TableElementsTest : public TableFixture {
protected:
    TableElementsTest() {
        // The pairs go to seats 0 to 4 in the order of the string, so the user in seat 2 holds the
        // aces, seat 3 the kings and seat 4 the queens.
        createGame({"8c 3s Jc 6d As Ah Ks Kh Qd Qc", "Td 7c 2d 9s 4h"});
        enterRoom();
    }

    static TableSeats& seats() { return scene().seats(); }

    /// The picture that the figure's right sleeve shows.
    std::string rightSleeve(const PokerPlayer& figure) const {
        // Collects the clips of the whole stage, drops those outside the figure and reads the last
        // one left. The figure must hold at least one clip, since back() has no meaning on an
        // empty list.
        auto clips = findAll<MovieClip>();
        std::erase_if(clips, [&](const auto& clip) { return !figure.contains(clip.get()); });
        return clips.back()->texture()->name();
    }
};

// The dots stop at the millions: 1234567890 becomes 1234.567.890, with the billions left joined to
// the millions.
TEST(CashStringTest, MarksThousandsAndMillions) {
    for (const auto& [amount, text] : std::map<Chips, std::string>{
             {999, "999"}, {2500, "2.500"}, {123456, "123.456"}, {1234567, "1.234.567"}, {1234567890, "1234.567.890"}})
        EXPECT_EQ(cashString(amount), text);
}

// The listener asks for the fold while the end of the call is still being reported. That request
// has to survive whatever the figure does to finish the call.
TEST_F(TableElementsTest, AMoveAskedForAtTheEndOfAnotherIsPlayed) {
    PokerPlayer& figure = *seats().figure(USER);
    int ends = 0;
    figure.addEventListener(PokerPlayer::ANIMATION_COMPLETE, Owner::none(), [&] {
        if (++ends == 1)
            figure.animatePlayer(PlayerAnimationTypes::FOLD);
    });
    // The call cuts the raise off after 0.2 seconds and the raise reports no end of its own, so
    // the two ends counted are those of the call and of the fold.
    figure.animatePlayer(PlayerAnimationTypes::RAISE);
    wait(0.2);
    figure.animatePlayer(PlayerAnimationTypes::CALL);
    waitUntil([&] { return ends == 1; });
    EXPECT_THAT(rightSleeve(figure), StartsWith("boy_cloth_right_fold"));
    wait(3);
    EXPECT_EQ(ends, 2) << "the raise was replaced";
    EXPECT_THAT(rightSleeve(figure), StartsWith("boy_cloth_left_initstate"));

    // A tap goes on by itself: after five seconds it has reported no end, and the sleeve still
    // shows one of the pictures 04 to 07 instead of the resting one.
    figure.animatePlayer(PlayerAnimationTypes::TAP);
    wait(5);
    EXPECT_EQ(ends, 2);
    EXPECT_THAT(rightSleeve(figure), testing::MatchesRegex("boy_cloth_left_tap_0[4-7]"));
}

TEST_F(TableElementsTest, ASwayingFigureOnlyEverLiesWholePixelsFromWhereItStood) {
    // Its pictures are kept where they were drawn, so that each place it comes back to is copied, not drawn anew.
    screenshot();
    // The home is the x at which the figure stood at the start, in its parent's units, and the
    // places are the distinct x values seen since then.
    struct Seat {
        Ptr<PokerPlayer> figure;
        double home;
        std::set<double> places;
    };
    std::vector<Seat> swaying;
    for (const int seat : seats().usedSeats())
        if (const auto figure = seats().figure(seat))
            swaying.push_back({figure, figure->x(), {}});
    // With no figure at all the loops below would check nothing and the test would pass.
    ASSERT_FALSE(swaying.empty());
    for (int step = 0; step < 300; ++step) {
        wait(Runtime::REST_STEP);
        for (auto& [figure, home, places] : swaying) {
            // Device pixels for one unit of the parent. With 2 pixels to the unit, a move of 0.5
            // is one pixel and passes, while a move of 0.25 is half a pixel and fails.
            const double pixels = figure->parent()->stageTransform().a * figure->stage()->pixelsPerUnit().x;
            ASSERT_GT(pixels, 0);
            // Under a turned parent, the scale in a would not be the whole story of a horizontal
            // move, and the product above would be wrong.
            ASSERT_EQ(figure->parent()->stageTransform().b, 0);
            const double moved = (figure->x() - home) * pixels;
            ASSERT_NEAR(moved, std::round(moved), 1e-6) << "step " << step;
            places.insert(figure->x());
        }
    }
    // A figure that stands still also lies whole pixels from its home, so the test asks for more
    // than two places as proof of movement.
    for (const auto& seat : swaying)
        EXPECT_GT(seat.places.size(), 2U) << "it sways";
}

// The steps run on one figure without a reset, so the expected counts depend on the order of the
// rows. Tilt leaves a burning hat burning, steam takes the place of the fire, and an empty mood
// clears both.
TEST_F(TableElementsTest, HatEffectsFollowTheMoods) {
    using enum PokerPlayerStates;
    // The counts are the effects found on the whole stage once the seconds of the step have
    // passed.
    struct Step {
        std::optional<PokerPlayerStates> mood;
        double seconds;
        std::size_t fires, steams;
    };
    // The last rows pin down a delay. After the hat is cleared, growing irritation shows no steam
    // at 1.3 seconds, but does at 1.3 + 0.9 = 2.2 seconds, although the mood was asked for again
    // in between. Asking again must therefore not start the wait anew.
    const Step STEPS[] = {
        {ON_FIRE, 2, 1, 0},
        {ON_FIRE, 2, 1, 0},
        {TILT, 2, 1, 0},
        {STEAMY, 2, 0, 1},
        {DID_BIG_IRRITATION_INCREASE, 2, 0, 1},
        {std::nullopt, 0.5, 0, 0},
        {DID_BIG_IRRITATION_INCREASE, 1.3, 0, 0},
        {DID_BIG_IRRITATION_INCREASE, 0.9, 0, 1},
        {STEAMY, 2, 0, 1},
    };
    for (int index = 0; const auto& step : STEPS) {
        SCOPED_TRACE(index++);
        seats().figure(0)->animatePlayerMood(step.mood);
        wait(step.seconds);
        EXPECT_EQ(findAll<OnFireEffect>().size(), step.fires);
        EXPECT_EQ(findAll<SteamyEffect>().size(), step.steams);
    }
}

TEST_F(TableElementsTest, ASeatHasOneMoodCaptionWhichGoesByItself) {
    using enum PokerPlayerStates;
    // Seat 0 gets a caption that the loop replaces at once. If the old one stayed, six captions
    // would be found below and not five.
    seats().animatePlayerMood(TILT, 0);
    for (int seat = 0; const auto mood : {BIG_STACK_BULLY, ON_FIRE, NEED_CHIPS, STEAMY, LUCKY}) {
        seats().figure(seat)->animatePlayerMood(mood);
        // The seat number moves on here, after the figure and the caption of the same seat have
        // both been given the mood.
        seats().animatePlayerMood(mood, seat++);
    }
    wait(1.4);
    saveScreenshot("moods");
    const auto captions = findAll<PlayerMoodText>();
    ASSERT_EQ(captions.size(), 5u);
    // A caption stands for nearly two seconds: over a box, it would hide the name and the stack all that time.
    for (const auto& caption : captions)
        for (const auto& box : findAll<PokerPlayerState>())
            EXPECT_TRUE(caption->stageBounds().intersected(box->stageBounds()).isEmpty()) << textsIn(*caption)[0];
    // The line break in the translated text has to split the caption into two texts and must not
    // appear as markup.
    EXPECT_EQ(textsIn(*captions.front()).size(), 2u);
    EXPECT_FALSE(shows("<br"));
    // This makes 1.8 seconds since the captions were asked for, by which time they have to be gone
    // without any further call.
    wait(0.4);
    EXPECT_THAT(findAll<PlayerMoodText>(), IsEmpty());
    saveScreenshot("effects");
}

// A fold locks the box: neither a new state nor a call without arguments changes its caption. Only
// the forced update gets through here, and the reset brings the player's name back.
TEST_F(TableElementsTest, AnInfoBoxKeepsALockedCaptionUnlessForced) {
    using enum PokerPlayerState::StateColor;
    PokerPlayerState& box = *seats().infoBox(USER);
    box.updateStateAndColor(GRAY, "fold");
    const std::string folded = player.caption(USER);
    box.updateStateAndColor(GREEN, "call");
    box.updateStateAndColor();
    EXPECT_EQ(player.caption(USER), folded);
    EXPECT_EQ(box.alpha(), 0.8);

    box.updateStateAndColor(ORANGE, "shrug", true);
    box.updateStateAndColor();
    box.updateRank(3);
    // A negative amount is shown as 0, whereas NO_CHIPS further down removes the line with the
    // amount altogether.
    box.updateChips(-5);
    EXPECT_THAT(textsIn(box), ElementsAre("SHRUG", "3", "$ 0"));
    box.resetStateAndColor();
    box.updateChips(PokerPlayerState::NO_CHIPS);
    EXPECT_THAT(textsIn(box), ElementsAre("SAM", "3"));
    EXPECT_EQ(box.alpha(), 1);

    // The game seats players at 0 to 4, so this box belongs to nobody. Each update has to cope
    // with the absent player and leave the box without text.
    const auto nobodys = create<PokerPlayerState>(5);
    nobodys->updateChips(10);
    nobodys->updateRank(1);
    nobodys->updateStateAndColor(RED, "allin");
    nobodys->showPlayerTurn();
    EXPECT_THAT(textsIn(*nobodys), IsEmpty());
}

TEST_F(TableElementsTest, TheUsersBoxStartsHiddenInALessonAndTapsToggleIt) {
    // The constructor has already entered the room without this flag. Entering again builds the
    // table as a lesson sees it, and the boxes have to be fetched after that.
    StatusInfo::instance().POKER_TUTORIAL_IS_ACTIVE = true;
    enterRoom();
    const auto box = seats().infoBox(USER);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(seats().infoBox(0)->isVisible());
    // With the box hidden there is nothing of it to tap, so the figure brings it back.
    tapAt(seats().figure(USER)->localToGlobal({75, 60}));
    EXPECT_TRUE(box->isVisible());
    tap(*box);
    EXPECT_FALSE(box->isVisible());
}

// The card object is drawn again and again, and the child counts show whether an earlier drawing
// or highlight was left behind.
TEST_F(TableElementsTest, ACardKeepsItsSizeAndEachDrawingClearsItsHighlights) {
    const auto card = create<PokerCard>();
    card->setCardDeck(1);
    card->setFontSize(14);
    card->showCardFace(10, CardType::HEARTS, PokerCard::CLOSED_SCALE, PokerCard::OPEN_SCALE);
    card->highlight();
    card->highlight();
    // Highlighting twice must not stack, because one removal has to take the highlight away
    // completely.
    card->removeHighLight();
    EXPECT_EQ(card->numChildren(), 2);

    card->showCardBack();
    // The 0.35 given here does not show in the width, which stays at 91 * 0.43 = 39.13.
    card->showCardBack(0.35);
    EXPECT_EQ(card->numChildren(), 1);
    EXPECT_DOUBLE_EQ(card->width(), 91 * 0.43);

    card->showCardFace(CardDataVO::ACE, CardType::CLUBS);
    EXPECT_THAT(textsIn(*card), ElementsAre("A"));
    EXPECT_EQ(card->cardScale(), PokerCard::OPEN_SCALE);
    card->showCardFace(CardDataVO::JACK, CardType::CLUBS, 0.35);
    EXPECT_EQ(card->cardScale(), 1);
    EXPECT_EQ(card->cardWidth(), 35);
}

// Engine and table disagree for a while: the engine already has the newcomer in seat 4 while the
// table still shows the leaver. Clearing the seat by its number alone would throw out the wrong
// player.
TEST_F(TableElementsTest, ANewcomerKeepsTheSeatOfAPlayerWhoIsRemovedLater) {
    sendNotification(START_POKER_GAME);
    wait(3);
    const auto leaver = game().getPlayerFromSeat(4);
    const auto newcomer = std::make_shared<PlayerDataVO>(PlayerDataVO{.id = 999, .name = "Ida", .hatId = 7, .seat = 4});
    arrangeSeats(engine())[4]->playerData = newcomer;

    // In a skipped hand the table is clean before the busted have gone.
    sendNotification(FOLD_AND_SKIP);
    game().letLessonDecide(false);
    sendNotification(ROUND_COMPLETED, PokerRoundCompleteDataVO{
                                          .leaverList = {4}, .newbeeList = {newcomer}, .leaverIdList = {leaver->id}});
    EXPECT_NEAR(waitFor(REPORT_VIEW_FINISH), 1.5, FRAME);
    EXPECT_TRUE(hasLogged("busted players not removed"));
    EXPECT_EQ(seats().figure(4)->getPlayerData(), newcomer);
    EXPECT_EQ(player.caption(4), "IDA");
    EXPECT_EQ(findAll<PokerPlayer>().size(), 6u);
    // The mediator's name is made from the player's id, not from the seat, so the leaver's can be
    // gone while the newcomer sits in the same place.
    EXPECT_FALSE(Facade::instance().hasMediator(PokerPlayerMed::nameOf(leaver->id)));
}

TEST_F(TableElementsTest, ATournamentStartsByItselfAndFillsAnEmptySeatBetweenHands) {
    auto& setup = *arrange(game().getPokerGameData());
    setup.type = PokerGameTypes::TOURNAMENT;
    setup.newPlayersWarningMessage = "Fresh blood";
    // Held before the seat is emptied, because the same player is sent back in as the next
    // opponent.
    const auto latecomer = arrange(game().getPlayerFromSeat(4));
    arrangeSave(engine()).removePlayerAtSeat(4);
    arrangeSave(engine()).startPlayerAmount = 20;
    game().letLessonDecide(false);
    enterRoom();
    // The test has sent no START_POKER_GAME; the round data exists because the tournament began on
    // entering the room.
    EXPECT_NE(game().getRoundData(), nullptr);
    EXPECT_TRUE(shows(translate("playersAmountTournament", {{"playerAmount", "20"}})));
    // Five players less the one removed leaves 4, while the 20 above is the number the tournament
    // started with.
    EXPECT_TRUE(shows(translate("playersLeft", {{"playerAmount", "4"}})));
    EXPECT_NE(find("saloonLogo_0"), nullptr);
    EXPECT_EQ(seats().figure(4), nullptr);

    // The notification carries nothing but the player, so the seat to fill has to stand in the
    // player's data.
    latecomer->seat = 4;
    sendNotification(ADD_NEXT_OPPONENT, latecomer);
    EXPECT_TRUE(shows("Fresh blood"));
    EXPECT_NE(seats().figure(4), nullptr);
    EXPECT_EQ(countOf(REPORT_VIEW_FINISH), 1);
}

TEST_F(TableElementsTest, AHouseCountsInTheBetButNotInThePot) {
    const auto house = std::make_shared<PokerPlayerHouseDataVO>(PokerPlayerHouseDataVO{.value = 150});
    arrange(game().getPokerGameData())->type = PokerGameTypes::CASH_GAME;
    // The second house is a copy with the same value but its own object, so the bet below can name
    // one house and leave the other with its owner.
    arrange(game().getPlayerFromSeat(3))->house = {house, std::make_shared<PokerPlayerHouseDataVO>(*house)};
    enterRoom();
    sendNotification(START_POKER_GAME);
    wait(3);
    EXPECT_EQ(findAll<HouseKeyStack>()[3]->numChildren(), 2);

    sendNotification(PROCESS_USER_ACTION, ProcessUserActionParamVO{DecisionType::RAISE, 20, 3, {{house}, 150}});
    waitFor(PENDING_NEXT_PLAYER_DECISION);
    // The bet is 20 chips and a house of 150, which makes 170. The pot counts chips alone: blinds
    // of 4 and 8 and the 20 make 32.
    EXPECT_EQ(player.bets()[3], 170);
    EXPECT_EQ(player.pot(), 32);
    EXPECT_EQ(findAll<HouseKeyStack>()[3]->numChildren(), 1);

    scene().increaseChipAmountBySeatId(0, 3, DecisionType::RAISE, 2);
    wait(1);
    saveScreenshot("houses");
    // The five seats have a stack each and the sixth lies with the bet. Joining the chips takes
    // that one off the table.
    EXPECT_EQ(findAll<HouseKeyStack>().size(), 6u);
    scene().chips().joinAllChips();
    EXPECT_EQ(findAll<HouseKeyStack>().size(), 5u);
}

// Plays into the flop, enters the room again and has the view rebuild the hand from the engine's
// save, without any dealing.
TEST_F(TableElementsTest, AStoredHandIsLaidOutAsItStood) {
    sendNotification(START_POKER_GAME);
    wait(3);
    opponent(3, DecisionType::ALL_IN, 200);
    opponent(4, DecisionType::FOLD);
    dealStreet();
    arrange(game().getPokerGameData())->cheatUsedPlayerDatas = {{.seatId = 3, .openedCardCount = 1}};

    enterRoom();
    game().getPokerView().startPokerGameFromSave(engine().pokerSave());
    player.expectEnginesNumbers();
    std::vector<int> faceUp;
    for (const auto& card : findAll<PokerCard>())
        faceUp.push_back(card->cardClosed() ? 0 : card->cardNumber());
    // Two cards for each of seats 0 to 3, then the flop; seat 4 has folded and has none. The
    // user's aces are open, and so is one of seat 3's kings, because the cheat data says that one
    // card was opened.
    EXPECT_THAT(faceUp, ElementsAre(0, 0, 0, 0, 14, 14, 13, 0, 10, 7, 2));
    EXPECT_TRUE(seats().betField(3)->isColorLocked());
}

// While the eyes are open a tap on a figure must not open the player's state. The last tap, after
// the eyes are closed, shows that the same spot does so otherwise.
TEST_F(TableElementsTest, PeekEyesTakeTheTapsUntilTheyAreClosed) {
    std::vector<int> chosen;
    scene().addEventListener(PeekEyes::PEEK_EYE_SELECTED, Owner::none(),
                             [&](Event& event) { chosen.push_back(event.data.as<int>()); });
    const auto tapFigure = [&] { tapAt(seats().figure(3)->localToGlobal({40, 40})); };
    sendNotification(START_POKER_GAME);
    wait(3);
    sendNotification(SHOW_ALL_AVAILABLE_PEEK_EYES);
    // The user needs no eye for the own cards, so seat 2 is left out; after its fold further down,
    // seat 4 is left out as well.
    for (int seat = 0; seat < 5; ++seat) {
        EXPECT_EQ(find("peekHitBox_" + std::to_string(seat)) != nullptr, seat != 2) << "seat " << seat;
    }
    sendNotification(CLOSE_ALL_PEEK_EYES);
    opponent(4, DecisionType::FOLD);

    sendNotification(SHOW_ALL_AVAILABLE_PEEK_EYES);
    // Added while the diamond box is already on the stage, so the box has to follow the total and
    // not keep the number it was opened with.
    proxy<CurrencyProxy>().addDiamond(7);
    wait(0.2);
    saveScreenshot("peek");
    EXPECT_EQ(find(ControlledTriggerList::OVERVIEW), nullptr);
    EXPECT_EQ(find("peekHitBox_2"), nullptr);
    EXPECT_EQ(find("peekHitBox_4"), nullptr);
    EXPECT_THAT(textsIn(*find<DiamondBox>()), ElementsAre(std::to_string(proxy<CurrencyProxy>().getTotalDiamond())));
    tap("peekHitBox_3");
    tapFigure();
    EXPECT_THAT(chosen, ElementsAre(3));
    EXPECT_EQ(countOf(SHOW_POKER_STATE), 0);

    // Cancelling removes the button and the diamond box, but the eyes stay until a notification
    // closes them, as the next step shows.
    tap(translate("cancel"));
    EXPECT_EQ(countOf(CANCEL_DIAMOND_CONSUME), 1);
    EXPECT_FALSE(shows(translate("cancel")));
    EXPECT_EQ(find<DiamondBox>(), nullptr);

    sendNotification(CLOSE_PEEK_EYES_EXCEPT_THIS, 3);
    EXPECT_EQ(find("peekHitBox_0"), nullptr);
    EXPECT_NE(find("peekHitBox_3"), nullptr);
    sendNotification(CLOSE_ALL_PEEK_EYES);
    EXPECT_EQ(find("peekImage"), nullptr);
    tapFigure();
    EXPECT_EQ(countOf(SHOW_POKER_STATE), 1);
}

} // namespace
} // namespace boxcar::test
