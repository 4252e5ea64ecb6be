#pragma once

#include "base/Geometry.hpp"
#include "journeys/support/Process.hpp"
#include "platform/display/Bitmap.hpp"

#include <chrono>
#include <memory>
#include <optional>

namespace boxcar::test {

/// An X server of the test's own, without a window manager. A window is known by its id.
class Desktop {
public:
    using WindowId = unsigned long;

    Desktop();
    ~Desktop();

    /// The value for DISPLAY.
    const std::string& name() const { return _name; }

    /// Waits for a window of that title to show, and moves it to the top left corner: from then on its pixels are
    /// the desktop's.
    WindowId adoptWindow(const std::string& title);
    /// A shown window of that title, where it is, or 0.
    WindowId findWindow(const std::string& title) const;
    void resize(WindowId window, Size size);
    Size sizeOf(WindowId window) const;
    /// Sends what a window manager sends for the close button.
    void close(WindowId window);

    void click(Point position);
    void pressKey(const std::string& key);
    Bitmap picture(Size size) const;
    /// What the window shows, as the server holds it: its pixels as they come, blue, green, red and a spare byte, a
    /// row after another; nothing while it cannot be read. Quick enough to ask for again and again.
    std::optional<std::string> pixels(WindowId window) const;
    /// The same as a picture.
    std::optional<Bitmap> picture(WindowId window) const;
    const Process& server() const { return _server; }
    /// Runs xdotool on this desktop with those arguments, and gives what it wrote; throws where it fails.
    std::string xdotool(std::vector<std::string> arguments) const;

private:
    struct Connection;

    /// Longer and wider than what the game's library counts as a double click.
    static constexpr std::chrono::milliseconds DOUBLE_CLICK_TIME{700};
    static constexpr double DOUBLE_CLICK_RADIUS = 48;

    Process _server;
    Point _lastClick{-1000, -1000};
    std::chrono::steady_clock::time_point _lastClickTime;
    std::string _name;
    std::unique_ptr<Connection> _connection;
};

} // namespace boxcar::test
