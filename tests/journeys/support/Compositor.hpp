#pragma once

#include "journeys/support/Desktop.hpp"

#include <optional>
#include <string>
#include <vector>

namespace boxcar::test {

/// A Wayland compositor of the test's own, which shows its screen as a window of the desktop's: what that window shows
/// is what a player would see, the clients' windows composited. No panel, and a background that no client draws.
class Compositor {
public:
    static constexpr Color BACKGROUND = 0x204060;

    explicit Compositor(Desktop& desktop);

    /// What a client needs to reach it, and nothing that would lead it to the desktop's X server.
    std::vector<std::string> environment() const;
    /// What the screen shows where a window covers it, or nothing while none does. The pointer is too small to count.
    std::optional<Bitmap> shownWindow() const;

private:
    Desktop& _desktop;
    TemporaryDirectory _runtimeDirectory;
    Process _server;
    Desktop::WindowId _screen = 0;
};

} // namespace boxcar::test
