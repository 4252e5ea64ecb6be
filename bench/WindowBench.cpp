// The real program in a real window, on an X server of its own with software OpenGL, watched from outside.

#include "Measures.hpp"
#include "RealDeal.hpp"
#include "journeys/support/ShippedGame.hpp"
#include "log/Logger.hpp"
#include "platform/runtime/Files.hpp"
#include "platform/runtime/Runtime.hpp"
#include "support/LessonPlayer.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>

namespace boxcar::bench {

namespace {

constexpr Size WINDOW{1280, 720};
constexpr std::string_view PATH_LINE = "Frames reach the window as ";
/// Logged each time the table asks the player for a move.
constexpr std::string_view ASKED_LINE = "askedUserAction";

/// Processor time of all the threads of a process so far, or of one thread, in milliseconds, as the kernel counts it.
double processorMilliseconds(int process, std::optional<int> thread = std::nullopt) {
    std::ifstream file("/proc/" + std::to_string(process) +
                       (thread ? "/task/" + std::to_string(*thread) : std::string()) + "/stat");
    std::ostringstream read;
    read << file.rdbuf();
    const std::string stat = read.str();
    // The name in brackets may hold spaces; the fields after it are plain.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    const std::vector<std::string> values((std::istream_iterator<std::string>(fields)),
                                          std::istream_iterator<std::string>());
    // utime and stime are the 14th and 15th fields of the line, the 12th and 13th after the name.
    return (std::stod(values.at(11)) + std::stod(values.at(12))) * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// What the frame probe has counted so far in its shared file; none before it has made the file.
FrameCounts countsIn(const std::filesystem::path& file) {
    FrameCounts counts{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&counts), sizeof counts);
    return counts;
}

int countIn(std::string_view text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

/// The way frames reach the window, as the game logs it.
std::string pathOf(const std::string& output) {
    const auto path = output.find(PATH_LINE);
    return path == std::string::npos
               ? "unknown"
               : output.substr(path + PATH_LINE.size(), output.find('\n', path) - path - PATH_LINE.size());
}

/// The largest shift, in whole pixels, that carries a changed block of one picture onto the next, among the blocks
/// that such a shift explains: a figure that moves by less than a pixel gives 0, one that jumps by three gives 3. A
/// change that no shift explains, a new frame of the tapping hand, counts for nothing.
int largestStep(const Bitmap& before, const Bitmap& after) {
    constexpr int BLOCK = 32, REACH = 6, CHANGED = 24;
    const auto at = [&](const Bitmap& picture, int x, int y, int channel) {
        return static_cast<int>(picture.pixels[(std::size_t{4} * (y * picture.width + x)) + channel]);
    };
    const auto difference = [&](int left, int top, int dx, int dy) {
        long sum = 0;
        for (int y = top; y < top + BLOCK; ++y)
            for (int x = left; x < left + BLOCK; ++x)
                for (int channel = 0; channel < 3; ++channel)
                    sum += std::abs(at(after, x, y, channel) - at(before, x - dx, y - dy, channel));
        return sum;
    };
    int largest = 0;
    for (int top = REACH; top + BLOCK + REACH <= before.height; top += BLOCK)
        for (int left = REACH; left + BLOCK + REACH <= before.width; left += BLOCK) {
            bool isChanged = false;
            for (int y = top; y < top + BLOCK && !isChanged; ++y)
                for (int x = left; x < left + BLOCK && !isChanged; ++x)
                    for (int channel = 0; channel < 3; ++channel)
                        isChanged =
                            isChanged || std::abs(at(after, x, y, channel) - at(before, x, y, channel)) > CHANGED;
            if (!isChanged)
                continue;
            const long still = difference(left, top, 0, 0);
            long best = still;
            int step = 0;
            for (int dy = -REACH; dy <= REACH; ++dy)
                for (int dx = -REACH; dx <= REACH; ++dx)
                    if (const long moved = difference(left, top, dx, dy); moved < best) {
                        best = moved;
                        step = std::max(std::abs(dx), std::abs(dy));
                    }
            if (4 * best <= still)
                largest = std::max(largest, step);
        }
    return largest;
}

/// One read of the window's picture: when it was asked for and answered, and whether it differed from the one before.
struct Reading {
    double askedMs, answeredMs;
    bool isNew;
};

/// The rest steps that the window never showed. At rest the tapping hand changes the table on every step of the rest
/// clock, so that each new picture should follow the last by one step. A change came at most as late as the answer
/// that first showed it, and no earlier than the last read before that one was asked (that read still showed the old
/// picture), so the least time between two changes is known: where even that is longer than a step, a step went by
/// that the window never showed. The size of a step shows nothing of that, as the figures choose how fast they lean.
int missedRestSteps(const std::vector<Reading>& readings) {
    constexpr double STEP_MS = Runtime::REST_STEP * 1000, TOLERANCE_MS = 5;
    int missed = 0;
    std::optional<double> lastShownBy;
    for (std::size_t index = 1; index < readings.size(); ++index) {
        if (!readings[index].isNew)
            continue;
        const double earliest = readings[index - 1].askedMs;
        if (lastShownBy && earliest - *lastShownBy > STEP_MS + TOLERANCE_MS)
            missed += static_cast<int>((earliest - *lastShownBy - TOLERANCE_MS) / STEP_MS);
        lastShownBy = readings[index].answeredMs;
    }
    return missed;
}

/// How each benchmark's argument draws the game: the GPU's back end presented the default way, the same forced to copy
/// the whole frame each time, and the processor's back end.
const std::vector<std::string> WAYS_OF_DRAWING[] = {
    {"BOXCAR_PAINTER=gpu"}, {"BOXCAR_PAINTER=gpu", "BOXCAR_WHOLE_FRAMES=1"}, {"BOXCAR_PAINTER=cpu"}};
/// For the names of pictures.
constexpr const char* WAY_NAMES[] = {"", "whole-copy-", "processor-"};

/// The real deal at the default speed, with no bubble up, waiting for the player's move while the figures sway, in a
/// window of 1280x720, drawn in the way that the argument names (`WAYS_OF_DRAWING`). For 30 s the processor time of all
/// the game's threads, of its main thread alone and of the X server, is read from the kernel's counts; the frames are
/// those that the frame probe saw presented. Then the sway is recorded from the window.
void tableAtRestInAWindow(benchmark::State& state) {
    // The figures sway at moments of their own choosing, so that ten seconds may hold twice the motion of the next ten.
    constexpr auto SETTLING = std::chrono::seconds(2), WATCHED = std::chrono::seconds(30);
    Logger::setSink([](std::string_view) {});
    test::Desktop desktop;
    const test::TemporaryDirectory dataHome;
    // Counted in a file rather than logged, as the log's writes would be charged to the game.
    const test::TemporaryDirectory probeHome;
    const std::filesystem::path counted = probeHome.path() / "frames";
    std::vector<std::string> environment{"LD_PRELOAD=" FRAME_PROBE,
                                         std::string(FRAME_COUNTS_VARIABLE) + "=" + counted.string()};
    const auto& way = WAYS_OF_DRAWING[state.range(0)];
    environment.insert(environment.end(), way.begin(), way.end());
    // To compare rasteriser thread counts of software OpenGL against the game's own choice.
    if (const char* const threads = std::getenv("LP_NUM_THREADS"))
        environment.push_back(std::string("LP_NUM_THREADS=") + threads);
    test::ShippedGame game(desktop, dataHome.path(), environment);
    auto& guide = game.guide();
    guide.toMainMenu();
    guide.declineSignIn();
    test::LessonPlayer student{guide};
    student.enterTable();
    if (!toTheRealDealAtRest(guide, student))
        return state.SkipWithError("The table never waited for the player");
    // The game deals its own cards, so only its turns can be compared with the guide's.
    const int asked = static_cast<int>(std::ranges::count_if(
        guide.log(), [](const auto& line) { return line.find(ASKED_LINE) != std::string::npos; }));
    test::await([&] { return countIn(game.process().output(), ASKED_LINE) >= asked; },
                [] { return "the game's turn to ask the player"; });
    game.resize(WINDOW);
    std::this_thread::sleep_for(SETTLING);
    // A few pictures of the window in a row, to see the sway.
    if (const char* const directory = std::getenv("BOXCAR_SCREENSHOTS"))
        for (int picture = 0; picture < 6; ++picture, std::this_thread::sleep_for(std::chrono::milliseconds(60)))
            desktop.picture(WINDOW).savePng(std::string(directory) + "/table-at-rest-" + WAY_NAMES[state.range(0)] +
                                            std::to_string(picture) + ".png");

    const int server = desktop.server().id();
    const int program = game.process().id();
    while (state.KeepRunning()) {
        const FrameCounts before = countsIn(counted);
        const double gameBefore = processorMilliseconds(program), serverBefore = processorMilliseconds(server),
                     mainBefore = processorMilliseconds(program, program);
        const Stopwatch watched;
        std::this_thread::sleep_for(WATCHED);
        const double seconds = watched.milliseconds() / 1000;
        const FrameCounts after = countsIn(counted);
        state.counters = {
            {"cpuPercent", (processorMilliseconds(program) - gameBefore) / seconds / 10},
            {"serverCpuPercent", (processorMilliseconds(server) - serverBefore) / seconds / 10},
            {"mainThreadCpuPercent", (processorMilliseconds(program, program) - mainBefore) / seconds / 10},
            {"framesPerSecond", static_cast<double>(after.frames - before.frames) / seconds},
            {"megapixelsSentPerSecond", static_cast<double>(after.pixels - before.pixels) / seconds / 1e6}};
    }
    // The sway and the tapping hand show frames all the time, so none counted means the probe's file was never shared.
    if (state.counters["framesPerSecond"] == 0)
        return state.SkipWithError("The frame probe counted no frame");
    // The sway as the window shows it: every picture that the server holds for a few seconds, read as fast as it
    // answers, and the steps between those that differ.
    constexpr double RECORDED_MS = 4000;
    std::vector<Bitmap> pictures;
    std::vector<Reading> readings;
    for (const Stopwatch recording; recording.milliseconds() < RECORDED_MS;) {
        const double asked = recording.milliseconds();
        Bitmap picture = desktop.picture(WINDOW);
        const bool isNew = pictures.empty() || picture != pictures.back();
        readings.push_back({asked, recording.milliseconds(), isNew});
        if (isNew)
            pictures.push_back(std::move(picture));
    }
    int step = 0;
    for (std::size_t index = 1; index < pictures.size(); ++index)
        step = std::max(step, largestStep(pictures[index - 1], pictures[index]));
    state.counters["missedSteps"] = missedRestSteps(readings);
    if (const char* const directory = std::getenv("BOXCAR_RECORDING"))
        for (std::size_t index = 0; index < pictures.size(); ++index)
            pictures[index].savePng(std::string(directory) + "/sway-" + WAY_NAMES[state.range(0)] +
                                    std::to_string(1000 + index) + ".png");
    state.counters["picturesPerSecond"] = static_cast<double>(pictures.size() - 1) / (RECORDED_MS / 1000);
    state.counters["largestStepPixels"] = step;

    const std::string output = game.process().output();
    if (countIn(output, ASKED_LINE) != asked)
        return state.SkipWithError("The table moved on while it was watched");
    state.SetLabel(pathOf(output));
}

/// The atlas pages that the splash screen draws, whose textures the floor makes too.
constexpr std::array SPLASH_PAGES{"atlasses/interactive.atf", "atlasses/loading.atf", "atlasses/mainmenuelem.atf"};
constexpr std::string_view FLOOR_TITLE = "Launch floor";
/// A window that shows the same for this long has come to rest.
constexpr double SETTLED_MS = 700;
constexpr double PATIENCE_MS = 30'000;
constexpr auto POLL_INTERVAL = std::chrono::milliseconds(2);

bool isPlain(std::string_view pixels) {
    for (std::size_t at = 4; at + 4 <= pixels.size(); at += 4)
        if (pixels.compare(at, 3, pixels, 0, 3) != 0)
            return false;
    return true;
}

/// "<width>x<height>" of an atlas page, from its header.
std::string pageSize(const std::filesystem::path& file) {
    const std::string bytes = readFile(file).bytes.value().substr(0, 12);
    std::uint32_t width = 0, height = 0;
    std::memcpy(&width, bytes.data() + 4, 4);
    std::memcpy(&height, bytes.data() + 8, 4);
    return std::to_string(width) + "x" + std::to_string(height);
}

struct Launch {
    /// From the fork to the first time the window showed the picture that it came to rest on.
    double milliseconds;
    Bitmap picture;
    std::string output;
};

/// Starts a program, and reads its window from the X server, as often as it can, until it has come to rest on a
/// picture that is not a plain colour.
Launch watchLaunch(test::Desktop& desktop, std::vector<std::string> command, const std::string& title) {
    const Stopwatch sinceFork;
    test::Process program(std::move(command));
    test::Desktop::WindowId window = 0;
    std::optional<std::string> shown;
    double shownSince = 0;
    for (;; std::this_thread::sleep_for(POLL_INTERVAL)) {
        if (program.hasEnded() || sinceFork.milliseconds() > PATIENCE_MS)
            throw std::runtime_error(title + " never came to rest: " + program.output());
        if (!window && !(window = desktop.findWindow(title)))
            continue;
        const double polled = sinceFork.milliseconds();
        auto pixels = desktop.pixels(window);
        if (pixels && pixels != shown) {
            shown = std::move(pixels);
            shownSince = polled;
        } else if (shown && !isPlain(*shown) && sinceFork.milliseconds() - shownSince >= SETTLED_MS) {
            return {shownSince, desktop.picture(window).value(), program.output()};
        }
    }
}

/// The real program on an empty save directory, in a window of 1280x720 on an X server of the benchmark's own, taken
/// the default way, from the fork to the complete splash on the screen, as read from the server; beside it, in turns,
/// the floor program. The first argument is whether the shaders are in a cache, the run's own, filled by a first launch
/// of each; without, each launch has an empty one. The second is the back end, as the game chooses it on this machine
/// (0) or the GPU's forced (1).
void launchInAWindow(benchmark::State& state) {
    const bool hasCachedShaders = state.range(0) != 0;
    const bool isGpuForced = state.range(1) != 0;
    test::Desktop desktop;
    const test::TemporaryDirectory warmShaders;
    const std::filesystem::path game = GAME_PROGRAM;
    std::vector<std::string> floor{FLOOR_PROGRAM, std::string(FLOOR_TITLE)};
    for (const char* const page : SPLASH_PAGES)
        floor.push_back(pageSize(game.parent_path() / page));

    // The whole log, for its line that says how the frames reach the window.
    const auto launch = [&](bool isGame) {
        const test::TemporaryDirectory dataHome, coldShaders;
        std::vector<std::string> command{"env",
                                         "-i",
                                         "DISPLAY=" + desktop.name(),
                                         "XDG_DATA_HOME=" + dataHome.path().string(),
                                         "SDL_AUDIODRIVER=dummy",
                                         "BOXCAR_LOG=1",
                                         "MESA_SHADER_CACHE_DIR=" +
                                             (hasCachedShaders ? warmShaders : coldShaders).path().string()};
        // To compare rasteriser thread counts of software OpenGL against the game's own choice.
        if (const char* const threads = std::getenv("LP_NUM_THREADS"); threads && isGame)
            command.push_back(std::string("LP_NUM_THREADS=") + threads);
        if (isGpuForced && isGame)
            command.emplace_back("BOXCAR_PAINTER=gpu");
        const std::vector<std::string> program = isGame ? std::vector{game.string()} : floor;
        command.insert(command.end(), program.begin(), program.end());
        return watchLaunch(desktop, std::move(command), isGame ? Descriptor::read().name : std::string(FLOOR_TITLE));
    };
    // The files into the system's cache, and the shaders into the run's own.
    launch(true);
    launch(false);

    std::vector<double> gameMs, floorMs;
    std::optional<Launch> lastGame, lastFloor;
    for (int round = 0; state.KeepRunning(); ++round) {
        // Each goes first in every other round, so that neither always follows the other's exit.
        for (const bool isGame : {round % 2 == 0, round % 2 != 0}) {
            auto& last = isGame ? lastGame : lastFloor;
            last = launch(isGame);
            (isGame ? gameMs : floorMs).push_back(last->milliseconds);
        }
    }
    if (const char* const directory = std::getenv("BOXCAR_SCREENSHOTS")) {
        const std::string kind = std::string(hasCachedShaders ? "warm" : "cold") + (isGpuForced ? "-gpu" : "");
        lastGame->picture.savePng(std::string(directory) + "/launch-splash-" + kind + ".png");
        lastFloor->picture.savePng(std::string(directory) + "/launch-floor-" + kind + ".png");
    }
    state.SetLabel(pathOf(lastGame->output));
    state.counters = {{"ms", median(gameMs)},
                      {"floorMs", median(floorMs)},
                      {"fastestMs", *std::ranges::min_element(gameMs)},
                      {"slowestMs", *std::ranges::max_element(gameMs)},
                      {"floorFastestMs", *std::ranges::min_element(floorMs)},
                      {"floorSlowestMs", *std::ranges::max_element(floorMs)}};
}

BENCHMARK(tableAtRestInAWindow)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(launchInAWindow)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Iterations(11)
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace boxcar::bench
