#include "support/TemporaryDirectory.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <csignal>
#include <string>

namespace {

/// What the game logs when the splash screen has been built.
constexpr std::string_view SPLASH_LINE = "[object ChangeScreenCompletedCMD] | SplashScreenMed";

/// A first start of the real program, from the shell's fork to the splash screen. The aim is half a second.
void launchToSplash(benchmark::State& state) {
    for (auto _ : state) {
        const boxcar::test::TemporaryDirectory storage;
        const auto command = "echo $$; XDG_DATA_HOME='" + storage.path().string() +
                             "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy exec timeout 10 '" GAME_PROGRAM
                             "' 2>&1";
        FILE* const log = popen(command.c_str(), "r");
        std::array<char, 1024> line{};
        const auto readLine = [&] { return std::fgets(line.data(), line.size(), log); };
        const pid_t game = std::stoi(readLine());

        bool isShown = false;
        while (!isShown && readLine())
            isShown = std::string_view(line.data()).find(SPLASH_LINE) != std::string_view::npos;

        state.PauseTiming();
        kill(game, SIGTERM);
        while (readLine()) {
        }
        pclose(log);
        state.ResumeTiming();
        if (!isShown)
            return state.SkipWithError("The splash screen did not come");
    }
}

BENCHMARK(launchToSplash)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace
