#include "platform/runtime/Files.hpp"
#include "support/GameDriver.hpp"

#include <csignal>
#include <gmock/gmock.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace boxcar::test {
namespace {

namespace fs = std::filesystem;
using namespace testing;

/// The names in the folder that no start of the game would leave there.
std::vector<std::string> litterIn(const fs::path& folder, const std::set<std::string>& expected) {
    std::vector<std::string> litter;
    for (const auto& entry : fs::directory_iterator(folder))
        if (!expected.contains(entry.path().filename().string()))
            litter.push_back(entry.path().filename().string());
    return litter;
}

// A write of the game's files is killed at a random moment, again and again; the next start leaves only what a start
// leaves, whatever the kill left half written.
TEST(KilledWrite, LeavesNothingHalfWrittenAfterTheNextStart) {
    TemporaryDirectory storage;
    { GameDriver game({.storageDirectory = storage.path()}); }
    std::set<std::string> afterAStart;
    ASSERT_TRUE(fs::exists(storage.path() / "analytics.jsonl"));
    for (const auto& entry : fs::directory_iterator(storage.path()))
        afterAStart.insert(entry.path().filename().string());

    std::mt19937 random(40);
    int killsThatLeftLitter = 0;
    const std::string bytes(8 << 20, 'x');
    for (int round = 0; round < 50; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            for (;;)
                writeFile(storage.path() / "analytics.jsonl", bytes);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 40'000)(random)));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        killsThatLeftLitter += !litterIn(storage.path(), afterAStart).empty();

        { GameDriver game({.storageDirectory = storage.path()}); }
        EXPECT_THAT(litterIn(storage.path(), afterAStart), IsEmpty()) << "after kill " << round;
    }
    // Else the kills never met a write half done, and the test would show nothing.
    EXPECT_GT(killsThatLeftLitter, 10);
}

} // namespace
} // namespace boxcar::test
