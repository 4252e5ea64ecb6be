#pragma once

#include "game/view/ui/screen/Container.hpp"
#include "records/PokerPlayerHouseDataVO.hpp"

namespace boxcar {

class Button;

/// One house of the selector. A tap stakes it or takes it back, until it is in the pot.
class HouseIcon final : public Container {
public:
    static constexpr std::string_view ACTIVATED = "iconActivated";
    static constexpr std::string_view DEACTIVATED = "iconDeactivated";

    explicit HouseIcon(Ptr<PokerPlayerHouseDataVO> data);

    const Ptr<PokerPlayerHouseDataVO>& houseData() const { return _house; }
    bool isBetted() const { return _house->status == HouseStatus::BETTED; }

    /// Dispatches `DEACTIVATED`, whether or not the icon was active.
    void reset() { setActive(false); }

private:
    void setActive(bool isActive);

    Ptr<PokerPlayerHouseDataVO> _house;
    Ptr<Button> _button;
};

/// The grid in which the user picks houses to add to a bet in a cash game. It grows upward from its origin.
class HouseSelector final : public Container {
public:
    static constexpr std::string_view SELECTION_CHANGED = "houseSelectionChanged";
    /// The icons stand at the right edge of this width.
    static constexpr double containerWidth = 175;

    /// Starts with nothing selected. The pending keys stay.
    /// The icons hold the user's own houses: the bet hands them to the engine, which marks them bet.
    void setHouses(StakedHouses houses);
    void resetNotBettedHouses();

    /// In the order of selection, with those that are in the pot already.
    const StakedHouses& getSelectedHouses() const { return _selection; }
    StakedHouses getSelectedHousesAsArray() const { return _selection; }
    /// What the selected houses that are not in the pot yet add to a bet.
    Chips getTotalSelectedValue() const;
    /// Hands over the houses selected since the last call, whose keys are still to fly to the bet.
    StakedHouses getKeys() { return std::exchange(_pendingKeys, {}); }

private:
    void select(const std::shared_ptr<PokerPlayerHouseDataVO>& house);
    void deselect(const std::shared_ptr<PokerPlayerHouseDataVO>& house);

    std::vector<Ptr<HouseIcon>> _icons;
    StakedHouses _selection;
    StakedHouses _pendingKeys;
};

} // namespace boxcar
