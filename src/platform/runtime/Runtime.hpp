#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Geometry.hpp"
#include "base/Random.hpp"
#include "platform/runtime/Input.hpp"

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

namespace boxcar {

class Window;

/// Everything that enters the game from outside. A test fixes it; what is left unset comes from the system.
struct RuntimeOptions {
    Size windowSize{1280, 720};
    bool isFullscreen = false;
    /// No window on the desktop and no sound device; time passes only through `Runtime::turn`.
    bool isHeadless = false;
    /// An X display on which even a headless run shows its window, for tests of what a real window shows.
    std::string desktop;
    /// Frames are kept in a texture and copied whole into the window, as where the system offers no better way.
    bool copiesWholeFrames = false;
    std::optional<std::filesystem::path> applicationDirectory;
    std::optional<std::filesystem::path> storageDirectory;
    std::optional<std::uint64_t> seed;
    /// Milliseconds since the epoch at the start; the wall clock then follows the turns.
    std::optional<double> startTime;
    std::optional<std::vector<std::string>> languages;
};

/// What `data/descriptor.json` says about the application.
struct Descriptor {
    std::string id;
    std::string name;
    std::string versionNumber;
    /// What the window shows before anything is drawn on it, as 0xRRGGBB.
    std::uint32_t backgroundColor = 0;

    static Descriptor read();
};

struct DeviceInfo {
    std::string osName;
    std::string osVersion;
    std::string manufacturer;
    std::string model;
};

/// The application's surroundings: the window, the main loop, focus, input, time, chance and directories.
/// There is one at a time, and every `appScoped` object ends with it.
class Runtime final : public EventDispatcher {
public:
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view EXITING = "exiting";
    /// Data: a `Key`. The back key ends the app unless a listener prevents that.
    static constexpr std::string_view KEY_DOWN = "keyDown";
    /// Data: the typed text.
    static constexpr std::string_view TEXT_INPUT = "textInput";
    /// Data: a `PointerInput`.
    static constexpr std::string_view POINTER = "pointer";
    /// Once per turn, also in the background. Data: the seconds that have passed, a double.
    static constexpr std::string_view TURN = "turn";
    /// After each turn of `run`.
    static constexpr std::string_view DRAW = "draw";
    /// The GPU context was lost and a new one exists.
    static constexpr std::string_view CONTEXT_RECREATED = "contextRecreated";

    /// What moves at rest keeps to this one clock, so that it all changes in the same frames: often enough for the
    /// figures' slow sway and for the art's clips, which run at 15 frames a second.
    static constexpr double REST_STEP = 1.0 / 15;
    /// The loop takes a turn at least this often, whatever is due. What changes says when (`expectChangeIn`), and
    /// input and a request to stop wake the loop, so this is only a net.
    static constexpr double LONGEST_WAIT = 1.0;

    /// Settles the window's size; the thread that makes the runtime is the one that makes the window, takes its events
    /// and draws. Throws when there is no display.
    explicit Runtime(RuntimeOptions options);
    ~Runtime() override;

    /// Throws when there is no runtime.
    static Runtime& instance();
    /// Whether SIGINT or SIGTERM has come since a runtime was made; the loop then ends at its next turn.
    static bool isAskedToStop();

    /// Activates the app, runs turns until it exits, and returns the exit code.
    /// Activates the app and takes a first turn, which draws nothing; `run` does so itself if it has not been done.
    void begin();
    int run();

    /// One turn of the loop without input or drawing: posted calls, the ticker, `TURN`, and the end of the frame.
    void turn(double seconds);
    /// For the listeners of a turn and of its drawing: something of theirs changes within `seconds`.
    void expectChangeIn(double seconds) { _expectedChange = std::min(_expectedChange, seconds); }
    /// After a turn and its drawing, how many seconds the loop may wait for input before the next turn: 0 where
    /// something may change in any turn; otherwise until the step of the rest clock at or after the soonest thing
    /// due, `LONGEST_WAIT` at most before that rounding.
    double timeToNextTurn() const;

    /// Runs `call` in a later turn, also while the stage is stopped. A call posted by such a call need not wait for
    /// the next frame.
    void post(Owner owner, std::function<void()> call);

    /// Ends the loop after the current event. A code other than 0 is never replaced by 0.
    void exit(int code = 0);
    /// Raises `EXITING`, once per run, and exits.
    void raiseExiting();
    /// Whether the start is still running beside the opening window. Until it is over, what may wait should not be left
    /// on the disk, in case the start fails. False again before what the start held is kept; true for good once the
    /// start has failed.
    bool isStarting() const { return _isStartingAside; }
    /// Set once the app has been asked to exit.
    std::optional<int> exitCode() const { return _exitCode; }

