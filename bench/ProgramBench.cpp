// The real program, watched from outside.

#include "Measures.hpp"
#include "game/sound/SoundUrls.hpp"
#include "platform/audio/VorbisReader.hpp"
#include "support/TemporaryDirectory.hpp"

#include <benchmark/benchmark.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

namespace boxcar::bench {

namespace {

constexpr std::string_view SPLASH_LINE = "[object ChangeScreenCompletedCMD] | SplashScreenMed";
constexpr std::string_view MENU_LINE = "[object ChangeScreenCompletedCMD] | MainMenuScreenMed";

/// A first start, off screen and with sound that is mixed but not heard. Its shaders come from the system's cache,
/// or from an empty one.
class RunningGame {
public:
    explicit RunningGame(bool hasCachedShaders = true) {
        const std::string shaderCache =
            hasCachedShaders ? "" : "MESA_SHADER_CACHE_DIR='" + (_storage.path() / "shaders").string() + "' ";
        const auto command = "echo $$; XDG_DATA_HOME='" + _storage.path().string() + "' " + shaderCache +
                             "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy BOXCAR_LOG=1 LD_PRELOAD='" FRAME_PROBE
                             "' exec '" GAME_PROGRAM "' 2>&1";
        _log = popen(command.c_str(), "r"); // NOLINT(bugprone-command-processor): the build's own paths
        _process = std::stoi(readLine(PATIENCE).value());
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    ~RunningGame() {
        kill(_process, SIGTERM);
        while (readLine(PATIENCE)) {
        }
        pclose(_log);
    }

    void waitFor(std::string_view part) {
        while (const auto line = readLine(PATIENCE))
            if (line->find(part) != std::string::npos)
                return;
        throw std::runtime_error("The game never logged " + std::string(part));
    }

    /// Waits for each of the parts, in whatever order they come, and returns when each came, by `clock`.
    std::vector<double> waitForEach(const std::vector<std::string_view>& parts, const Stopwatch& clock) {
        std::vector<std::optional<double>> came(parts.size());
        while (std::ranges::any_of(came, [](const auto& time) { return !time; }))
            if (const auto line = readLine(PATIENCE)) {
                for (std::size_t index = 0; index < parts.size(); ++index)
                    if (!came[index] && line->find(parts[index]) != std::string::npos)
                        came[index] = clock.milliseconds();
            } else {
                throw std::runtime_error("The game never logged all of " + std::string(parts.front()) + "...");
            }
        std::vector<double> times;
        for (const auto& time : came)
            times.push_back(*time);
        return times;
    }

    /// Lets the time pass, and returns the number of frames that were drawn in it.
    int watch(int milliseconds) {
        int frames = 0;
        for (const Stopwatch watched; watched.milliseconds() < milliseconds;)
            frames += readLine(milliseconds - static_cast<int>(watched.milliseconds())) == FRAME_LINE;
        return frames;
    }

    /// Of all its threads.
    clockid_t processorClock() const {
        clockid_t clock{};
        clock_getcpuclockid(_process, &clock);
        return clock;
    }

    double peakMegabytes() const { return bench::peakMegabytes(std::to_string(_process)); }
    double residentMegabytes() const { return megabytes("VmRSS:", std::to_string(_process)); }

private:
    static constexpr int PATIENCE = 20'000;

    /// Nothing after that many milliseconds of silence, or at the end of the log.
    std::optional<std::string> readLine(int timeout) {
        pollfd input{.fd = fileno(_log), .events = POLLIN};
        while (_unread.find('\n') == std::string::npos) {
            char buffer[4096];
            const ssize_t count = poll(&input, 1, std::max(timeout, 0)) > 0 ? read(input.fd, buffer, sizeof buffer) : 0;
            if (count <= 0)
                return std::nullopt;
            _unread.append(buffer, count);
        }
        const std::size_t end = _unread.find('\n');
        return std::exchange(_unread, _unread.substr(end + 1)).substr(0, end);
    }

    test::TemporaryDirectory _storage;
    std::FILE* _log;
    std::string _unread;
    pid_t _process;
};

/// From the shell's fork to the first frame that is not black, and to the first complete frame of the splash screen.
/// The argument is whether the shaders are in the cache. The splash may be built before the window has shown its
/// colour, which is its first picture, or after: its first frame is the first after both.
void launchToSplash(benchmark::State& state) {
    std::vector<double> picture, wall, processor;
    while (state.KeepRunning()) {
        const Stopwatch launch;
        RunningGame game(state.range(0) != 0);
        const Stopwatch busy(game.processorClock());
        picture.push_back(game.waitForEach({PICTURE_LINE, SPLASH_LINE}, launch).front());
        game.waitFor(FRAME_LINE);
        wall.push_back(launch.milliseconds());
        processor.push_back(busy.milliseconds());
    }
    state.counters = {{"pictureMs", median(picture)}, {"ms", median(wall)}, {"cpuMs", median(processor)}};
}

/// The length of one pass of the menu's music, from the program's own file.
int menuMusicMilliseconds() {
    std::ifstream file(std::filesystem::path(GAME_PROGRAM).parent_path() / SoundUrls::KOT_MENU, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    return static_cast<int>(framesToMilliseconds(VorbisReader(bytes).frameCount()));
}

/// With the music playing, once the menu and its sign-in question have come to rest: in the music's first pass, and
/// once it has come round. Both play the frames that the build decoded; without them the first pass decodes the music
/// and the next plays what the first kept.
void idleMainMenu(benchmark::State& state) {
    // Music without its frames is decoded a batch at a time, so a short window would hold one batch more or less by
    // chance.
    constexpr int SETTLING = 4000, WATCHED = 20000;
    static_assert(std::int64_t{WATCHED} * SAMPLE_RATE / 1000 >= 7 * VorbisReader::MOST_AHEAD_FRAMES);
    // The music starts as the menu is built, a little before it is shown.
    const int comeRound = menuMusicMilliseconds() + SETTLING;
    RunningGame game;
    game.waitFor(MENU_LINE);
    const Stopwatch atTheMenu;
    game.watch(SETTLING);
    while (state.KeepRunning()) {
        const Stopwatch busy(game.processorClock());
        state.counters["frames"] = game.watch(WATCHED);
        state.counters["cpuPercent"] = 100 * busy.milliseconds() / WATCHED;
        state.counters["peakMB"] = game.peakMegabytes();
        game.watch(comeRound - static_cast<int>(atTheMenu.milliseconds()));
        const Stopwatch roundBusy(game.processorClock());
        state.counters["framesComeRound"] = game.watch(WATCHED);
        state.counters["cpuPercentComeRound"] = 100 * roundBusy.milliseconds() / WATCHED;
        state.counters["residentMBComeRound"] = game.residentMegabytes();
    }
}

/// The peak of memory up to the idle main menu, drawn by the back end that the argument names: the GPU's (0) or the
/// processor's (1).
void peakUpToTheMenu(benchmark::State& state) {
    setenv("BOXCAR_PAINTER", state.range(0) != 0 ? "cpu" : "gpu", 1);
    while (state.KeepRunning()) {
        RunningGame game;
        game.waitFor(MENU_LINE);
        game.watch(2000);
        state.counters["peakMB"] = game.peakMegabytes();
    }
    unsetenv("BOXCAR_PAINTER");
}

BENCHMARK(launchToSplash)->Arg(1)->Arg(0)->Iterations(11)->Unit(benchmark::kMillisecond);
BENCHMARK(idleMainMenu)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(peakUpToTheMenu)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

} // namespace boxcar::bench
