/*
 * Listens to each button's trigger and moves the selected state to it, dispatching only when the
 * index changes.
 */
#include "platform/controls/ToggleGroup.hpp"

namespace boxcar {

void ToggleGroup::addItem(const Ptr<Button>& item) {
    const int index = static_cast<int>(_items.size());
    require(item).addEventListener(Events::TRIGGERED, this, [this, index] { setSelectedIndex(index); });
    item->setSelected(index == 0);
    _items.push_back(item);
    _selectedIndex = std::max(_selectedIndex, 0);
}

void ToggleGroup::setSelectedIndex(int index) {
    // With no items this rejects every index, so the -1 never reaches `_items` below.
    if (index == _selectedIndex || index < 0 || index >= std::ssize(_items))
        return;
    _items[_selectedIndex]->setSelected(false);
    _items[index]->setSelected(true);
    _selectedIndex = index;
    dispatchEventWith(Events::CHANGE);
}

} // namespace boxcar
