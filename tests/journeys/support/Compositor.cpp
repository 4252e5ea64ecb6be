/*
 * Starts weston inside the test's X server and finds out what its clients show by reading the
 * pixels of weston's own window. The constructor waits for that window and then for the socket
 * that `environment()` names. Whatever differs from the configured background counts as a client's
 * window, so the configuration and the measuring must use the same colour. Input goes through the
 * desktop's pointer; its coordinates are also the screen's, because adopting the window moves it
 * to the desktop's top left corner.
 */
#include "journeys/support/Compositor.hpp"

#include "base/Numbers.hpp"

#include <fstream>

namespace boxcar::test {

namespace {

constexpr std::string_view SOCKET = "boxcar-0";
constexpr std::string_view SCREEN_TITLE = "Weston Compositor - screen0";
constexpr Size SCREEN_SIZE{1200, 900};
/// Lines of the screen with fewer pixels off the background than this hold no window, only the pointer.
constexpr int POINTER_SIZE = 64;

// Called while `_server` is being initialized, which works because `_runtimeDirectory` is declared
// before it. The colour is written as 0xff204060, opaque; `std::hex` adds no leading zeros, so a
// background below 0x100000 would come out too short.
std::string configurationIn(const TemporaryDirectory& directory) {
    const auto path = directory.path() / "compositor.ini";
    // Left idle, it would blank its screen.
    std::ofstream(path) << "[core]\nidle-time=0\n[shell]\nbackground-color=0xff" << std::hex << Compositor::BACKGROUND
                        << "\npanel-position=none\n";
    return path.string();
}

} // namespace

// Its own X11 back end: the headless one brings SDL down while it starts its video.
Compositor::Compositor(Desktop& desktop)
    : _desktop(desktop),
      _server({"env", "-i", "XDG_RUNTIME_DIR=" + _runtimeDirectory.path().string(), "DISPLAY=" + desktop.name(),
               "weston", "--backend=x11-backend.so", "--socket=" + std::string(SOCKET),
               "--width=" + std::to_string(toInt(SCREEN_SIZE.width)),
               "--height=" + std::to_string(toInt(SCREEN_SIZE.height)), "--use-pixman",
               "--config=" + configurationIn(_runtimeDirectory)}) {
    _screen = desktop.adoptWindow(std::string(SCREEN_TITLE));
    // Also ends when the server has died, whose output then tells why.
    await([&] { return std::filesystem::exists(_runtimeDirectory.path() / SOCKET) || _server.hasEnded(); },
          [&] { return "the compositor's socket; it has written:\n" + _server.output(); });
}

std::vector<std::string> Compositor::environment() const {
    return {"XDG_RUNTIME_DIR=" + _runtimeDirectory.path().string(), "WAYLAND_DISPLAY=" + std::string(SOCKET)};
}

std::optional<Rect> Compositor::windowArea() const {
    const std::optional<Bitmap> screen = _desktop.picture(_screen);
    return screen ? windowArea(*screen) : std::nullopt;
}

std::optional<Rect> Compositor::windowArea(const Bitmap& screen) const {
    std::vector<int> inRow(screen.height), inColumn(screen.width);
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
            if (screen.colorAt(x, y) != BACKGROUND) {
                ++inRow[y];
                ++inColumn[x];
            }
    // Gives the first index that counts and one past the last: rows of {0, 3, 800, 800, 0} give 2
    // and 4, as the 3 is only the pointer. If none counts, the result is the size and 0, an empty
    // span that the check below turns into nothing.
    const auto span = [](const std::vector<int>& counts) {
        const auto first = std::ranges::find_if(counts, [](int count) { return count > POINTER_SIZE; });
        const auto last = std::find_if(counts.rbegin(), counts.rend(), [](int count) { return count > POINTER_SIZE; });
        return std::pair{static_cast<int>(first - counts.begin()), static_cast<int>(counts.rend() - last)};
    };
    const auto [top, bottom] = span(inRow);
    const auto [left, right] = span(inColumn);
    if (bottom <= top || right <= left)
        return std::nullopt;
    return Rect{1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (bottom - top)};
}

std::optional<Bitmap> Compositor::shownWindow() const {
    // One picture serves both for finding the area and for cutting it out, so the two agree even
    // while the window moves.
    const std::optional<Bitmap> screen = _desktop.picture(_screen);
    const std::optional<Rect> area = screen ? windowArea(*screen) : std::nullopt;
    if (!area)
        return std::nullopt;
    Bitmap shown = Bitmap::filled(toInt(area->width), toInt(area->height), 0);
    // Copies row by row, as the screen's rows are longer than the window's. With four bytes a
    // pixel, column 5 of row 10 on a screen 1200 wide starts at 4 * (10 * 1200 + 5) = 48020.
    for (int y = 0; y < shown.height; ++y)
        std::copy_n(screen->pixels.begin() +
                        4 * (std::size_t{1} * (y + toInt(area->y)) * screen->width + toInt(area->x)),
                    4 * shown.width, shown.pixels.begin() + 4 * (std::size_t{1} * y * shown.width));
    return shown;
}

void Compositor::resizeWindow(Rect area, Size size) {
    const auto at = [](double x, double y) {
        return std::vector<std::string>{std::to_string(toInt(x)), std::to_string(toInt(y))};
    };
    // The compositor follows the pointer only from when it enters the screen's window; the corner is within the
    // window, as the binding takes the edges nearest the pointer.
    const Point corner{area.right() - 4, area.bottom() - 4};
    std::vector<std::string> arguments{"mousemove"};
    // The first position lies outside the screen's window, the second inside it. Each round ends
    // by opening the next "mousemove"; the last of these is dropped below, since a key press
    // follows.
    for (const auto& moves : {at(SCREEN_SIZE.width + 20, SCREEN_SIZE.height + 20), at(corner.x, corner.y)}) {
        arguments.insert(arguments.end(), moves.begin(), moves.end());
        arguments.insert(arguments.end(), {"sleep", "0.2", "mousemove"});
    }
    arguments.pop_back();
    arguments.insert(arguments.end(), {"keydown", "Super_L", "mousedown", "3", "mousemove"});
    // Moves by the difference in size, so the pointer's distance from the edge does not matter:
    // from 800x450 to 900x500 it goes 100 right and 50 down.
    const auto to = at(corner.x + size.width - area.width, corner.y + size.height - area.height);
    arguments.insert(arguments.end(), to.begin(), to.end());
    arguments.insert(arguments.end(), {"sleep", "0.2", "mouseup", "3", "keyup", "Super_L", "mousemove"});
    // Out of the way of the window's edges.
    const auto middle = at(area.x + size.width / 2, area.y + size.height / 2);
    arguments.insert(arguments.end(), middle.begin(), middle.end());
    _desktop.xdotool(std::move(arguments));
}

} // namespace boxcar::test
