#include "platform/runtime/Runtime.hpp"

#include "base/AppScope.hpp"
#include "platform/animation/Juggler.hpp"
#include "platform/runtime/DisplayErrors.hpp"
#include "platform/runtime/System.hpp"
#include "platform/runtime/Window.hpp"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <future>
#include <mutex>
#include <random>
#include <semaphore.h>
#include <thread>

namespace boxcar {

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// A drawn frame normally waits for the display; this is the pace where it does not.
constexpr Seconds SHORTEST_FRAME{1.0 / 75};
constexpr Seconds IDLE_TURN{1.0 / 50};
/// After a hiccup, animations go on from where they were instead of jumping: a turn is no longer than this, or than
/// the wait that it took, where that was longer.
constexpr Seconds LONGEST_TURN{0.25};
/// A wait that ends this much after its time still lands on the step that it waited for.
constexpr double LATE_WAKE = 0.02;
/// Sums of steps that should meet a step of the rest clock may fall short of it by rounding.
constexpr double STEP_TOLERANCE = 1e-6;
/// Calls that keep posting calls must not starve the frame.
constexpr int MAX_POST_ROUNDS = 256;

Runtime* currentRuntime = nullptr;
volatile std::sig_atomic_t wasAskedToStop = 0;

/// The loop sleeps for as long as nothing is due, which a request to stop must not wait out. A signal's handler may do
/// little more than post a semaphore, so a thread of the runtime's own waits on that and wakes the loop: SDL's wait by
/// an event that means nothing else, a sleep without SDL by a condition.
sem_t stopSignalled;
const bool canSignalStop = sem_init(&stopSignalled, 0, 0) == 0;
std::atomic<bool> isWatchingForStop = false;
std::mutex stopMutex;
std::condition_variable stopAsked;

void watchForStop() {
    // SDL keeps data for each thread that calls it, and frees it by itself only for threads of its own.
    struct ThreadData {
        ~ThreadData() { SDL_TLSCleanup(); }
    } threadData;
    for (;;) {
        if (sem_wait(&stopSignalled) != 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (!isWatchingForStop)
            return;
        { const std::scoped_lock lock(stopMutex); }
        stopAsked.notify_all();
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    }
}

RuntimeOptions withSystemDefaults(RuntimeOptions options, const Descriptor& descriptor) {
    if (!options.applicationDirectory)
        options.applicationDirectory = System::executableDirectory();
    if (!options.storageDirectory)
        options.storageDirectory = System::dataHome() / descriptor.id;
    if (!options.seed)
        options.seed = std::random_device()();
    if (!options.languages)
        options.languages = System::preferredLanguages();
    return options;
}

} // namespace

Runtime::Runtime(RuntimeOptions options)
    : _descriptor(Descriptor::read()), _options(withSystemDefaults(std::move(options), _descriptor)),
      _window(std::make_unique<Window>(_descriptor, _options)), _random(*_options.seed) {
    if (currentRuntime)
        throw std::logic_error("There is a runtime already");
    currentRuntime = this;
    // From here on a request to stop waits for the loop, so that it never lands in the middle of a save.
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) {
            wasAskedToStop = 1;
            if (canSignalStop)
                sem_post(&stopSignalled);
        });
    if (canSignalStop) {
        isWatchingForStop = true;
        _stopWatcher = std::thread(watchForStop);
    }
}

Runtime::~Runtime() {
    if (_stopWatcher.joinable()) {
        isWatchingForStop = false;
        sem_post(&stopSignalled);
        _stopWatcher.join();
    }
    removeEventListeners();
    _postedCalls.clear();
    AppScope::clear();
    currentRuntime = nullptr;
}

Runtime& Runtime::instance() {
    return require(currentRuntime);
}

bool Runtime::isAskedToStop() {
    return wasAskedToStop != 0;
}

