#include "journeys/support/ShippedGame.hpp"
#include "platform/runtime/Files.hpp"

#include <gmock/gmock.h>
#include <sstream>

namespace boxcar::test {
namespace {

using namespace testing;

/// The threads that each probed call was made on, as the preloaded probe noted them.
std::multimap<std::string, int> threadsOfCalls(const std::filesystem::path& log) {
    std::multimap<std::string, int> threads;
    std::istringstream lines(readFile(log).bytes.value_or(""));
    for (std::string call; lines >> call;) {
        int thread = 0;
        lines >> thread;
        threads.emplace(call, thread);
    }
    return threads;
}

// SDL wants a window made, drawn into and asked for its events on one thread; the game's start runs beside it.
TEST(WindowThread, TheWindowIsMadeAndTakesItsEventsOnTheMainThread) {
    Desktop desktop;
    TemporaryDirectory dataHome;
    TemporaryDirectory probe;
    const auto log = probe.path() / "threads";
    std::multimap<std::string, int> threads;
    int mainThread = 0;
    {
        ShippedGame game(desktop, dataHome.path(),
                         {std::string("LD_PRELOAD=") + THREAD_PROBE, "BOXCAR_THREAD_LOG=" + log.string(),
                          // Where the game is built with the address sanitizer, its runtime need not come first.
                          "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"});
        game.guide().toMainMenu();
        game.awaitLook(Rect::of(ShippedGame::START_SIZE));
        // The main thread's number is the process's.
        mainThread = game.process().id();
        game.closeWindow();
        EXPECT_EQ(game.process().exitCode(), 0);
        threads = threadsOfCalls(log);
    }
    for (const char* call : {"SDL_CreateWindow", "SDL_CreateRenderer", "SDL_PollEvent"}) {
        SCOPED_TRACE(call);
        const auto [from, to] = threads.equal_range(call);
        std::vector<int> callers;
        for (auto it = from; it != to; ++it)
            callers.push_back(it->second);
        EXPECT_THAT(callers, ElementsAre(mainThread));
    }
}

} // namespace
} // namespace boxcar::test
