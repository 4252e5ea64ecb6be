#pragma once

#include "base/Shared.hpp"
#include "records/Chips.hpp"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace boxcar {

enum class HouseStatus { POSSESSION, BETTED };

constexpr auto enumTexts(HouseStatus) {
    return std::to_array<std::string_view>({"possession", "betted"});
}

/// A house that its owner may stake like chips.
struct PokerPlayerHouseDataVO {
    static constexpr std::string_view ALIAS = "PokerPlayerHouseDataVO";

    Chips value = 0;
    HouseStatus status = HouseStatus::POSSESSION;

    void fields(auto& field) {
        field("value", value);
        field("status", status);
    }
};

/// Houses are shared: a bet names the very records in its owner's list.
using HouseList = SharedList<PokerPlayerHouseDataVO>;

/// The houses of a stake, which the engine moves into the pot. A stake is made only from a writable list, and passes
/// from hand to hand as a message; it is no record that a query hands out.
using StakedHouses = std::vector<std::shared_ptr<PokerPlayerHouseDataVO>>;

/// The houses staked with one action; empty when there are none.
struct HouseBetDataVO {
    StakedHouses house;
    Chips value = 0;
};

} // namespace boxcar
