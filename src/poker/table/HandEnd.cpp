/*
 * Settles a finished hand: divides the pot, credits the payouts, removes the busted players and
 * lets the side tables follow. payHand runs these steps in a fixed order, because each relies on
 * what the one before left in the save, and gathers the outcome in a HandResult.
 * getShortAndBigStack stands apart from this and only sorts seats by the size of their stacks.
 */
#include "poker/table/HandEnd.hpp"

#include "poker/EngineLog.hpp"
#include "poker/player/model/Moods.hpp"
#include "poker/table/HandStart.hpp"
#include "poker/table/PotDivision.hpp"
#include "poker/table/SideTables.hpp"

#include <cmath>

namespace boxcar::poker {

namespace {

/// Staked houses leave their owners here.
std::vector<Stake> collectStakes(PokerSave& save) {
    const auto isStaked = [](const auto& house) { return house->status == HouseStatus::BETTED; };
    // One entry for each seat of the table, so that a stake is found by its seat index. Seats that
    // were not dealt in keep an empty stake.
    std::vector<Stake> stakes(save.players.size());
    for (const int seat : save.round().dealtSeats()) {
        auto& houses = save.players[seat]->playerData->house;
        stakes[seat].total = save.round().stakeOf(seat);
        for (auto& house : houses)
            if (isStaked(house))
                stakes[seat].houses.emplace_back(house);
        // Runs only after the loop has noted the staked houses. From here on they belong to no
        // player until credit hands them out.
        std::erase_if(houses, isStaked);
    }
    return stakes;
}

void noteUsersWin(const PokerSave& save, const PotDivision& division, HandResult& result) {
    const auto& winners = save.round().turnObj.winner;
    if (!save.isUser(save.userIsAtSeat) || !winners.isBest(save.userIsAtSeat))
        return;
    const auto& payout = division.payouts()[save.userIsAtSeat];
    // A payout that consists only of awardInfo_toMuchPaid is no win: 300 out of 300 leaves this
    // false, while 500 with 300 of that kind sets it.
    result.userIsMainWinner = payout.addChips > payout.awardInfo_toMuchPaid;
    // Group 0 holds the best hands, the user's among them, so counting from 1 leaves out those who
    // tied with the user.
    for (std::size_t group = 1; result.userIsMainWinner && group < winners.groups.size(); ++group)
        std::ranges::copy(winners.groups[group], std::back_inserter(result.seatIndexesThatTheUserWonFrom));
}

/// The payout's houses change hands: they are the records that the losers bet.
void credit(PlayerModel& player, Payout payout) {
    player.chipAmount += payout.addChips;
    for (auto& house : payout.houses.house) {
        // Without the reset, collectStakes would take the house as staked again in the next hand.
        house->status = HouseStatus::POSSESSION;
        player.playerData->house.push_back(house);
    }
}

Payee describePayee(const RoundObj& round, int seat, const PotDivision& division) {
    const auto& payout = division.payouts()[seat];
    Payee payee{seat, round.stakeOf(seat), payout.addChips, static_cast<int>(payout.houses.house.size()),
                payout.houses.value};
    if (const auto& found = round.turnObj.winner.foundHandCards; found.contains(seat))
        payee.foundHandCards = found.at(seat);
    if (division.hasSplitOrSidePot())
        payee.winnerSpot = payout.winnerSpot;
    return payee;
}

std::vector<Payee> creditPayees(PokerSave& save, const PotDivision& division, LastPlayedHand& lastHand) {
    std::vector<Payee> payees;
    for (const int seat : save.round().dealtSeats()) {
        const auto& payout = division.payouts()[seat];
        // A seat that gets nothing back is not a payee, and its row in the last hand's results
        // stays as it was.
        if (payout.total() == 0)
            continue;
        logPayoutStep("10.1");
        credit(*save.players[seat], payout);
        payees.push_back(describePayee(save.round(), seat, division));
        // The rows are matched by seat index, which is what playerId is compared with. The amount
        // is net: 900 paid on a stake of 400 gives 500, and 100 paid on the same stake gives -300.
        for (auto& row : lastHand.results)
            if (row.playerId == seat)
                row.cashwon = payout.total() - save.round().stakeOf(seat);
        logPayoutStep("11");
    }
    return payees;
}

std::vector<Leaver> generateLosers(PokerSave& save) {
    std::vector<Leaver> losers;
    // Goes over a copy, so that removing a player cannot disturb the loop.
    for (const int seat : std::vector(save.filledSeats)) {
        // Chips alone decide: a player who still owns houses but has no chips leaves as well.
        if (save.players[seat]->chipAmount > 0)
            continue;
        save.round().playerBusted |= save.isUser(seat);
        losers.push_back(leaveTable(save, seat, LeaveReason::BUSTED));
        logForEngine(Logger::CHECKPOINT_LOG,
                     "seat busted ->" + std::to_string(seat) + " id -> " + std::to_string(losers.back().id));
    }
    return losers;
}

/// Of players who are busted in the same hand, the one who staked more finishes higher.
int placeOfBustedUser(const PokerSave& save, const std::vector<Leaver>& losers) {
    // The busted players have already been removed when this runs. If countPlayers gives 3 and one
    // other loser staked more than the user, the place is 1 + 3 + 1 = 5. Losers with equal stakes
    // do not push the user down.
    const auto& round = save.round();
    const auto ahead = std::ranges::count_if(
        losers, [&](const Leaver& loser) { return round.stakeOf(loser.position) > round.stakeOf(save.userIsAtSeat); });
    return 1 + save.countPlayers() + static_cast<int>(ahead);
}

} // namespace

HandResult payHand(PokerSave& save, ShowList showCards, LastPlayedHand& lastHand, Random& random) {
    auto& round = save.round();
    const auto& groups = round.turnObj.winner.groups;
    // collectStakes takes the staked houses away from their owners, so it may run only once in a
    // hand, and before any payout is credited.
    const PotDivision division(collectStakes(save), groups, round.startingPlayer);
    // A state stored from here on is restored as a finished hand by restorePokerGame.
    round.paid = true;

    HandResult result{.showCards = std::move(showCards), .mainWinners = groups[0], .sidePot = division.hasSidePot()};
    logPayoutStep("9");
    noteUsersWin(save, division, result);
    logPayoutStep("10");
    result.payees = creditPayees(save, division, lastHand);
    logPayoutStep("12");
    // Must follow the crediting: a winner who went all in has an empty stack until then and would
    // be removed as busted.
    result.leavers = generateLosers(save);
    if (save.tableType == PokerGameTypes::TOURNAMENT && round.playerBusted)
        save.playerPlace = placeOfBustedUser(save, result.leavers);

    // The moods come first, so that a newcomer is not judged on the hand of the seat's last player.
    logPayoutStep("13");
    updateMoods(save, result.showCards, division.payouts());
    logPayoutStep("14");
    SideTables(save, random).finishHand(result);
    return result;
}

Leaver leaveTable(PokerSave& save, int seat, LeaveReason reason) {
    // The id is read before the removal, while the seat still has its player.
    const Leaver leaver{reason, seat, save.players[seat]->playerData->id};
    save.removePlayerAtSeat(seat);
    return leaver;
}

StackCollection getShortAndBigStack(const PokerSave& save) {
    const auto seats = seatsWithChips(save);
    // The seats with chips other than the one being compared. It is 0 when a single player holds
    // them all, hence the check before the division below.
    const double others = static_cast<double>(seats.size()) - 1;
    double sum = 0;
    for (const int seat : seats)
        sum += save.players[seat]->chipAmount;

    StackCollection stacks;
    for (const int seat : save.filledSeats) {
        const Chips chips = save.players[seat]->chipAmount;
        // With a big blind of 25 the limit is 47, rounded down from 47.5.
        if (chips <= std::floor(1.9 * save.round().bigBlindBet))
            stacks.low.push_back(seat);
        // High means at least twice the mean of the others: with stacks of 500, 300 and 200, the
        // first is compared with 2 * 500 / 2 = 500 and just qualifies.
        if (others > 0 && chips >= std::floor(2 * (sum - chips) / others))
            stacks.high.push_back(seat);
    }
    return stacks;
}

} // namespace boxcar::poker
