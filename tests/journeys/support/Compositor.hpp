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
    /// Where a window covers the screen, or nothing while none does. The pointer is too small to count.
    std::optional<Rect> windowArea() const;
    /// What the screen shows there.
    std::optional<Bitmap> shownWindow() const;
    /// Drags the bottom right corner of the window at `area` with the compositor's own binding, as a player would
    /// where the window draws no frame of its own; the pointer is left in the middle of the window.
    void resizeWindow(Rect area, Size size);

private:
    std::optional<Rect> windowArea(const Bitmap& screen) const;

    Desktop& _desktop;
    TemporaryDirectory _runtimeDirectory;
    Process _server;
    Desktop::WindowId _screen = 0;
};

} // namespace boxcar::test
