/*
 * Shows houses as a grid of icons and keeps the list of those selected. A tap changes the button
 * and dispatches an event from the icon; the selector's listeners turn that into `select` or
 * `deselect`, which dispatch `SELECTION_CHANGED` when the list has really changed.
 */
#include "game/view/ui/screen/roompoker/element/HouseSelector.hpp"

#include "platform/controls/Button.hpp"
#include "platform/display/Image.hpp"

namespace boxcar {

namespace {

constexpr int COLUMNS = 2;
constexpr double ICON_PITCH = 35;

} // namespace

HouseIcon::HouseIcon(Ptr<PokerPlayerHouseDataVO> data) : _house(std::move(data)), _button(add<Button>()) {
    require(_house);
    _button->setDefaultSkin(createImage("house_base"));
    _button->setSelectedSkin(createImage("house_stake"));
    _button->addEventListener(Events::TRIGGERED, this, [this] {
        if (!isBetted())
            setActive(!_button->isSelected());
    });
}

void HouseIcon::setActive(bool isActive) {
    _button->setSelected(isActive);
    dispatchEventWith(isActive ? ACTIVATED : DEACTIVATED);
}

void HouseSelector::setHouses(StakedHouses houses) {
    disposeChildren();
    _icons.clear();
    _selection.clear();

    for (auto& house : houses) {
        // The number of children before the add is the index of the new icon. The third has index
        // 2, so row 1 and column 0, and stands at x 140, y -35.
        const auto [row, column] = std::div(numChildren(), COLUMNS);
        const auto icon = _icons.emplace_back(add<HouseIcon>(house));
        icon->setPosition(containerWidth - (column + 1) * ICON_PITCH, -row * ICON_PITCH);
        icon->addEventListener(HouseIcon::ACTIVATED, this, [this, house] { select(house); });
        icon->addEventListener(HouseIcon::DEACTIVATED, this, [this, house] { deselect(house); });
    }
}

void HouseSelector::resetNotBettedHouses() {
    for (const auto& icon : _icons)
        if (!icon->isBetted())
            icon->reset();
}

Chips HouseSelector::getTotalSelectedValue() const {
    Chips total = 0;
    // Houses in the pot remain selected, and counting them would add their value to a second bet.
    for (const auto& house : _selection)
        if (house->status != HouseStatus::BETTED)
            total += house->value;
    return total;
}

void HouseSelector::select(const std::shared_ptr<PokerPlayerHouseDataVO>& house) {
    if (std::ranges::find(_selection, house) != _selection.end())
        return;
    _selection.push_back(house);
    _pendingKeys.push_back(house);
    dispatchEventWith(SELECTION_CHANGED);
}

void HouseSelector::deselect(const std::shared_ptr<PokerPlayerHouseDataVO>& house) {
    // `reset` reports a deactivation even for an icon that was not active; such a house is not
    // found, and no event follows.
    if (std::erase(_selection, house) == 0)
        return;
    // A house taken back before `getKeys` is called must not send its key to the bet.
    std::erase(_pendingKeys, house);
    dispatchEventWith(SELECTION_CHANGED);
}

} // namespace boxcar
