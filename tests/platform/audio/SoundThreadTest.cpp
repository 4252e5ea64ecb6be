#include "platform/audio/Mixer.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/audio/SoundChannel.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/System.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace boxcar::test {
namespace {

/// The longest that the device may take to play the sound, so that one that never pulls fails the test rather than
/// hanging it.
constexpr std::chrono::seconds LONGEST_PLAY{30};

/// The variables of the environment that a test sets, as they were before it.
class Environment {
public:
    void set(const char* name, const char* value) {
        const char* before = std::getenv(name);
        _before.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
        setenv(name, value, 1);
    }
    ~Environment() {
        for (const auto& [name, value] : _before)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _before;
};

// The device's own thread mixes what the turns start and stop; they share only what the mixer hands over.
TEST(SoundThread, PlaysWhatTheTurnsStartToItsEndAtTheDevicesPace) {
    Environment environment;
    environment.set("SDL_AUDIODRIVER", "dummy");
    environment.set("SDL_VIDEODRIVER", "offscreen");
    const TemporaryDirectory storage;
    const auto runtime = create<Runtime>(RuntimeOptions{
        .applicationDirectory = System::executableDirectory().parent_path() / "app",
        .storageDirectory = storage.path(),
        .seed = 1,
        .languages = std::vector<std::string>{"en-GB"},
    });
    ASSERT_TRUE(Mixer::instance().hasDevice());

    const auto knock = create<Sound>();
    knock->load("app:/sounds/effects/knock.ogg");
    const auto theme = create<Sound>();
    theme->load("app:/sounds/music/menu.ogg");
    const auto first = knock->play();
    const auto second = knock->play(20);
    // Repeating, so that the frames it keeps are written on the device's thread.
    const auto music = theme->play(0, 1);
    int ends = 0;
    for (const auto& channel : {first, second})
        channel->addEventListener(SoundChannel::SOUND_COMPLETE, Owner::none(), [&] { ++ends; });

    const auto deadline = std::chrono::steady_clock::now() + LONGEST_PLAY;
    while (ends < 2 && std::chrono::steady_clock::now() < deadline) {
        runtime->turn(0);
        music->setLevel(ends == 0 ? 0.5 : 0.25);
        std::this_thread::yield();
    }
    music->stop();
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(first->isPlaying());
}

} // namespace
} // namespace boxcar::test
