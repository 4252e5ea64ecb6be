#pragma once

#include "records/PokerPlayerHouseDataVO.hpp"

#include <optional>

namespace boxcar::poker {

/// What one seat has in the pot.
struct Stake {
    /// The value of the houses included.
    Chips total = 0;
    StakedHouses houses;
};

/// What one seat gets out of it.
struct Payout {
    Chips addChips = 0;
    HouseBetDataVO houses;
    /// The part that is only the seat's own uncalled bet.
    Chips awardInfo_toMuchPaid = 0;
    /// The group of the ranking that the seat won a share in.
    std::optional<int> winnerSpot;

    Chips total() const { return addChips + houses.value; }
};

/// Divides a pot into the main pot and side pots. Everything staked is paid out, and nothing but the result is changed.
class PotDivision {
public:
    /// `stakes` go by seat; `groups` are the ranking, which names at least one seat. Odd chips go clockwise from the
    /// seat after `startingPlayer`.
    PotDivision(std::vector<Stake> stakes, const std::vector<std::vector<int>>& groups, int startingPlayer);

    /// By seat.
    const std::vector<Payout>& payouts() const { return _payouts; }
    /// A hand below the best one was paid.
    bool hasSidePot() const { return _hasSidePot; }
    bool hasSplitOrSidePot() const { return _hasSplit || _hasSidePot; }

private:
    /// The seats of a group that share a layer of the pot.
    struct Claim {
        int group = 0;
        std::vector<int> seats;
    };

    void returnUncalledBet();
    void payLayers(const std::vector<std::vector<int>>& groups);
    Chips collectLayer(Chips height);
    void share(Chips layer, const Claim& claim);
    void returnOwnHouses();
    void handOutHouses(std::vector<std::vector<int>> groups);
    bool takeHouse(int seat, const std::shared_ptr<PokerPlayerHouseDataVO>& house);
    void sortForOddChips(std::vector<int>& seats) const;

    /// What is left of each stake.
    std::vector<Stake> _stakes;
    std::vector<Payout> _payouts;
    int _startingPlayer;
    Chips _pot = 0;
    bool _hasSidePot = false;
    bool _hasSplit = false;
};

/// Writes the checkpoint line of one step of a payout.
void logPayoutStep(std::string_view mark);

} // namespace boxcar::poker
