/*
 * Keeps added screens in a map, which holds on to the hidden ones, and makes the shown one a child
 * in place of the last.
 */
#include "platform/controls/ScreenNavigator.hpp"

namespace boxcar {

void ScreenNavigator::addScreen(std::string_view name, Ptr<DisplayObject> screen) {
    // `emplace` would keep an existing entry, so a screen of that name goes first.
    removeScreen(name);
    _screens.emplace(name, std::move(screen));
}

void ScreenNavigator::removeScreen(std::string_view name) {
    if (const auto removed = _screens.extract(std::string(name)))
        removeChild(removed.mapped().get());
}

void ScreenNavigator::showScreen(std::string_view name) {
    const auto screen = _screens.find(std::string(name));
    if (screen == _screens.end())
        throwMissing(typeid(DisplayObject), name);
    const auto shown = screen->second;
    if (getChildIndex(shown.get()) >= 0)
        return;
    removeChildren();
    addChild(shown);
}

} // namespace boxcar
