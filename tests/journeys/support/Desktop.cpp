/*
 * Runs an Xvfb server for a test and lets it see and drive the windows there. Input, moving and
 * resizing go through xdotool processes, while looking up windows, reading pixels and closing use
 * an Xlib connection of the test's own; both need the display name that the constructor waits for.
 * The windows belong to other programs and may vanish at any moment, and Xlib's default error
 * handler would then end the test's process. Lookups and pictures of a window therefore put in a
 * silent handler for a while, which is global to the process, and sync before restoring the old
 * one.
 */
#include "journeys/support/Desktop.hpp"

#include "base/Numbers.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cmath>
#include <regex>
#include <thread>

namespace boxcar::test {

namespace {

std::string wholeNumber(double value) {
    return std::to_string(toInt(value));
}

/// The title as a window manager shows it: the older property holds only what the client's locale can encode.
std::string titleOf(Display* display, ::Window window) {
    Atom type = None;
    int format = 0;
    unsigned long length = 0, remaining = 0;
    unsigned char* value = nullptr;
    // The length asked for is in units of four bytes, so up to 4096 bytes of title are read. The
    // length returned counts bytes, as the property's items are 8 bits wide.
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(display, "UTF8_STRING", False), &type, &format, &length, &remaining,
                           &value) != Success ||
        !value)
        return {};
    std::string title(reinterpret_cast<const char*>(value), length);
    XFree(value);
    return title;
}

/// A shown window of the root with that title, or none. A window may go while it is asked about.
::Window findShownWindow(Display* display, const std::string& title) {
    const auto oldHandler = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    ::Window found = 0;
    // Looks only at the root's direct children, which is where a program's windows are as long as
    // no window manager wraps them in frames.
    for (unsigned at = 0; at < count && !found; ++at) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[at], &attributes) && attributes.map_state == IsViewable &&
            titleOf(display, children[at]) == title)
            found = children[at];
    }
    if (children)
        XFree(children);
    // Waits until the server has answered everything, so that a late error still meets the silent
    // handler.
    XSync(display, False);
    XSetErrorHandler(oldHandler);
    return found;
}

/// Takes the image.
Bitmap toBitmap(XImage* image) {
    Bitmap bitmap = Bitmap::filled(image->width, image->height, 0);
    // The server's pixels are blue, green, red and a spare byte.
    std::uint8_t* const pixels = bitmap.pixels.data();
    // One index serves both pictures, as rows of four-byte pixels have no padding. Bytes 10, 20,
    // 30 of the image become 30, 20, 10; the fourth byte keeps what `filled` gave it.
    for (std::size_t at = 0, end = bitmap.pixels.size(); at < end; at += 4)
        for (const int channel : {0, 1, 2})
            pixels[at + channel] = static_cast<std::uint8_t>(image->data[at + 2 - channel]);
    XDestroyImage(image);
    return bitmap;
}

} // namespace

struct Desktop::Connection {
    // `unique_ptr` does not call its deleter on null, so a display that never opened is not
    // closed.
    std::unique_ptr<Display, int (*)(Display*)> display;
};

// The server picks a free display, and prints its number once it is ready.
Desktop::Desktop() : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}) {
    await(
        [this] {
            // Kept in a variable because the match holds iterators into the string.
            const std::string output = _server.output();
            // The number counts only once its line has ended: output read halfway through "99"
            // must not give ":9".
            if (std::smatch line; std::regex_search(output, line, std::regex(R"((^|\n)(\d+)\n)")))
                _name = ":" + line.str(2);
            return !_name.empty() || _server.hasEnded();
        },
        [] { return "Xvfb"; });
    _connection = std::make_unique<Connection>(
        Connection{{_name.empty() ? nullptr : XOpenDisplay(_name.c_str()), XCloseDisplay}});
    if (!_connection->display)
        throw std::runtime_error("Xvfb does not start: " + _server.output());
}

// Defined here because `Connection` must be complete where its pointer is destroyed.
Desktop::~Desktop() = default;

std::string Desktop::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"env", "DISPLAY=" + _name, "xdotool"});
    // `env` sets DISPLAY for this one process and leaves the test's own environment alone. Asking
    // for the exit code waits for the tool, so its input has been sent when this returns.
    Process tool(std::move(arguments));
    if (tool.exitCode() != 0)
        throw std::runtime_error("xdotool has failed: " + tool.output());
    return tool.output();
}

