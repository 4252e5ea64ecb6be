#pragma once

#include "journeys/support/Desktop.hpp"
#include "support/GameDriver.hpp"

namespace boxcar::test {

/// The real executable, in a window on a machine without a sound card. A guide leads the way: the same game, inside
/// the test and on a copy of the same saves. Each tap of the guide's is repeated with the mouse as soon as the window
/// has caught up, which its log and its pixels tell; so no position is written down and no wait is a guess.
class ShippedGame {
public:
    static constexpr Size START_SIZE{800, 450};

    /// Saves go below `dataHome`. The environment holds nothing but what it needs, and `environment`.
    ShippedGame(Desktop& desktop, const std::filesystem::path& dataHome, std::vector<std::string> environment = {});

    GameDriver& guide() { return _guide; }
    Process& process() { return _process; }
    const std::filesystem::path& storageDirectory() const { return _storage; }

    /// Waits until this part of the stage looks in the window as it does to the guide.
    void awaitLook(Rect area);
    void awaitLogLine(std::string_view part);
    Bitmap picture() const { return _desktop.picture(_size); }

    void resize(Size size);
    void pressEscape();
    void closeWindow() { _desktop.close(_window); }

private:
    void repeatTap(Point position);
    void awaitWhileRunning(const std::function<bool()>& condition, const std::string& what);
    /// Where a point of the stage belongs, with the picture as large as fits and centred.
    Point inWindow(Point position) const;

    Desktop& _desktop;
    std::filesystem::path _storage;
    TemporaryDirectory _guidesStorage;
    GameDriver _guide;
    Process _process;
    Desktop::WindowId _window = 0;
    Size _size = START_SIZE;
};

} // namespace boxcar::test
