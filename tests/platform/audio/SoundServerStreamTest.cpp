#include "platform/audio/AudioDevice.hpp"
#include "support/TemporaryDirectory.hpp"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <regex>
#include <thread>

extern char** environ;

namespace boxcar::test {
namespace {

using namespace std::chrono_literals;

/// Long enough for anything that works; the server's null sink renders up to 2 s ahead while it has no stream.
constexpr auto PATIENCE = 20s;

/// With `isQuiet`, what it says goes nowhere.
pid_t spawn(const std::vector<std::string>& command, const std::vector<std::string>& environment,
            bool isQuiet = false) {
    std::vector<char*> arguments, variables;
    for (const auto& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    // The first of two with one name counts.
    for (const auto& variable : environment)
        variables.push_back(const_cast<char*>(variable.c_str()));
    for (char** variable = environ; *variable; ++variable)
        variables.push_back(*variable);
    variables.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (isQuiet)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t process = 0;
    const int result = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), variables.data());
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0)
        throw std::runtime_error("Cannot start " + command[0]);
    return process;
}

void stop(pid_t process) {
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
}

template <class Condition>
bool waitUntil(Condition condition) {
    for (const auto end = std::chrono::steady_clock::now() + PATIENCE; std::chrono::steady_clock::now() < end;) {
        if (condition())
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return condition();
}

/// A PulseAudio server of the test's own, with a null sink at the game's format, so that what the sink takes is
/// what the device gave, to the bit.
class SoundServer {
public:
    SoundServer() {
        _server = spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                         "--log-target=stderr", "--log-level=error", "-L",
                         "module-null-sink sink_name=test format=float32le rate=48000 channels=2", "-L",
                         "module-native-protocol-unix auth-anonymous=1 socket=" + socket().string()},
                        {"HOME=" + _folder.path().string(), "XDG_RUNTIME_DIR=" + _folder.path().string()},
                        // It complains of every piece that it copies to the recorder, which works all the same.
                        true);
        setenv("PULSE_SERVER", ("unix:" + socket().string()).c_str(), 1);
        setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
        waitUntil([this] { return std::filesystem::exists(socket()); });
    }
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    ~SoundServer() {
        if (_server)
            quit();
        unsetenv("PULSE_SERVER");
        unsetenv("SDL_AUDIODRIVER");
    }

    /// What the sink takes, until `stopRecording`. The recorder asks for a latency far above the stream's, so that
    /// the sink takes its pieces as it would unheard, and the last of them reach the file before it stops.
    void record() {
        _recorder = spawn({"parec", "--device=test.monitor", "--format=float32le", "--rate=48000", "--channels=2",
                           "--latency-msec=400", "--file-format=raw", recording().string()},
                          {});
        // From its first frame on.
        waitUntil([] { return !ask("pactl list short source-outputs").empty(); });
    }

    std::vector<AudioFrame> stopRecording() {
        stop(_recorder);
        std::ifstream file(recording(), std::ios::binary);
        std::vector<AudioFrame> frames(std::filesystem::file_size(recording()) / sizeof(AudioFrame));
        file.read(reinterpret_cast<char*>(frames.data()),
                  static_cast<std::streamsize>(frames.size() * sizeof(AudioFrame)));
        return frames;
    }

    void quit() { stop(std::exchange(_server, 0)); }

    /// How far ahead the sink takes its pieces, as the server tells it: as long as each piece.
    static double sinkLatencyMs() {
        const std::string text = ask("pactl list sinks");
        std::smatch match;
        if (!std::regex_search(text, match, std::regex("configured ([0-9]+) usec")))
            throw std::runtime_error("The server tells no latency of its sink");
        return std::stod(match[1]) / 1000;
    }

private:
    static std::string ask(const char* command) {
        std::FILE* const answer = popen(command, "r");
        std::string text;
        for (char buffer[4096]; const std::size_t count = std::fread(buffer, 1, sizeof buffer, answer);)
            text.append(buffer, count);
        pclose(answer);
        return text;
    }

    std::filesystem::path socket() const { return _folder.path() / "native"; }
    std::filesystem::path recording() const { return _folder.path() / "heard.raw"; }

    TemporaryDirectory _folder;
    pid_t _server = 0;
    pid_t _recorder = 0;
};

