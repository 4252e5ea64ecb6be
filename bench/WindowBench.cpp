// The real program in a real window, on an X server of its own with software OpenGL, watched from outside.

#include "Measures.hpp"
#include "RealDeal.hpp"
#include "journeys/support/ShippedGame.hpp"
#include "log/Logger.hpp"
#include "support/LessonPlayer.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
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

int countIn(std::string_view text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

/// The real deal at the default speed, with no bubble up, waiting for the player's move while the figures sway, in a
/// window of 1280x720. For 10 s the processor time of all the game's threads, of its main thread alone and of the X
/// server, is read from the kernel's counts; the frames are those that the frame probe saw presented.
void tableAtRestInAWindow(benchmark::State& state) {
    constexpr auto SETTLING = std::chrono::seconds(2), WATCHED = std::chrono::seconds(10);
    Logger::setSink([](std::string_view) {});
    test::Desktop desktop;
    const test::TemporaryDirectory dataHome;
    test::ShippedGame game(desktop, dataHome.path(), {"LD_PRELOAD=" FRAME_PROBE});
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
            desktop.picture(WINDOW).savePng(std::string(directory) + "/table-at-rest-" + std::to_string(picture) +
                                            ".png");

    const int server = desktop.server().id();
    const int program = game.process().id();
    while (state.KeepRunning()) {
        const int framesBefore = countIn(game.process().output(), FRAME_LINE);
        const double gameBefore = processorMilliseconds(program), serverBefore = processorMilliseconds(server),
                     mainBefore = processorMilliseconds(program, program);
        const Stopwatch watched;
        std::this_thread::sleep_for(WATCHED);
        const double seconds = watched.milliseconds() / 1000;
        state.counters = {
            {"cpuPercent", (processorMilliseconds(program) - gameBefore) / seconds / 10},
            {"serverCpuPercent", (processorMilliseconds(server) - serverBefore) / seconds / 10},
            {"mainThreadCpuPercent", (processorMilliseconds(program, program) - mainBefore) / seconds / 10},
            {"framesPerSecond", (countIn(game.process().output(), FRAME_LINE) - framesBefore) / seconds}};
    }
    const std::string output = game.process().output();
    if (countIn(output, ASKED_LINE) != asked)
        return state.SkipWithError("The table moved on while it was watched");
    const auto path = output.find(PATH_LINE);
    state.SetLabel(path == std::string::npos
                       ? "unknown"
                       : output.substr(path + PATH_LINE.size(), output.find('\n', path) - path - PATH_LINE.size()));
}

BENCHMARK(tableAtRestInAWindow)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

} // namespace boxcar::bench
