#include "LessonGame.hpp"
#include "game/sound/SoundManagerDataVO.hpp"
#include "game/sound/SoundUrls.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/mvc/Mediator.hpp"
#include "sound/SoundManager.hpp"
#include "support/Recording.hpp"

#include <fstream>

namespace boxcar::test {
namespace {

using namespace TutorialId;

constexpr std::size_t FRAMES_PER_MS = SAMPLE_RATE / 1000;

/// Writes down each file that the sound requests start, and when, in milliseconds since the log began. A call that
/// the dealer leaves unspoken is written down too, as it could have been spoken.
class SoundLog final : public Mediator {
public:
    struct Play {
        long at;
        std::string url;
        bool spoken = true;
    };

    SoundLog() : Mediator("SoundLog") {
        for (const auto name : {PLAY_EFFECT, PLAY_PLAYER_SOUND, START_BACKGROUND_MUSIC})
            handle(name, [this] { takeNewPlays(); });
        handle(PLAY_DEALER_SOUND, [this](const Notification& request) {
            if (takeNewPlays() == 0 && request.body.as<SoundManagerDataVO>().soundName == "call")
                plays.push_back({now(),
                                 std::string(request.body.as<SoundManagerDataVO>().gender == PlayerGenderType::MALE
                                                 ? SoundUrls::DEALER_MALE_CALL
                                                 : SoundUrls::DEALER_FEMALE_CALL_1),
                                 false});
        });
    }

    std::vector<Play> plays;

private:
    long now() const { return std::lround(1000 * (Runtime::instance().uptime() - _start)); }

    /// The engine numbers its plays one after another, and a play is still on record when its request returns. Plays
    /// made before this log, and short ones since, have ended and left gaps.
    int takeNewPlays() {
        constexpr int GAPS = 64;
        int count = 0;
        const SoundManager& engine = SoundManager::instance();
        for (int id = _nextId; id < _nextId + GAPS; ++id)
            if (const auto url = engine.getSimpleSoundUrl(id)) {
                plays.push_back({now(), *url});
                _nextId = id + 1;
                ++count;
            }
        return count;
    }

    double _start = Runtime::instance().uptime();
    int _nextId = 1;
};

/// Milliseconds from a voice's start to its last sound within 40 dB of its peak.
long spokenLength(const std::string& url) {
    const Frames voice = decodeSound(url);
    const float peak = deviation(voice);
    std::size_t end = voice.size();
    while (end > 0 && std::max(std::abs(voice[end - 1].left), std::abs(voice[end - 1].right)) < peak / 100)
        --end;
    return static_cast<long>(end / FRAMES_PER_MS);
}

bool isVoice(const std::string& url) {
    return url.find("/voices/") != std::string::npos;
}

class LessonSound : public testing::Test, protected LessonGame {
protected:
    /// Where `audio/measure` finds the lessons as the speakers played them, when asked for.
    const char* folder = std::getenv("BOXCAR_LESSON_RECORDING");

    LessonSound() {
        Facade::instance().registerMediator(log);
        if (folder)
            Mixer::instance().setListener(
                [this](auto output) { heard.insert(heard.end(), output.begin(), output.end()); });
    }
    ~LessonSound() override { Mixer::instance().setListener({}); }

    void keepRecording() const {
        if (!folder)
            return;
        std::ofstream(std::filesystem::path(folder) / "lessons.f32", std::ios::binary)
            .write(reinterpret_cast<const char*>(heard.data()),
                   static_cast<std::streamsize>(heard.size() * sizeof(AudioFrame)));
        std::ofstream plays(std::filesystem::path(folder) / "plays.tsv");
        for (const auto& play : log->plays)
            plays << play.at << '\t' << play.url << '\t' << (play.spoken ? "spoken" : "unspoken") << '\n';
    }

    Frames heard;
    Ptr<SoundLog> log = create<SoundLog>();
};

TEST_F(LessonSound, NoVoiceStartsWhileAnotherSpeaksThroughTheFiveLessons) {
    student.choose(BASICS);
    for (int lesson = 0; lesson < 4; ++lesson) {
        student.playToEnd();
        student.next();
    }
    student.playToEnd();
    keepRecording();

    std::map<std::string, long> lengths;
    int voices = 0;
    const SoundLog::Play* speaking = nullptr;
    long quietFrom = 0;
    for (const auto& play : log->plays) {
        if (!isVoice(play.url))
            continue;
        ++voices;
        if (speaking) {
            EXPECT_GE(play.at, quietFrom)
                << play.url << " at " << play.at << " ms, over " << speaking->url << " from " << speaking->at << " ms";
        }
        if (!lengths.contains(play.url))
            lengths[play.url] = spokenLength(play.url);
        if (play.at + lengths[play.url] > quietFrom) {
            quietFrom = play.at + lengths[play.url];
            speaking = &play;
        }
    }
    EXPECT_GT(voices, 50) << "the lessons are full of talk";
}

} // namespace
} // namespace boxcar::test
