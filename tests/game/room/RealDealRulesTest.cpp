/*
 * Plays sixty seeded free games, stopping early at a failure, and holds them to poker rules worked
 * out here independently of the engine. The Referee hears each booked decision and each finished
 * round, and checks the pot, the bets and the payout against the engine's live round. The callback
 * that picks the user's random move first checks the buttons of the bar. After the deal of each
 * game the referee has to be registered anew, so that the room handles a notification before it
 * does. Counters gathered over all the games prove at the end that the rare cases really came up.
 */
#include "base/Random.hpp"
#include "game/pokergame/ai/DecisionDataVO.hpp"
#include "game/pokergame/ai/PokerRoundCompleteDataVO.hpp"
#include "game/room/TableFixture.hpp"
#include "game/view/med/ControlledTriggerList.hpp"
#include "game/view/ui/screen/roompoker/element/ActionWords.hpp"
#include "game/view/ui/screen/roompoker/element/ControlButton.hpp"
#include "poker/cards/CardSet.hpp"

namespace boxcar::test {
namespace {

using Move = TablePlayer::Move;
using poker::RoundObj;
namespace Tags = ControlledTriggerList;

/// Every other seat still in the hand is all in: a bet beyond the call would be one that nobody can answer.
bool nobodyCanAnswer(const RoundObj& round, int seat) {
    for (const int other : round.dealtSeats())
        if (other != seat && round.isPlaying(other) && !round.isAllIn(other))
            return false;
    // Also the answer when every other seat has folded, as the loop then finds nobody to object.
    return true;
}

/// The pots by the rules: each level of stake that a seat still in has reached is a pot, for the best hands among
/// the seats that reached it, shared equally. By seat, the least that each gets, and how many odd chips it may
/// get on top.
struct Shares {
    // Only seats that win a pot get an entry, so a missing seat is owed nothing.
    std::map<int, Chips> least;
    // One for each pot that does not divide evenly: an upper bound, not a promise, since the rules
    // here do not say which winner gets the odd chip.
    std::map<int, Chips> oddChips;
};

// With stakes of 30, 100 and 100 still in and 8 from a seat that folded, the levels are 30 and
// 100. The first pot is 30 + 30 + 30 + 8 = 98 for all three, the second 70 + 70 = 140 for the two
// that reached it.
Shares sharesByTheRules(const RoundObj& round) {
    const auto seats = round.dealtSeats();
    std::vector<int> contenders;
    for (const int seat : seats)
        if (round.isPlaying(seat))
            contenders.push_back(seat);
    std::map<int, poker::FoundHand> hands;
    // A hand that everybody else gave up needs no ranking, and may end before the board is
    // complete; the map then stays empty.
    for (const int seat : contenders.size() > 1 ? contenders : std::vector<int>())
        hands[seat] = poker::rankHand(poker::CardSet(round.playerCard[seat]) | poker::CardSet(round.tableCards));

    std::vector<Chips> levels;
    for (const int seat : contenders)
        levels.push_back(round.stakeOf(seat));
    // Rising order lets each pot start where the last one ended, and keeps the bounds of the clamp
    // below in order.
    std::ranges::sort(levels);
    Shares shares;
    Chips below = 0;
    for (const Chips level : levels) {
        // Equal stakes give the same level twice, and the second would be an empty pot.
        if (level == below)
            continue;
        Chips pot = 0;
        // Folded seats pay in too. Between 30 and 100, a stake of 8 adds 0, one of 70 adds 40 and
        // one of 200 adds 70.
        for (const int seat : seats)
            pot += std::clamp(round.stakeOf(seat), below, level) - below;
        std::vector<int> winners;
        for (const int seat : contenders) {
            if (round.stakeOf(seat) < level)
                continue;
            if (contenders.size() > 1 && !winners.empty() && hands[seat] < hands[winners.front()])
                continue;
            // A better hand throws out the winners so far; an equal one passes both tests and
            // joins them.
            if (contenders.size() > 1 && !winners.empty() && hands[winners.front()] < hands[seat])
                winners.clear();
            winners.push_back(seat);
        }
        const auto count = static_cast<Chips>(winners.size());
        for (const int seat : winners) {
            // A pot of 101 for two winners gives each at least 50, and either of them may get 1
            // more.
            shares.least[seat] += pot / count;
            shares.oddChips[seat] += pot % count > 0 ? 1 : 0;
        }
        below = level;
    }
    return shares;
}

/// Watches the real deal from the seat of the user, and holds every step of it to the rules. It hears each
/// notification after the room has shown it.
class Referee final : public Mediator {
public:
    // The handler keeps a reference to the player, which must therefore outlive the referee's
    // registration.
    explicit Referee(const TablePlayer& player) : Mediator("Referee") {
        handle(PLAYER_MADE_DECISION, [this, &player](const Notification& notification) {
            const auto& decision = notification.body.as<DecisionDataVO>();
            if (!decision.originalAction)
                checkBooked(player, decision);
        });
        handle(ROUND_COMPLETED, [this](const Notification& notification) {
            checkPayout(notification.body.as<PokerRoundCompleteDataVO>());
        });
    }