    // What the system reports. The loop calls these, and so may a test; input is dropped in the background.
    void setActive(bool isActive);
    void pressKey(Key key);
    void typeText(std::string_view text);
    void movePointer(PointerInput input);
    void loseGpuContext();

    bool isActive() const { return _isActive; }
    bool isHeadless() const { return _options.isHeadless; }
    /// Makes the window and its context, which shows the app's background colour from the start, while `start` runs on
    /// a worker: loading the graphics driver is most of a window's cost, and the start need not wait for it. `start`
    /// may use anything but the window; what it asks of the window (`setKeepAwake`) is done on this thread once it
    /// has been joined. Throws what `start` threw, or else what opening threw, or else what keeping the start's
    /// writes threw (`keepOnceStarted`).
    void openWindowWhile(const std::function<void()>& start);
    /// For what the start writes beside the opening window, which is to stay only if the game can be played: `keep`
    /// runs on this thread once the start is over and the window stands, and may throw, which fails the start; `undo`
    /// runs once the start, the window or a `keep` has failed. Outside such a start, and so within a `keep`, `keep`
    /// runs at once.
    void keepOnceStarted(Owner owner, std::function<void()> keep, std::function<void()> undo);
    /// Opens the window the first time, if `openWindowWhile` has not; throws if it could not. Only the thread that made
    /// the runtime may use it.
    Window& window() const;
    /// The size in pixels of the screen that the window stood for at the start; it never changes.
    Size screenSize() const;
    /// The largest size in pixels that the window may show that screen at (`Window::largestScreenSize`).
    Size largestScreenSize() const;

    Random& random() { return _random; }
    /// The wall clock, in milliseconds since the epoch.
    double now() const;
    /// The seconds that the turns have added up to.
    double uptime() const { return _uptime; }

    const Descriptor& descriptor() const { return _descriptor; }
    const std::filesystem::path& applicationDirectory() const { return *_options.applicationDirectory; }
    /// A folder of the application directory whose files stand in for those of the same path outside it, such as the
    /// lighter pictures for a small screen; none at first. Set it before reading what it holds.
    void setAppOverlay(std::filesystem::path folder) { _appOverlay = std::move(folder); }
    const std::filesystem::path& appOverlay() const { return _appOverlay; }
    /// Need not exist yet.
    const std::filesystem::path& storageDirectory() const { return *_options.storageDirectory; }
    /// Best first, like "de-DE"; never empty.
    const std::vector<std::string>& preferredLanguages() const { return *_options.languages; }
    static DeviceInfo deviceInfo();

    /// Whether the screen may dim. Asked beside the opening window, it is done once the start is over.
    void setKeepAwake(bool keepsAwake);
    bool keepsAwake() const { return _keepsAwake; }
    /// Opens a web link in the browser, and tells whether that worked. Headless, it is only noted.
    bool openLink(const std::string& url);
    const std::vector<std::string>& openedLinks() const { return _openedLinks; }
    void setClipboardText(const std::string& text);
    std::string clipboardText() const;

private:
    struct PostedCall {
        Owner owner;
        std::function<void()> call;
    };
    struct HeldStart {
        Owner owner;
        std::function<void()> keep;
        std::function<void()> undo;
    };

    void runPostedCalls();
    /// Keeps or undoes what the start held back; throws the first failure of the start, then of the window, then of
    /// keeping.
    void settleStart(std::exception_ptr failure, const std::vector<HeldStart>& held);
    static void undoHeldStart(const std::vector<HeldStart>& held);
    void keepScreenAwake() const;
    /// Returns whether a listener prevented the default.
    bool dispatchGuarded(std::string_view type, Payload data = {});

    Descriptor _descriptor;
    RuntimeOptions _options;
    std::unique_ptr<Window> _window;
    std::thread::id _windowThread = std::this_thread::get_id();
    mutable bool _isWindowOpen = false;
    /// Asked of the window, and applied only on its thread. It lies with the window's state, apart from the flags
    /// that the start sets, so that a thread checker keeps track of every access to it.
    bool _keepsAwake = false;
    mutable std::exception_ptr _openingFailure;
    SeededRandom _random;
    std::vector<PostedCall> _postedCalls;
    std::vector<HeldStart> _heldStart;
    std::vector<std::string> _openedLinks;
    std::filesystem::path _appOverlay;
    std::optional<int> _exitCode;
    double _uptime = 0;
    double _expectedChange = 0;
    bool _isActive = false;
    bool _hasRaisedExiting = false;
    bool _hasBegun = false;
    bool _isStartingAside = false;
    std::thread _stopWatcher;
};

} // namespace boxcar
