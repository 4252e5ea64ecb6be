#include "platform/runtime/Files.hpp"
#include "platform/runtime/System.hpp"
#include "platform/runtime/Window.hpp"
#include "support/Driver.hpp"

#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <thread>
#include <unistd.h>

namespace boxcar::test {
namespace {

using testing::ElementsAre;

TEST(RuntimeTest, FocusAndExitAreEachReportedOnceAndNoInputArrivesInTheBackground) {
    Driver driver;
    Runtime& runtime = driver.runtime();
    std::vector<std::string> heard;
    for (const auto type : {Runtime::ACTIVATE, Runtime::DEACTIVATE, Runtime::EXITING, Runtime::KEY_DOWN})
        runtime.addEventListener(type, Owner::none(), [&](Event& event) { heard.emplace_back(event.type); });

    for (const bool isActive : {true, true, false, false})
        runtime.setActive(isActive);
    runtime.pressKey(Key::BACK);
    runtime.setActive(true);
    runtime.pressKey(Key::BACK);
    runtime.raiseExiting();
    EXPECT_THAT(heard, ElementsAre("activate", "deactivate", "activate", "keyDown", "exiting"));
    EXPECT_EQ(runtime.exitCode(), 0);

    runtime.exit(1);
    runtime.exit(0);
    EXPECT_EQ(runtime.exitCode(), 1);
}

// At rest the loop sleeps for as long as nothing is due, up to its longest wait; a request to stop must not wait that
// out. In a process of its own, as the request stays for the process.
TEST(RuntimeDeathTest, ARequestToStopEndsTheSleepOfALoopAtRest) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto stopsSoon = [] {
        const auto asked = std::chrono::milliseconds(200);
        std::chrono::duration<double> ran{};
        {
            Driver driver;
            driver.showEmptyStage();
            // Whatever the start-up left running ends first.
            driver.wait(2);
            std::thread asker([asked] {
                std::this_thread::sleep_for(asked);
                kill(getpid(), SIGTERM);
            });
            const auto start = std::chrono::steady_clock::now();
            driver.runtime().run();
            ran = std::chrono::steady_clock::now() - start;
            asker.join();
        }
        std::exit(ran < asked + std::chrono::duration<double>(Runtime::LONGEST_WAIT / 2) ? 0 : 1);
    };
    EXPECT_EXIT(stopsSoon(), testing::ExitedWithCode(0), "");
}

TEST(RuntimeTest, AWishToKeepTheScreenAwakeMadeWhileTheWindowOpensHoldsOnceItIsOpen) {
    for (const bool keepsAwake : {true, false, true}) {
        // Asked before the window has opened, which the first call for it does.
        Driver driver;
        driver.runtime().setKeepAwake(keepsAwake);
        driver.runtime().window();
        EXPECT_EQ(SDL_IsScreenSaverEnabled(), keepsAwake ? SDL_FALSE : SDL_TRUE) << keepsAwake;
    }
}

TEST(RuntimeTest, ChainedLoadsCompleteInOneLaterTurnAndStayInTheApplicationDirectory) {
    const TemporaryDirectory app;
    std::ofstream(app.path() / "version") << "7";
    Driver driver({.applicationDirectory = app.path()});
    std::vector<std::string> urls{"app:/version", "app:/absent",
                                  "app:/../" + app.path().filename().string() + "/version",
                                  "https://example.com/version"};
    std::vector<std::string> results;
    std::function<void()> loadNext = [&] {
        loadFile(Owner::none(), urls[results.size()], [&](const LoadedFile& file) {
            results.push_back(file.bytes.value_or("failed"));
            if (results.size() < urls.size())
                loadNext();
        });
    };

    loadNext();
    EXPECT_TRUE(results.empty());
    driver.step();
    EXPECT_THAT(results, ElementsAre("7", "failed", "failed", "failed"));
    EXPECT_FALSE(driver.runtime().openLink("file:///bin/sh"));
}

TEST(RuntimeTest, ReadsThePreferredLanguagesFromTheLocale) {
    const auto languagesFor = [](const char* language, const char* locale) {
        setenv("LANGUAGE", language, 1);
        setenv("LC_ALL", locale, 1);
        return System::preferredLanguages();
    };
    EXPECT_THAT(languagesFor("", "de_DE.UTF-8"), ElementsAre("de-DE"));
    EXPECT_THAT(languagesFor("pt_BR:fr", "nl_BE@euro"), ElementsAre("pt-BR", "fr", "nl-BE"));
    EXPECT_THAT(languagesFor("", "C.UTF-8"), ElementsAre("en"));
}

/// The threads on which software OpenGL rasterises for this process.
int rasteriserThreads() {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        count += name.starts_with("llvmpipe-") ? 1 : 0;
    }
    return count;
}

/// The GPU's back end, which software OpenGL draws for.
class RasteriserThreads : public testing::TestWithParam<int> {
protected:
    RasteriserThreads() { setenv(Window::PAINTER_VARIABLE, "gpu", 1); }
    ~RasteriserThreads() override { unsetenv(Window::PAINTER_VARIABLE); }
};

// Each test runs in a process of its own, and the driver reads its thread count once in a process. With a count,
// the process may use only that many of the machine's cores, which software OpenGL would count otherwise.
TEST_P(RasteriserThreads, AreAFewWhereThePlayerSetsNoneAndNoMoreThanTheProcessMayUse) {
    unsetenv("LP_NUM_THREADS");
    if (const int allowed = GetParam()) {
        cpu_set_t cores;
        ASSERT_EQ(sched_getaffinity(0, sizeof cores, &cores), 0);
        if (CPU_COUNT(&cores) <= allowed)
            GTEST_SKIP() << "Too few cores to leave some out";
        for (int core = 0, kept = 0; core < CPU_SETSIZE; ++core)
            if (CPU_ISSET(core, &cores) && ++kept > allowed)
                CPU_CLR(core, &cores);
        ASSERT_EQ(sched_setaffinity(0, sizeof cores, &cores), 0);
    }
    Driver driver;
    driver.runtime().window();
    if (rasteriserThreads() == 0)
        GTEST_SKIP() << "Not drawn by software OpenGL";
    EXPECT_EQ(rasteriserThreads(), std::min(Window::usableCores(), Window::MOST_RASTERISER_THREADS));
    if (GetParam()) {
        EXPECT_EQ(rasteriserThreads(), GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(, RasteriserThreads, testing::Values(0, 3),
                         [](const auto& info) { return info.param ? "UnderAMaskOfThreeCores" : "OnAllCores"; });

TEST_F(RasteriserThreads, AreAsManyAsThePlayerSets) {
    const int threads = Window::MOST_RASTERISER_THREADS + 3;
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
    Driver driver;
    driver.runtime().window();
    if (rasteriserThreads() == 0)
        GTEST_SKIP() << "Not drawn by software OpenGL";
    EXPECT_EQ(rasteriserThreads(), threads);
}

} // namespace
} // namespace boxcar::test
