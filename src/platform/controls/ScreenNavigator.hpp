#pragma once

#include "platform/display/Sprite.hpp"

#include <map>

namespace boxcar {

/// Knows screens by name and shows one of them at a time.
class ScreenNavigator : public Sprite {
public:
    void addScreen(std::string_view name, Ptr<DisplayObject> screen);
    /// Forgets the screen, and takes it off the stage if it is shown.
    void removeScreen(std::string_view name);
    /// Throws for a name that was not added.
    void showScreen(std::string_view name);

private:
    std::map<std::string, Ptr<DisplayObject>> _screens;
};

} // namespace boxcar
