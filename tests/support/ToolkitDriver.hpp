#pragma once

#include "support/Driver.hpp"

namespace boxcar::test {

/// An empty stage with the game's art, texts, app clock and general popups, but no screens and no commands:
/// a widget or a popup by itself.
class ToolkitDriver : public Driver {
public:
    explicit ToolkitDriver(DriverOptions options = {});

    Sprite& root() const { return *Stage::current().root(); }
};

} // namespace boxcar::test