Desktop::WindowId Desktop::adoptWindow(const std::string& title) {
    WindowId window = 0;
    await([&] { return (window = findWindow(title)) != 0; }, [&] { return "a window named " + title; });
    // At the root's top left corner, a point in the window has the same coordinates on the
    // desktop, which `click` and `picture(Size)` count on.
    xdotool({"windowmove", std::to_string(window), "0", "0"});
    return window;
}

Desktop::WindowId Desktop::findWindow(const std::string& title) const {
    return findShownWindow(_connection->display.get(), title);
}

void Desktop::resize(WindowId window, Size size) {
    xdotool({"windowsize", std::to_string(window), wholeNumber(size.width), wholeNumber(size.height)});
}

Size Desktop::sizeOf(WindowId window) const {
    const std::string geometry = xdotool({"getwindowgeometry", "--shell", std::to_string(window)});
    // Reads lines such as "WIDTH=800"; a name that is not in the output gives 0.
    const auto valueOf = [&](const std::string& name) {
        const auto at = geometry.find(name + "=");
        return at == std::string::npos ? 0.0 : std::stod(geometry.substr(at + name.size() + 1));
    };
    return {valueOf("WIDTH"), valueOf("HEIGHT")};
}

void Desktop::close(WindowId window) {
    Display* const display = _connection->display.get();
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    // Asks as a window manager does when its close button is pressed: the program gets an event
    // and ends in its own way, where killing its connection would cut it off. Format 32 means that
    // the data is read from `l`.
    request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, window, False, NoEventMask, &request);
    // Xlib buffers requests; without this the event could stay unsent until the next call.
    XSync(display, False);
}

void Desktop::click(Point position) {
    // A player reads a bubble before answering it: two quick clicks on one spot would be a double click, whose second
    // click the next bubble ignores.
    const auto now = std::chrono::steady_clock::now();
    // Only a click near the last one waits, and only for what is left of the double click time:
    // `sleep_until` returns at once for a moment already past.
    if (const Point step = position - _lastClick; std::hypot(step.x, step.y) < DOUBLE_CLICK_RADIUS)
        std::this_thread::sleep_until(_lastClickTime + DOUBLE_CLICK_TIME);
    xdotool({"mousemove", wholeNumber(position.x), wholeNumber(position.y), "click", "1"});
    _lastClick = position;
    // Read again after xdotool has ended, so the next wait counts from a moment when this click
    // had surely been sent.
    _lastClickTime = std::max(now, std::chrono::steady_clock::now());
}

void Desktop::pressKey(const std::string& key) {
    xdotool({"key", key});
}

Bitmap Desktop::picture(Size size) const {
    Display* const display = _connection->display.get();
    // Reads the root window, so it shows whatever lies on top there. The area must fit the
    // 1280x1024 screen, as the server refuses an image that reaches beyond it.
    XImage* const image =
        XGetImage(display, DefaultRootWindow(display), 0, 0, toInt(size.width), toInt(size.height), AllPlanes, ZPixmap);
    return toBitmap(image);
}

std::optional<std::string> Desktop::pixels(WindowId window) const {
    Display* const display = _connection->display.get();
    XWindowAttributes attributes{};
    const auto oldHandler = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XImage* const image =
        XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable
            ? XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap)
            : nullptr;
    XSync(display, False);
    XSetErrorHandler(oldHandler);
    if (!image)
        return std::nullopt;
    // The bytes stay in the server's own layout, which is enough to tell whether two pictures
    // differ. They are copied before the image, which owns them, is destroyed.
    std::string pixels(image->data, static_cast<std::size_t>(image->bytes_per_line) * image->height);
    XDestroyImage(image);
    return pixels;
}

std::optional<Bitmap> Desktop::picture(WindowId window) const {
    Display* const display = _connection->display.get();
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes))
        return std::nullopt;
    const auto oldHandler = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XImage* const image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    XSync(display, False);
    XSetErrorHandler(oldHandler);
    // `toBitmap` also frees the image, so nothing is left to destroy here.
    return image ? std::optional(toBitmap(image)) : std::nullopt;
}

} // namespace boxcar::test
