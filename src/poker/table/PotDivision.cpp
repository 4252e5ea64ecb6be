/*
 * Splits a pot by consuming the stakes layer by layer, all of it inside the constructor. The
 * uncalled part of the largest stake goes back first, then the ranked groups take their layers in
 * chips, and last the staked houses replace chips of equal value in the payouts. `_pot` tracks
 * what is still unpaid while `_stakes` shrinks and `_payouts` grows. Houses have to wait for the
 * chips, since a seat can take a house only out of what it has been paid.
 */
#include "poker/table/PotDivision.hpp"

#include "poker/EngineLog.hpp"

#include <algorithm>
#include <utility>

namespace boxcar::poker {

// `_payouts` is sized from the member `_stakes`, which is declared before it and so is already
// filled; the parameter has been moved from by then.
PotDivision::PotDivision(std::vector<Stake> stakes, const std::vector<std::vector<int>>& groups, int startingPlayer)
    : _stakes(std::move(stakes)), _payouts(_stakes.size()), _startingPlayer(startingPlayer) {
    logPayoutStep("1");
    for (const auto& stake : _stakes)
        _pot += stake.total;
    logPayoutStep("2");
    returnUncalledBet();
    payLayers(groups);
    logPayoutStep("6");
    returnOwnHouses();
    logPayoutStep("7");
    handOutHouses(groups);
    logPayoutStep("8");
}

// Stakes of 100, 60 and 60 return 40 and leave three of 60. When two seats tie for the largest,
// `called` equals it and nothing is returned. The payout is assigned, not added to, so this has to
// run before any layer is paid.
void PotDivision::returnUncalledBet() {
    const auto largest = std::ranges::max_element(_stakes, {}, &Stake::total);
    Chips called = 0;
    for (const auto& stake : _stakes)
        if (&stake != &*largest)
            called = std::max(called, stake.total);

    auto& payout = _payouts[largest - _stakes.begin()];
    payout.addChips = payout.awardInfo_toMuchPaid = largest->total - called;
    _pot -= payout.addChips;
    largest->total = called;
}

// Within a group the smallest remaining stake sets the height of a layer, which all seats of the
// group still in the list share; then that seat drops out. Suppose stakes of 50, 100 and 100,
// where the 50 ranks first, one 100 second and the other has folded. The first layer is 3 x 50 =
// 150 for the best hand, and the second is 2 x 50 = 100 for the next.
void PotDivision::payLayers(const std::vector<std::vector<int>>& groups) {
    Claim lastPaid{0, groups.at(0)};
    for (int group = 0; group < std::ssize(groups) && _pot > 0; ++group) {
        logPayoutStep("3");
        auto seats = groups[group];
        std::ranges::stable_sort(seats, {}, [this](int seat) { return _stakes[seat].total; });
        for (; !seats.empty(); seats.erase(seats.begin())) {
            // A seat whose stake was used up by earlier layers has no claim left and is passed
            // over.
            if (const Chips height = _stakes[seats.front()].total; height > 0) {
                lastPaid = {group, seats};
                share(collectLayer(height), lastPaid);
            }
        }
    }
    // Seats that folded may have put in more than anybody who is still in.
    if (_pot > 0)
        share(collectLayer(_pot), lastPaid);
}

// Takes up to `height` from every stake, those of folded seats included, and lowers `_pot` by the
// same sum. Passing the whole `_pot` as the height empties all stakes, as none can exceed it.
Chips PotDivision::collectLayer(Chips height) {
    Chips layer = 0;
    for (auto& stake : _stakes) {
        const Chips taken = std::min(stake.total, height);
        stake.total -= taken;
        layer += taken;
    }
    _pot -= layer;
    return layer;
}

void PotDivision::share(Chips layer, const Claim& claim) {
    logPayoutStep("4");
    auto seats = claim.seats;
    sortForOddChips(seats);
    const auto sharers = static_cast<int>(seats.size());
    Chips oddChips = layer % sharers;
    if (oddChips > 0)
        logPayoutStep("5");
    for (const int seat : seats) {
        // A layer of 101 for two seats pays 51 to the first in odd-chip order and 50 to the other.
        _payouts[seat].addChips += layer / sharers + (oddChips-- > 0 ? 1 : 0);
        _payouts[seat].winnerSpot = claim.group;
    }
    _hasSidePot |= claim.group > 0;
    _hasSplit |= sharers > 1;
}

// A seat gets its own houses back before others are offered them, as far as its payout covers
// them. The list is emptied first and only the houses it could not take are put back, ready for
// `handOutHouses`.
void PotDivision::returnOwnHouses() {
    for (int seat = 0; seat < std::ssize(_stakes); ++seat)
        for (const auto& house : std::exchange(_stakes[seat].houses, {}))
            if (!takeHouse(seat, house))
                _stakes[seat].houses.push_back(house);
}

/// A house that is worth more than anybody has won goes to nobody: its value stays paid as chips.
void PotDivision::handOutHouses(std::vector<std::vector<int>> groups) {
    for (auto& group : groups)
        sortForOddChips(group);
    const auto offer = [this](std::vector<int>& queue, const auto& house) {
        for (auto seat = queue.begin(); seat != queue.end(); ++seat) {
            if (takeHouse(*seat, house)) {
                // The taker goes to the back of its group's queue, so the next house is offered to
                // the others first.
                std::rotate(seat, seat + 1, queue.end());
                return true;
            }
        }
        return false;
    };
    for (const auto& stake : _stakes)
        for (const auto& house : stake.houses)
            for (auto& group : groups)
                if (offer(group, house))
                    break;
}

/// A house takes the place of as many chips of a payout.
bool PotDivision::takeHouse(int seat, const std::shared_ptr<PokerPlayerHouseDataVO>& house) {
    auto& payout = _payouts[seat];
    // The first test keeps a house of value 0 from going to a seat that was paid nothing.
    if (payout.addChips <= 0 || payout.addChips < house->value)
        return false;
    // Stake totals include the houses, so their value has already been paid as chips. A payout of
    // 500 that takes a house of 200 becomes 300 in chips and 200 in houses, and its total stays
    // 500.
    payout.addChips -= house->value;
    payout.houses.value += house->value;
    payout.houses.house.push_back(house);
    return true;
}

void PotDivision::sortForOddChips(std::vector<int>& seats) const {
    // A house rule: the count wraps at seven whatever the size of the table.
    constexpr int WRAP = 7;
    // The starting seat itself has distance 0, which becomes 7. From seat 2, seats 3, 0, 1 and 2
    // get 1, 5, 6 and 7 and are served in that order.
    std::ranges::stable_sort(seats, {}, [this](int seat) {
        const int distance = seat - _startingPlayer;
        return distance > 0 ? distance : distance + WRAP;
    });
}

void logPayoutStep(std::string_view mark) {
    logForEngine(Logger::CHECKPOINT_LOG,
                 "--------------------> DEVIDE CHIPS <-------------------- // " + std::string(mark));
}

} // namespace boxcar::poker