    // These counts run on through all the seeds, so that the test can judge the whole run by them.
    int unanswerableMoves = 0;
    int payouts = 0;
    int unmatchedShownBack = 0;

private:
    static const RoundObj& round() { return TableGame::engine().pokerSave().round(); }

    void checkBooked(const TablePlayer& player, const DecisionDataVO& decision) {
        const int seat = decision.playerIndex;
        const auto& turn = round().turnObj;
        EXPECT_EQ(player.pot(), winnable(TableGame::engine().pokerSave())) << "the pot after seat " << seat << " moved";
        if (unmatchedStake(TableGame::engine().pokerSave()))
            ++unmatchedShownBack;
        // A fold has no bet to compare, and while somebody can still answer, a raise is allowed.
        if (decision.action == DecisionType::FOLD || !nobodyCanAnswer(round(), seat))
            return;
        ++unanswerableMoves;
        // Seats that have folded count as well, since what they bet in this turn may still be what
        // has to be called.
        Chips highestOther = 0;
        for (const int other : round().dealtSeats())
            if (other != seat)
                highestOther = std::max(highestOther, turn.actions_array[other].bet);
        EXPECT_LE(turn.actions_array[seat].bet, highestOther) << "seat " << seat << " put in more than the call";
        const std::set<std::string> callWords{actionCaption(DecisionType::CALL), actionCaption(DecisionType::ALL_IN)};
        EXPECT_TRUE(callWords.contains(player.caption(seat))) << "seat " << seat << "'s box: " << player.caption(seat);
    }

