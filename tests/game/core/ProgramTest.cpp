#include "platform/runtime/System.hpp"
#include "support/TemporaryDirectory.hpp"

#include <csignal>
#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

struct Outcome {
    int exitCode;
    std::string output;
};

/// Runs the real executable. Once its art is loaded, it is sent SIGTERM.
Outcome runProgram(const std::string& environment, const std::string& arguments) {
    const TemporaryDirectory storage;
    const auto program = System::executableDirectory().parent_path() / "app" / "boxcar-holdem";
    const auto command = "echo $$; cd /; exec env -i XDG_DATA_HOME='" + storage.path().string() +
                         "' SDL_AUDIODRIVER=none BOXCAR_LOG=1 ASAN_OPTIONS=detect_leaks=0 " + environment + " '" + program.string() +
                         "' " + arguments + " 2>&1";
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
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(ProgramTest, SaysWhatHappenedAndExitsAccordingly) {
    const struct {
        const char* environment;
        const char* arguments;
        Outcome expected;
    } cases[] = {
        {"", "--version", {0, "Boxcar Hold'em 1.0.5\n"}},
        {"", "--help", {0, "--fullscreen  fill the screen"}},
        {"", "--deal", {2, "Usage: boxcar-holdem"}},
        {"", "--size", {2, "Usage:"}},
        {"", "--size 800x", {2, "Usage:"}},
        {"", "--size 0x600", {2, "Usage:"}},
        {"", "--size 800x600x2", {2, "Usage:"}},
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

} // namespace
} // namespace boxcar::test
