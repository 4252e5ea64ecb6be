#include "game/GameRunner.hpp"
#include "log/Logger.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/System.hpp"
#include "platform/text/Fonts.hpp"
#include "support/TemporaryDirectory.hpp"

#include <SDL.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>

struct sqlite3;

namespace boxcar::test {
namespace {

using testing::ElementsAre;

/// The longest that a held opening of the save waits for the window, so that a window that never shows fails the test
/// rather than hanging it.
constexpr std::chrono::seconds LONGEST_HOLD{60};

/// While armed, the next opening of a save waits until the window has shown its first frame: a save folder slow
/// enough that the window stands before the start has read a thing.
struct HeldOpening {
    std::atomic<bool> isArmed = false;
    std::promise<void> shown;
    std::shared_future<void> hasShown = shown.get_future().share();
    std::atomic<bool> hasPresented = false;
};

HeldOpening*& heldOpening() {
    static HeldOpening* held = nullptr;
    return held;
}

template <class Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace
} // namespace boxcar::test

// The program's own definitions come before the libraries', so these stand between the game and them.
extern "C" {

int sqlite3_open_v2(const char* file, sqlite3** database, int flags, const char* vfs) {
    using boxcar::test::heldOpening;
    static auto* const call = boxcar::test::next<int(const char*, sqlite3**, int, const char*)>("sqlite3_open_v2");
    if (auto* held = heldOpening(); held && held->isArmed.exchange(false))
        held->hasShown.wait_for(boxcar::test::LONGEST_HOLD);
    return call(file, database, flags, vfs);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    using boxcar::test::heldOpening;
    static auto* const call = boxcar::test::next<decltype(SDL_RenderPresent)>("SDL_RenderPresent");
    call(renderer);
    if (auto* held = heldOpening(); held && !held->hasPresented.exchange(true))
        held->shown.set_value();
}
}

namespace boxcar::test {
namespace {

/// The game's own start, as the program makes it: the fonts ahead, the start on a worker while this thread opens the
/// window, and the start's first turn there too.
class StartBesideTheWindow : public testing::Test {
protected:
    StartBesideTheWindow() {
        heldOpening() = &_held;
        Logger::setSink([this](std::string_view line) {
            if (Logger::isWarningOrError(line))
                ADD_FAILURE() << line;
        });
    }
    ~StartBesideTheWindow() override {
        _runtime.reset();
        heldOpening() = nullptr;
    }

    Runtime& runtime() {
        if (!_runtime)
            _runtime = create<Runtime>(RuntimeOptions{
                .isHeadless = true,
                .applicationDirectory = System::executableDirectory().parent_path() / "app",
                .storageDirectory = _storage.path(),
                .seed = 1,
                .languages = std::vector<std::string>{"en-GB"},
            });
        return *_runtime;
    }

    void startTheGame() {
        Fonts::prepareAhead();
        runtime().openWindowWhile([this] {
            create<GameRunner>();
            runtime().begin();
        });
    }

    HeldOpening _held;
    TemporaryDirectory _storage;
    Ptr<Runtime> _runtime;
};

TEST_F(StartBesideTheWindow, ThatOutlastsTheOpeningWindowLeavesTheScreenAwake) {
    _held.isArmed = true;
    startTheGame();
    EXPECT_FALSE(_held.isArmed) << "the start opened no save";
    EXPECT_TRUE(runtime().keepsAwake());
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_FALSE);
}

TEST_F(StartBesideTheWindow, KeepsWhatItHeldOnceItIsOverAndAKeepThatHoldsMoreHasItKeptAtOnce) {
    std::vector<std::string> done;
    const auto note = [&](std::string what) { return [&done, what] { done.push_back(what); }; };
    runtime().openWindowWhile([&] {
        runtime().keepOnceStarted(
            Owner::none(),
            [&] {
                done.push_back(runtime().isStarting() ? "kept while starting" : "kept");
                runtime().keepOnceStarted(Owner::none(), note("kept what the keep held"), note("undone what it held"));
            },
            note("undone"));
        done.emplace_back("started");
    });
    EXPECT_THAT(done, ElementsAre("started", "kept", "kept what the keep held"));
}

TEST_F(StartBesideTheWindow, ThatMeetsALostDisplayUndoesWhatItHeldAndEnds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // A start that waited for itself would never end.
            alarm(30);
            runtime().openWindowWhile([&] {
                runtime().keepOnceStarted(
                    Owner::none(), [] {}, [] { std::cerr << "undone\n"; });
                // As the X library calls it when the connection breaks.
                auto* const lost = XSetIOErrorHandler(nullptr);
                lost(nullptr);
            });
        },
        testing::ExitedWithCode(1), "undone\n.*the connection to the display was lost");
}

} // namespace
} // namespace boxcar::test
