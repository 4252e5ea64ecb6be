/*
 * Runs another program as a child whose output goes to a file in a temporary directory, where it
 * can be read while the program runs. The exit code is collected once and kept, and both waiting
 * and sending signals depend on it. The destructor asks the program to end, waits, and kills it if
 * the wait fails.
 */
#include "journeys/support/Process.hpp"

#include "platform/runtime/Files.hpp"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace boxcar::test {

namespace {

constexpr std::chrono::seconds PATIENCE{120};
constexpr std::chrono::milliseconds POLL_INTERVAL{25};
constexpr std::string_view OUTPUT_FILE = "output";
constexpr int EXIT_NOT_FOUND = 127;

} // namespace

void await(const std::function<bool()>& condition, const std::function<std::string()>& describeWhat) {
    for (const auto deadline = std::chrono::steady_clock::now() + PATIENCE; !condition();) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("Waited in vain for " + describeWhat());
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
}

Process::Process(std::vector<std::string> commandLine) {
    // The extra element stays null, which marks the end of the list for execvp.
    std::vector<char*> arguments(commandLine.size() + 1);
    std::ranges::transform(commandLine, arguments.begin(), [](std::string& word) { return word.data(); });
    const int output = open((_directory.path() / OUTPUT_FILE).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRWXU);

    _id = fork();
    if (_id == 0) {
        // Makes the system end the child when its parent dies without running destructors.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        // Leaves at once, without the exit handlers copied from the parent.
        _exit(EXIT_NOT_FOUND);
    }
    close(output);
    if (_id < 0)
        throw std::runtime_error("Cannot start " + commandLine.front());
}

Process::~Process() {
    // Asked first, so that an X server removes its socket.
    send(SIGTERM);
    try {
        // Throws once the patience of 120 seconds has run out.
        exitCode();
    } catch (const std::exception&) {
        send(SIGKILL);
    }
}

std::string Process::output() const {
    return readFile(_directory.path() / OUTPUT_FILE).bytes.value_or("");
}

void Process::send(int signal) const {
    // Once the child is collected, its number may belong to another process.
    if (!_exitCode)
        kill(_id, signal);
}

bool Process::hasEnded() {
    if (int status = 0; !_exitCode && waitpid(_id, &status, WNOHANG) == _id)
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return _exitCode.has_value();
}

int Process::exitCode() {
    await([this] { return hasEnded(); }, [this] { return "the end of a program that wrote:\n" + output(); });
    return _exitCode.value_or(-1);
}

} // namespace boxcar::test