void Runtime::openWindowWhile(const std::function<void()>& start) {
    std::exception_ptr startFailure;
    std::promise<void> hasStarted;
    const auto startThread = std::make_shared<std::atomic<std::thread::id>>();
    // A display lost meanwhile ends the process only once the start, and any save in it, is over, and what it wrote
    // is undone: the game was never played. The start itself may be the one to meet it, and cannot wait for its end.
    DisplayErrors::setBeforeLeaving([this, startThread, started = hasStarted.get_future().share()] {
        if (std::this_thread::get_id() != startThread->load())
            started.wait();
        undoHeldStart(std::exchange(_heldStart, {}));
    });
    _isStartingAside = true;
    std::thread starting([&] {
        startThread->store(std::this_thread::get_id());
        // SDL keeps data for each thread that calls it, and frees it by itself only for threads of its own.
        struct ThreadData {
            ~ThreadData() { SDL_TLSCleanup(); }
        } threadData;
        try {
            start();
        } catch (...) {
            startFailure = std::current_exception();
        }
        hasStarted.set_value();
    });
    try {
        window();
    } catch (const std::exception&) {
        // The start goes on to its end, so that no save is cut short; what it says comes first.
    }
    starting.join();
    DisplayErrors::setBeforeLeaving({});
    settleStart(startFailure, std::exchange(_heldStart, {}));
}

void Runtime::settleStart(std::exception_ptr failure, const std::vector<HeldStart>& held) {
    // The save's own failure comes first: the start would have met it before it asked for a window.
    if (!failure) {
        try {
            window();
            // What the start wished of the window while it opened.
            keepScreenAwake();
            // The start stands: from here on, what is asked of the runtime is done at once, within a keep too.
            _isStartingAside = false;
            for (const auto& each : held)
                if (const auto keptAlive = each.owner.retain(); each.owner.isAlive())
                    each.keep();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (!failure)
        return;
    // A failed start never stands, and what still waits for it, such as what it tracked, is dropped with it.
    _isStartingAside = true;
    undoHeldStart(held);
    std::rethrow_exception(failure);
}

void Runtime::undoHeldStart(const std::vector<HeldStart>& held) {
    for (auto each = held.rbegin(); each != held.rend(); ++each) {
        if (const auto keptAlive = each->owner.retain(); each->owner.isAlive()) {
            try {
                each->undo();
            } catch (const std::exception&) {
                // What cannot be undone is left as a killed start would leave it; the failure is what to tell.
            }
        }
    }
}

void Runtime::keepOnceStarted(Owner owner, std::function<void()> keep, std::function<void()> undo) {
    if (_isStartingAside)
        _heldStart.push_back({std::move(owner), std::move(keep), std::move(undo)});
    else
        keep();
}

Window& Runtime::window() const {
    // SDL wants the window, its context and its events on one thread.
    if (std::this_thread::get_id() != _windowThread)
        throw std::logic_error("The window belongs to the thread that made the runtime");
    if (!std::exchange(_isWindowOpen, true)) {
        try {
            _window->open();
            // A start beside the window may change its wish until it is over; settling the start applies it.
            if (!_isStartingAside)
                keepScreenAwake();
        } catch (const std::exception&) {
            _openingFailure = std::current_exception();
        }
    }
    if (_openingFailure)
        std::rethrow_exception(_openingFailure);
    return *_window;
}

void Runtime::begin() {
    if (std::exchange(_hasBegun, true))
        return;
    if (!_exitCode)
        setActive(true);
    // What the start-up has asked for gets done while the window may still be opening, on the start's worker.
    if (!_exitCode)
        turn(0);
}

/// Until input comes or the time is up, where the system can wake for input; elsewhere there is none to wait for.
void waitForInputUntil(Clock::time_point deadline) {
    static const bool canWait = [] {
        const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        return driver == "x11" || driver == "wayland";
    }();
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (milliseconds <= 0)
        return;
    // Its clock counts whole milliseconds, and may end the wait early.
    if (canWait && SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds)) != 0)
        return;
    std::unique_lock lock(stopMutex);
    stopAsked.wait_until(lock, deadline, [] { return wasAskedToStop != 0; });
}

int Runtime::run() {
    begin();
    window();

    // The moment of the wall clock that the uptime stands for, and the uptime that the loop last waited for.
    auto previous = Clock::now();
    double waited = 0;
    while (!_exitCode) {
        const auto start = Clock::now();
        const long framesBefore = _window->frameCount();
        if (wasAskedToStop)
            raiseExiting();
        _window->pollEvents(*this);
        if (_exitCode)
            break;
        double seconds = Seconds(start - previous).count();
        // A turn that the loop slept for lands on the step of the rest clock it was due at, however late it woke.
        if (waited > 0 && seconds >= waited && seconds < waited + LATE_WAKE)
            seconds = waited;
        if (const double longest = std::max(LONGEST_TURN.count(), waited); seconds > longest) {
            seconds = longest;
            previous = start;
        } else {
            previous += std::chrono::duration_cast<Clock::duration>(Seconds(seconds));
        }
        turn(seconds);
        dispatchGuarded(DRAW);

        const bool hasDrawn = _window->frameCount() > framesBefore;
        waited = timeToNextTurn();
        auto next = waited > 0 ? previous + std::chrono::duration_cast<Clock::duration>(Seconds(waited))
                               : start + std::chrono::duration_cast<Clock::duration>(IDLE_TURN);
        if (hasDrawn) {
            const auto paced = start + std::chrono::duration_cast<Clock::duration>(SHORTEST_FRAME);
            next = waited > 0 ? std::max(next, paced) : paced;
            // At rest one wait covers the pace too, so that the loop wakes once a frame rather than twice; input that
            // comes sooner still waits for the pace.
            if (next > paced)
                waitForInputUntil(next);
            std::this_thread::sleep_until(paced);
        }
        waitForInputUntil(next);
    }
    return *_exitCode;
}

