#pragma once

#include "platform/display/Stage.hpp"
#include "platform/mvc/Notification.hpp"
#include "platform/runtime/Runtime.hpp"
#include "support/TemporaryDirectory.hpp"

namespace boxcar {
class TextField;
}

namespace boxcar::test {

struct DriverOptions {
    Size screen{1280, 720};
    std::uint64_t seed = 1;
    std::vector<std::string> languages{"en-US"};
    /// By default a temporary directory, and the build's application directory.
    std::optional<std::filesystem::path> storageDirectory;
    std::optional<std::filesystem::path> applicationDirectory;
    /// An X display to show the window on, as well; off screen only when empty.
    std::string desktop;
    bool copiesWholeFrames = false;
};

/// Runs the app off screen on a hand-advanced clock, and uses it as a player would. What cannot be done throws,
/// which fails the test. So does any uncaught error or missing texture that the test has not taken with `takeErrors`.
class Driver {
public:
    static constexpr double FRAME = 1.0 / 30;

    explicit Driver(DriverOptions options = {});
    virtual ~Driver();

    /// An empty stage 800 units wide, for tests of the platform alone.
    Stage& showEmptyStage();
    /// Ends the run, without the exiting event, and sets up a new one on the same storage.
    void reset();

    Runtime& runtime() { return *_runtime; }
    const std::filesystem::path& storageDirectory() const { return *_options.storageDirectory; }

    // Time. Frames are laid out but not drawn.
    void step(double seconds = FRAME);
    void wait(double seconds);
    void waitUntil(const std::function<bool()>& condition, std::string_view what = "the condition",
                   double timeout = 60);

    // What is on the stage and not hidden, bottom first.
    std::vector<Ptr<DisplayObject>> visibleObjects() const;
    template <class T>
    std::vector<Ptr<T>> findAll() const {
        std::vector<Ptr<T>> found;
        for (const auto& object : visibleObjects())
            if (auto match = std::dynamic_pointer_cast<T>(object))
                found.push_back(std::move(match));
        return found;
    }
    /// The topmost of that class, or null.
    template <class T>
    Ptr<T> find() const {
        const auto found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }
    /// The topmost object with that name, or else texture name, or else text (ignoring case and outer blanks).
    Ptr<DisplayObject> find(std::string_view nameOrText) const;
    /// The texts, without outer blanks.
    std::vector<std::string> visibleTexts() const;
    /// Whether some text holds `part`, ignoring case.
    bool shows(std::string_view part) const;

    // Touches, in stage coordinates, through the real hit test.
    /// Whether a touch on the middle of the object reaches it, or the button that it is part of.
    bool canTouch(const DisplayObject& object) const;
    /// Waits for the object to appear and be reachable, then taps its middle.
    void tap(std::string_view nameOrText, double timeout = 10);
    void tap(const DisplayObject& object);
    void tapAt(Point position);
    /// Two clicks at one spot, as quick as a mouse's double click.
    void doubleTapAt(Point position);
    /// Told of each tap before it is made.
    std::function<void(Point)> beforeTap;
    void drag(Point from, Point to);
    void touch(TouchPhase phase, Point position, int clicks = 1);
    void pressBack();

    Bitmap screenshot();
    /// Writes `<name>.png` if the variable BOXCAR_SCREENSHOTS names a directory.
    void saveScreenshot(const std::string& name);

    /// Every notification since the start or the last `clearNotifications`, in the order of sending.
    /// Only names are kept, since a body can hold a whole game alive.
    const std::vector<std::string>& notifications() const { return _notifications; }
    int countOf(std::string_view notification) const;
    /// Shown each notification as it is sent, before its receivers.
    std::function<void(const Notification&)> onNotification;
    void clearNotifications() { _notifications.clear(); }

    /// The log lines of this run. The variable BOXCAR_LOG also prints them.
    const std::vector<std::string>& log() const { return _log; }
    bool hasLogged(std::string_view part) const;
    /// The uncaught errors and missing textures so far, which then no longer fail the test.
    std::vector<std::string> takeErrors() { return std::exchange(_errors, {}); }

protected:
    /// Starts noting the notifications of the facade that is installed now.
    void traceNotifications();

    // All time and every touch reach the app through these, where a benchmark can put its stopwatch.
    virtual void passTime(double seconds) { _runtime->turn(seconds); }
    virtual void passPointer(PointerInput input) { _runtime->movePointer(input); }

private:
    void startRuntime();
    void noteLogLine(std::string_view line);
    std::string describeScreen() const;

    TemporaryDirectory _temporaryStorage;
    DriverOptions _options;
    std::vector<std::string> _notifications;
    std::vector<std::string> _log;
    std::vector<std::string> _errors;
    Ptr<Runtime> _runtime;
};

} // namespace boxcar::test
