/*
 * Runs the built game as a separate process and judges it from outside, by its exit code and by
 * what it prints. A shell starts it through a pipe and first prints its own process id; exec then
 * puts the game in the shell's place, so that id serves to send SIGTERM. The reading loop picks
 * the moment by watching for a known line, and pclose waits for the end.
 */
#include "game/GameConfig.hpp"
#include "platform/runtime/System.hpp"
#include "support/TemporaryDirectory.hpp"

#include <csignal>
#include <fstream>
#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

namespace fs = std::filesystem;

// As a result it holds the whole output; as an expectation in the table, just a part that the
// output must contain.
struct Outcome {
    int exitCode;
    std::string output;
};

/// Runs the real executable. Once its art is loaded, it is sent SIGTERM.
Outcome runProgram(const std::string& environment, const std::string& arguments) {
    // A new folder for each run keeps one row's saves from another. It stays in scope until pclose
    // has seen the program end.
    const TemporaryDirectory storage;
    const auto program = System::executableDirectory().parent_path() / "app" / "boxcar-holdem";
    // env -i empties the environment, so a row without settings has no display. The row's own
    // variables come after the fixed ones and can replace them, as the row with
    // XDG_DATA_HOME=/dev/null does. Starting in / shows that the game does not depend on the
    // folder it is started from.
    const auto command = "echo $$; cd /; exec env -i XDG_DATA_HOME='" + storage.path().string() +
                         "' SDL_AUDIODRIVER=none BOXCAR_LOG=1 ASAN_OPTIONS=detect_leaks=0 " + environment + " '" +
                         program.string() + "' " + arguments + " 2>&1";
    FILE* const pipe = popen(command.c_str(), "r");
    std::array<char, 1024> line{};
    const pid_t process = std::stoi(std::fgets(line.data(), line.size(), pipe));

    std::string output;
    while (std::fgets(line.data(), line.size(), pipe)) {
        output += line.data();
        if (output.ends_with("loading sequence ended\n"))
            kill(process, SIGTERM);
    }
    const int status = pclose(pipe);
    // An end by a signal gives -1, which no row expects, so the SIGTERM of the last row must lead
    // to an orderly exit with 0.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(ProgramTest, SaysWhatHappenedAndExitsAccordingly) {
    // Code 0 stands for a normal end, 2 for wrong arguments and 1 for a failed start. The size
    // 0x600 has the right form but fails the range, as 0 is below 100.
    const struct {
        const char* environment;
        const char* arguments;
        Outcome expected;
    } cases[] = {
        {"", "--version", {0, "Boxcar Hold'em 1.0.5\n"}},
        {"", "--help", {0, "--fullscreen  fill the screen"}},
        // What was wrong comes before the usage.
        {"", "--deal", {2, "boxcar-holdem: there is no option --deal\nUsage: boxcar-holdem"}},
        {"", "--size", {2, "--size needs the window's width and height, as in 1280x720\nUsage:"}},
        {"", "--size 800x", {2, "--size 800x: each side must be a number of pixels from 100 to 8192\nUsage:"}},
        {"", "--size 0x600", {2, "--size 0x600: each side must be a number of pixels from 100 to 8192\nUsage:"}},
        {"", "--size 800x600x2", {2, "--size 800x600x2: each side must be"}},
        {"", "--size 800-600", {2, "--size 800-600: give the width and height as in 1280x720\nUsage:"}},
        {"", "", {1, "cannot start: There is no display"}},
        {"DISPLAY=:4999", "", {1, "cannot start: There is no display"}},
        {"SDL_VIDEODRIVER=offscreen XDG_DATA_HOME=/dev/null", "", {1, "cannot start: "}},
        {"SDL_VIDEODRIVER=offscreen", "--size 1024x768", {0, "applicationExitHandler"}},
    };
    for (const auto& [environment, arguments, expected] : cases) {
        const Outcome outcome = runProgram(environment, arguments);
        EXPECT_EQ(outcome.exitCode, expected.exitCode) << environment << ' ' << arguments;
        EXPECT_THAT(outcome.output, testing::HasSubstr(expected.output));
    }
}

/// Started from a terminal, the game tells of what went wrong, and of nothing else unless asked for its whole log.
TEST(ProgramTest, WritesOnlyWarningsAndErrorsUnlessAskedForItsLog) {
    const TemporaryDirectory storage;
    const auto folder = storage.path() / "boxcar-holdem";
    fs::create_directories(folder);
    // A save that cannot be read is a warning that every start meets early.
    std::ofstream(folder / GameConfig::DATABASE_NAME) << std::string(30'000, 'x');
    const auto program = System::executableDirectory().parent_path() / "app" / "boxcar-holdem";
    const auto command = "echo $$; cd /; exec env -i XDG_DATA_HOME='" + storage.path().string() +
                         "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0 '" +
                         program.string() + "' 2>&1";
    FILE* const pipe = popen(command.c_str(), "r");
    std::array<char, 1024> line{};
    const pid_t process = std::stoi(std::fgets(line.data(), line.size(), pipe));
    std::vector<std::string> lines;
    while (std::fgets(line.data(), line.size(), pipe)) {
        lines.emplace_back(line.data());
        // The game would run on after its warning, so this line is also the sign to end it.
        if (lines.back().find("The save file is damaged") != std::string::npos)
            kill(process, SIGTERM);
    }
    pclose(pipe);
    // Without a line the loop below would check nothing and pass.
    ASSERT_FALSE(lines.empty());
    for (const auto& written : lines)
        EXPECT_TRUE(written.find("| WARNING LOG  |") != std::string::npos || written.starts_with("ERROR! ")) << written;
}

} // namespace
} // namespace boxcar::test