constexpr int COUNT_PERIOD = 4800;
constexpr float COUNT_STEP = 1.0f / 8192;

/// Every frame differs from every other of the first hours, so that a piece lost, repeated or out of place shows.
AudioFrame countedFrame(std::int64_t index) {
    return {static_cast<float>(index % COUNT_PERIOD + 1) * COUNT_STEP,
            static_cast<float>(index / COUNT_PERIOD % 4096 + 1) * COUNT_STEP};
}

std::int64_t countOf(const AudioFrame& frame) {
    return std::lround(frame.left / COUNT_STEP) - 1 + (std::lround(frame.right / COUNT_STEP) - 1) * COUNT_PERIOD;
}

/// Counts its frames, and keeps the size of each piece asked of it.
class CountingSource {
public:
    void fill(std::span<AudioFrame> output) {
        const std::scoped_lock lock(_mutex);
        for (AudioFrame& frame : output)
            frame = countedFrame(_frames++);
        _pieces.push_back(static_cast<int>(output.size()));
    }

    std::int64_t frames() {
        const std::scoped_lock lock(_mutex);
        return _frames;
    }

    std::vector<int> pieces() {
        const std::scoped_lock lock(_mutex);
        return _pieces;
    }

private:
    std::mutex _mutex;
    std::int64_t _frames = 0;
    std::vector<int> _pieces;
};

/// What is wrong with one recording of the stream, or nothing.
std::string faultOfOneRecording() {
    SoundServer server;
    server.record();
    CountingSource source;
    AudioDevice device([&source](std::span<AudioFrame> output) { source.fill(output); });
    if (!device.isOpen())
        return "the device did not open";
    if (!waitUntil([&] { return source.frames() > 3 * SAMPLE_RATE; }))
        return "the device stopped asking";
    const std::vector<AudioFrame> heard = server.stopRecording();

    const auto first = std::ranges::find_if(heard, [](const AudioFrame& frame) { return frame.left != 0; });
    if (first == heard.end())
        return "nothing reached the sink";
    // The monitor misses the sink's first piece as a stream joins it, through SDL's stream as through ours.
    const std::int64_t start = countOf(*first);
    if (start > AudioDevice::BUFFER_FRAMES)
        return "the sink began at frame " + std::to_string(start);
    const std::span played(first, heard.end());
    if (played.size() <= SAMPLE_RATE)
        return "the sink took only " + std::to_string(played.size()) + " frames";
    for (std::size_t index = 0; index < played.size(); ++index)
        if (countOf(played[index]) != start + static_cast<std::int64_t>(index))
            return "the sink's frame " + std::to_string(index) + " is not the device's";

    // The first piece fills the server's queue, which it then asks to fill again each time the sink takes from it.
    const std::vector<int> pieces = source.pieces();
    const int least = AudioDevice::BUFFER_FRAMES * 15 / 16;
    for (std::size_t piece = 1; piece < pieces.size(); ++piece)
        if (pieces[piece] < least)
            return "piece " + std::to_string(piece) + " held " + std::to_string(pieces[piece]) + " frames";
    if (server.sinkLatencyMs() < framesToMilliseconds(least))
        return "the sink takes only " + std::to_string(server.sinkLatencyMs()) + " ms ahead";
    return {};
}

TEST(SoundServerStreamTest, TheSinkTakesEveryFrameInOrderInPiecesOfABuffer) {
    // A server starved by a busy machine misses its turn and asks for less; a fault of the stream shows every time.
    std::string fault;
    for (int attempt = 0; attempt < 3; ++attempt)
        if ((fault = faultOfOneRecording()).empty())
            return;
    ADD_FAILURE() << fault;
}

TEST(SoundServerStreamTest, ClosesWhenTheServerGoesAway) {
    SoundServer server;
    CountingSource source;
    AudioDevice device([&source](std::span<AudioFrame> output) { source.fill(output); });
    ASSERT_TRUE(device.isOpen());
    server.quit();
    // Then the mixer moves the channels on by itself, and sounds end as they would have.
    EXPECT_TRUE(waitUntil([&] { return !device.isOpen(); }));
}

} // namespace
} // namespace boxcar::test
