#include "journeys/support/Compositor.hpp"

#include <fstream>

namespace boxcar::test {

namespace {

constexpr std::string_view SOCKET = "boxcar-0";
constexpr std::string_view SCREEN_TITLE = "Weston Compositor - screen0";
/// Lines of the screen with fewer pixels off the background than this hold no window, only the pointer.
constexpr int POINTER_SIZE = 64;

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
               "weston", "--backend=x11-backend.so", "--socket=" + std::string(SOCKET), "--width=1200", "--height=900",
               "--use-pixman", "--config=" + configurationIn(_runtimeDirectory)}) {
    _screen = desktop.adoptWindow(std::string(SCREEN_TITLE));
    await([&] { return std::filesystem::exists(_runtimeDirectory.path() / SOCKET) || _server.hasEnded(); },
          [&] { return "the compositor's socket; it has written:\n" + _server.output(); });
}

std::vector<std::string> Compositor::environment() const {
    return {"XDG_RUNTIME_DIR=" + _runtimeDirectory.path().string(), "WAYLAND_DISPLAY=" + std::string(SOCKET)};
}

std::optional<Bitmap> Compositor::shownWindow() const {
    const std::optional<Bitmap> screen = _desktop.picture(_screen);
    if (!screen)
        return std::nullopt;
    std::vector<int> inRow(screen->height), inColumn(screen->width);
    for (int y = 0; y < screen->height; ++y)
        for (int x = 0; x < screen->width; ++x)
            if (screen->colorAt(x, y) != BACKGROUND) {
                ++inRow[y];
                ++inColumn[x];
            }
    const auto span = [](const std::vector<int>& counts) {
        const auto first = std::ranges::find_if(counts, [](int count) { return count > POINTER_SIZE; });
        const auto last = std::find_if(counts.rbegin(), counts.rend(), [](int count) { return count > POINTER_SIZE; });
        return std::pair{static_cast<int>(first - counts.begin()), static_cast<int>(counts.rend() - last)};
    };
    const auto [top, bottom] = span(inRow);
    const auto [left, right] = span(inColumn);
    if (bottom <= top || right <= left)
        return std::nullopt;
    Bitmap shown = Bitmap::filled(right - left, bottom - top, 0);
    for (int y = top; y < bottom; ++y)
        std::copy_n(screen->pixels.begin() + 4 * (std::size_t{1} * y * screen->width + left), 4 * shown.width,
                    shown.pixels.begin() + 4 * (std::size_t{1} * (y - top) * shown.width));
    return shown;
}

} // namespace boxcar::test