    void checkPayout(const PokerRoundCompleteDataVO& result) {
        ++payouts;
        std::map<int, Chips> paid;
        for (const auto& payee : result.chipGainedPlayerList)
            paid[payee.seatId] = payee.chipGainedPlayerList;
        const auto [least, oddChips] = sharesByTheRules(round());
        Chips staked = 0, total = 0;
        for (const int seat : round().dealtSeats())
            staked += round().stakeOf(seat);
        for (const auto& [seat, chips] : paid) {
            total += chips;
            const Chips floor = least.contains(seat) ? least.at(seat) : 0;
            const Chips odd = oddChips.contains(seat) ? oddChips.at(seat) : 0;
            EXPECT_GE(chips, floor) << "seat " << seat;
            EXPECT_LE(chips, floor + odd) << "seat " << seat;
        }
        // The loop above sees only the seats that were paid; this one finds a winner who was left
        // out.
        for (const auto& [seat, chips] : least)
            EXPECT_TRUE(chips == 0 || paid.contains(seat)) << "seat " << seat << " won " << chips << " unpaid";
        // The bounds alone would let two winners of 101 have 51 each; the sum rules that out.
        EXPECT_EQ(total, staked) << "every chip of the pot is paid";
    }
};

/// Where nobody can answer a bet, or the call takes the stack, the bar offers only the fold and the call.
void checkBar(const TableGame& table) {
    const auto& round = TableGame::engine().pokerSave().round();
    const int user = TableGame::USER;
    // Empty when the bar has no such button, which tells a missing button from one with another
    // caption.
    const auto caption = [&](std::string_view tag) {
        const auto button = std::dynamic_pointer_cast<ControlButton>(table.find(tag));
        return button ? std::optional(button->text()) : std::nullopt;
    };
    const auto call = caption(Tags::CALL), bet = caption(Tags::RAISE);
    ASSERT_TRUE(call);
    EXPECT_FALSE(bet && *bet == *call) << "two buttons read " << *call;
    const Chips stack = TableGame::engine().players()[user]->chipAmount;
    // With 8 already bet against a highest bet of 80, 72 are missing: a stack of 60 can then only
    // go all in.
    const Chips toCall = round.turnObj.highestBet - round.turnObj.actions_array[user].bet;
    if (nobodyCanAnswer(round, user) || toCall >= stack) {
        EXPECT_FALSE(bet) << "a bet is offered that nobody can answer, or beyond the stack";
        EXPECT_FALSE(table.find(Tags::BET_SCROLLER));
        // A call for exactly the whole stack counts as all in too.
        const auto word = toCall >= stack ? DecisionType::ALL_IN : DecisionType::CALL;
        EXPECT_EQ(*call, actionCaption(word));
    }
}

TEST(RealDealRules, HoldAtEveryOfferEveryMoveAndEveryPayout) {
    TableGame table;
    const auto referee = create<Referee>(table.player);
    int offers = 0, unanswerableOffers = 0;
    for (std::uint64_t seed = 1; seed <= 60 && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Stacks and moves both come from this generator, so a failing seed can be played again
        // alone.
        SeededRandom random(seed);
        TableGame::setSpeed(seed % 3 == 0 ? PokerGameSpeed::NORMAL : PokerGameSpeed::SPEED3);
        table.player.frame = 0.1;
        // Short and uneven stacks, so that all-ins come often.
        TableGame::Deal deal;
        for (int seat = 0; seat < 5; ++seat)
            deal.stacks.push_back(seat == TableGame::USER ? 60 + random.below(300) : 5 + random.below(100));
        table.startFreeGame(deal);
        // After the room, so that the table has shown what is checked.
        Facade::instance().removeMediator(referee->getMediatorName());
        Facade::instance().registerMediator(referee);

        // The call is listed twice to make it the likeliest move, which keeps more hands going to
        // the later streets.
        constexpr std::array MOVES{Move::CALL,       Move::CALL,   Move::SMALLEST_BET,
                                   Move::MIDDLE_BET, Move::ALL_IN, Move::FOLD};
        table.player.playUntil([&] { return table.countOf(CLOSE_POKER_SCREEN) > 0; },
                               [&] {
                                   ++offers;
                                   const auto& round = TableGame::engine().pokerSave().round();
                                   unanswerableOffers += nobodyCanAnswer(round, TableGame::USER) ? 1 : 0;
                                   checkBar(table);
                                   return MOVES[random.below(MOVES.size())];
                               });
    }
    // The referee must not hear the notifications of later tests, when the table it refers to is
    // gone.
    Facade::instance().removeMediator(referee->getMediatorName());
    // The rules were put to the test where they matter.
    EXPECT_GT(offers, 100);
    EXPECT_GT(unanswerableOffers, 0);
    // The user makes at most one such move for each such offer, so a higher count shows that
    // opponents were checked too.
    EXPECT_GT(referee->unanswerableMoves, unanswerableOffers);
    EXPECT_GT(referee->unmatchedShownBack, 0);
    EXPECT_GT(referee->payouts, 40);
}

} // namespace
} // namespace boxcar::test