double Runtime::timeToNextTurn() const {
    const double due =
        std::min({_expectedChange, ticker().timeToChange(), _postedCalls.empty() ? NEVER : 0.0, LONGEST_WAIT});
    if (due <= 0)
        return 0;
    const double step = std::ceil((_uptime + due) / REST_STEP - STEP_TOLERANCE) * REST_STEP;
    return std::max(0.0, step - _uptime);
}

void Runtime::turn(double seconds) {
    _expectedChange = NEVER;
    _uptime += seconds;
    runPostedCalls();
    ticker().advanceTime(seconds);
    dispatchGuarded(TURN, seconds);
    releaseRemovedObjects();
}

void Runtime::post(Owner owner, std::function<void()> call) {
    _postedCalls.push_back({std::move(owner), std::move(call)});
}

void Runtime::runPostedCalls() {
    for (int round = 0; round < MAX_POST_ROUNDS && !_postedCalls.empty() && !_exitCode; ++round) {
        for (const auto& posted : std::exchange(_postedCalls, {}))
            if (const auto keptAlive = posted.owner.retain(); posted.owner.isAlive())
                runGuarded(posted.call);
        releaseRemovedObjects();
    }
}

bool Runtime::dispatchGuarded(std::string_view type, Payload data) {
    Event event{type, std::move(data)};
    dispatchEventGuarded(event);
    return event.isDefaultPrevented;
}

void Runtime::exit(int code) {
    if (_exitCode.value_or(0) == 0)
        _exitCode = code;
}

void Runtime::raiseExiting() {
    if (!std::exchange(_hasRaisedExiting, true))
        dispatchGuarded(EXITING);
    exit();
}

void Runtime::setActive(bool isActive) {
    if (std::exchange(_isActive, isActive) != isActive)
        dispatchGuarded(isActive ? ACTIVATE : DEACTIVATE);
}

void Runtime::pressKey(Key key) {
    if (_isActive && !dispatchGuarded(KEY_DOWN, key) && key == Key::BACK)
        raiseExiting();
}

void Runtime::typeText(std::string_view text) {
    if (_isActive)
        dispatchGuarded(TEXT_INPUT, text);
}

void Runtime::movePointer(PointerInput input) {
    if (_isActive)
        dispatchGuarded(POINTER, input);
}

void Runtime::loseGpuContext() {
    window().recreateContext();
    dispatchGuarded(CONTEXT_RECREATED);
}

Size Runtime::screenSize() const {
    // Known before the window has opened.
    return _window->screenSize();
}

Size Runtime::largestScreenSize() const {
    return _window->largestScreenSize();
}

double Runtime::now() const {
    if (_options.startTime)
        return std::floor(*_options.startTime + _uptime * 1000);
    return std::floor(Seconds(std::chrono::system_clock::now().time_since_epoch()).count() * 1000);
}

void Runtime::setKeepAwake(bool keepsAwake) {
    _keepsAwake = keepsAwake;
    // A window yet to open takes the wish over once it is open, and a start beside it hands it over once joined.
    if (std::this_thread::get_id() == _windowThread && _isWindowOpen && !_openingFailure && !_isStartingAside)
        keepScreenAwake();
}

void Runtime::keepScreenAwake() const {
    if (_keepsAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool Runtime::openLink(const std::string& url) {
    // Anything else could have the desktop open a local file or start a program.
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        return false;
    _openedLinks.push_back(url);
    return isHeadless() || SDL_OpenURL(url.c_str()) == 0;
}

void Runtime::setClipboardText(const std::string& text) {
    window();
    SDL_SetClipboardText(text.c_str());
}

std::string Runtime::clipboardText() const {
    window();
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

} // namespace boxcar
