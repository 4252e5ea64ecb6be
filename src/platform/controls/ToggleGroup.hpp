#pragma once

#include "platform/controls/Button.hpp"

namespace boxcar {

/// Makes radio buttons of its items: one of them is always selected, at first the first. It dispatches
/// `Events::CHANGE` when the selection moves, by a tap or by `setSelectedIndex`.
class ToggleGroup final : public EventDispatcher {
public:
    void addItem(const Ptr<Button>& item);

    /// -1 while there are no items.
    int selectedIndex() const { return _selectedIndex; }
    /// Ignored for an index that the group does not have.
    void setSelectedIndex(int index);

private:
    std::vector<Ptr<Button>> _items;
    int _selectedIndex = -1;
};

} // namespace boxcar
