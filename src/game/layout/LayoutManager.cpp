/*
 * Keeps pairs of object and layout and runs them in the order they were added.
 */
#include "game/layout/LayoutManager.hpp"

#include "base/Errors.hpp"
#include "game/layout/AbstractLayout.hpp"
#include "platform/display/DisplayObject.hpp"

namespace boxcar {

void LayoutManager::add(const Ptr<DisplayObject>& object, Ptr<AbstractLayout> layout) {
    // Leaves one entry per object; adding an object again moves it to the end.
    remove(object.get());
    _entries.push_back({object, std::move(layout)});
}

void LayoutManager::remove(const DisplayObject* object) {
    std::erase_if(_entries, [object](const Entry& entry) { return entry.object.get() == object; });
}

void LayoutManager::update() {
    // Loops over a copy, so a layout may add or remove entries meanwhile.
    for (const auto entries = _entries; const auto& [object, layout] : entries)
        require(layout).update(require(object));
}

} // namespace boxcar
