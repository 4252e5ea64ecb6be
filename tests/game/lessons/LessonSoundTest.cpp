#include "LessonGame.hpp"
#include "game/options/OptionParams.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/pokergame/ai/DealerActionDataVO.hpp"
#include "game/pokergame/ai/DecisionDataVO.hpp"
#include "game/pokergame/ai/PokerRoundCompleteDataVO.hpp"
#include "game/room/TableFixture.hpp"
#include "game/sound/SoundManagerDataVO.hpp"
#include "game/sound/SoundNames.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/mvc/Mediator.hpp"
#include "platform/runtime/Runtime.hpp"
#include "sound/SoundManager.hpp"
#include "support/Recording.hpp"

#include <fstream>

namespace boxcar::test {
namespace {

using namespace TutorialId;

constexpr std::size_t FRAMES_PER_MS = SAMPLE_RATE / 1000;

/// Writes down each file that the engine starts, and when, in milliseconds since the log began: "asked" when it
/// started on its request, "waited" when a voice started later, once the voice before it had ended. Beside it, what
/// the table showed that a line may speak of: each street, each move of an opponent and each hand's winners.
class SoundLog final : public Mediator {
public:
    struct Play {
        long at;
        std::string url;
        bool waited = false;
    };

    /// One line of `actions.tsv`: what `audio/measure` compares with the lines heard.
    struct Action {
        long at;
        /// "street", "move" or "win"; a win after the first of one hand is "shared".
        std::string kind;
        std::string word;
        /// The speaker's, for a move or a win.
        std::optional<PlayerGenderType> gender;
        int id = 0;
        /// A lesson's script played the table.
        bool inLesson = false;
    };

    SoundLog() : Mediator("SoundLog") {
        for (const auto name : {PLAY_EFFECT, PLAY_DEALER_SOUND, START_BACKGROUND_MUSIC})
            handle(name, [this] { takeNewPlays(false); });
        handle(PLAY_PLAYER_SOUND, [this](const Notification& request) {
            winsAsked += request.body.as<SoundManagerDataVO>().soundName == SoundNames::PLAYER_WIN;
            takeNewPlays(false);
        });
        handle(PLAYER_MADE_DECISION, [this](const Notification& notification) {
            const auto& decision = notification.body.as<DecisionDataVO>();
            const auto player = game().getPlayerFromSeat(decision.playerIndex);
            if (decision.fromAI && player && player->type != PlayerType::USER)
                note("move", toText(decision.tableWord), player);
        });
        handle(DEALER_MADE_ACTION, [this](const Notification& notification) {
            if (const auto street = notification.body.as<DealerActionDataVO>().state;
                street == DealerState::FLOP || street == DealerState::TURN || street == DealerState::RIVER)
                note("street", toText(street));
        });
        handle(ROUND_COMPLETED, [this](const Notification& notification) {
            std::string kind = "win";
            for (const auto& winner : notification.body.as<PokerRoundCompleteDataVO>().winnerList)
                if (const auto player = game().getPlayerFromSeat(winner.seatId))
                    note(std::exchange(kind, "shared"), SoundNames::PLAYER_WIN, player);
        });
        // After the mixer's turn, which starts a voice that waited.
        Runtime::instance().addEventListener(Runtime::TURN, this, [this] { takeNewPlays(true); });
    }

    std::vector<Play> plays;
    std::vector<Action> actions;
    int winsAsked = 0;

private:
    static const PokerGameProxy& game() { return proxy<PokerGameProxy>(); }
    long now() const { return std::lround(1000 * (Runtime::instance().uptime() - _start)); }

    void note(std::string kind, std::string_view word, Ptr<const PlayerDataVO> player = nullptr) {
        // The table says nothing of a hand that the user skips.
        if (game().proxyData().isRoundSkipped)
            return;
        actions.push_back({.at = now(),
                           .kind = std::move(kind),
                           .word = std::string(word),
                           .gender = player ? std::optional(player->gender) : std::nullopt,
                           .id = player ? player->id : 0,
                           .inLesson = game().isLessonDeciding()});
    }

    /// The engine numbers its plays one after another, and a play is still on record when its request returns. Plays
    /// made before this log, and short ones since, have ended and left gaps.
    void takeNewPlays(bool waited) {
        constexpr int GAPS = 64;
        const SoundManager& engine = SoundManager::instance();
        for (int id = _nextId; id < _nextId + GAPS; ++id)
            if (const auto url = engine.getSimpleSoundUrl(id)) {
                plays.push_back({now(), *url, waited});
                _nextId = id + 1;
            }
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

/// How a recorded run was played: its game speed, the user's three volumes, and how long the player reads each
/// bubble before answering it.
struct Run {
    std::string name;
    PokerGameSpeed speed = PokerGameSpeed::NORMAL;
    double volume = 0.5;
    double reading = 0;
    /// Of the opponents' choices; at x3 the first seed has one of the two fold.
    std::uint64_t seed = 1;
};

void setVolumes(double volume) {
    for (const auto option : {OptionTypes::MUSIC, OptionTypes::EFFECT, OptionTypes::VOICE})
        sendNotification(OPTION_CHANGED, create<VolumeLevelOptionParamVO>(option, volume));
}

/// Hears what the speakers play through a run and the sounds that the engine starts. Asked to, by the variable
/// `BOXCAR_LESSON_RECORDING`, it leaves both in a folder of that run's name for `audio/measure`.
class SoundRecorder {
public:
    explicit SoundRecorder(Run run) : _run(std::move(run)) {
        Facade::instance().registerMediator(log);
        // Mixed even when nothing is kept, so that the limiter hears the run too.
        Mixer::instance().setListener([this](auto output) {
            if (_folder)
                _heard.insert(_heard.end(), output.begin(), output.end());
        });
    }
    ~SoundRecorder() { Mixer::instance().setListener({}); }

    void keep() const {
        if (!_folder)
            return;
        const auto folder = std::filesystem::path(_folder) / _run.name;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "lessons.f32", std::ios::binary)
            .write(reinterpret_cast<const char*>(_heard.data()),
                   static_cast<std::streamsize>(_heard.size() * sizeof(AudioFrame)));
        std::ofstream plays(folder / "plays.tsv");
        for (const auto& play : log->plays)
            plays << play.at << '\t' << play.url << '\t' << (play.waited ? "waited" : "asked") << '\n';
        std::ofstream actions(folder / "actions.tsv");
        for (const auto& action : log->actions)
            actions << action.at << '\t' << action.kind << '\t' << action.word << '\t'
                    << (action.gender ? toText(*action.gender) : "") << '\t' << action.id << '\t'
                    << (action.inLesson ? "lesson" : "free") << '\n';
        std::ofstream(folder / "run.tsv")
            << "speed\t" << toText(_run.speed) << "\nvolume\t" << _run.volume << "\nreading\t" << _run.reading << '\n';
    }

    /// That no voice that the engine started began while another still spoke.
    void expectOneVoiceAtATime() const {
        std::map<std::string, long> lengths;
        int voices = 0;
        const SoundLog::Play* speaking = nullptr;
        long quietFrom = 0;
        for (const auto& play : log->plays) {
            if (!isVoice(play.url))
                continue;
            ++voices;
            if (speaking) {
                EXPECT_GE(play.at, quietFrom) << play.url << " at " << play.at << " ms, over " << speaking->url
                                              << " from " << speaking->at << " ms";
            }
            if (!lengths.contains(play.url))
                lengths[play.url] = spokenLength(play.url);
            if (play.at + lengths[play.url] > quietFrom) {
                quietFrom = play.at + lengths[play.url];
                speaking = &play;
            }
        }
        EXPECT_GT(voices, 0);
    }

    /// At the default volumes the mixer's limiter lets every sample through as it is.
    void expectUntouchedAtTheDefaultVolumes() const {
        if (_run.volume <= 0.5) {
            EXPECT_EQ(Mixer::instance().limiter().lowestGain(), 1);
        }
    }

    Ptr<SoundLog> log = create<SoundLog>();

private:
    Run _run;
    const char* _folder = std::getenv("BOXCAR_LESSON_RECORDING");
    Frames _heard;
};

class LessonSound : public LessonGame, public testing::TestWithParam<Run> {
protected:
    LessonSound() {
        setVolumes(GetParam().volume);
        sendNotification(OPTION_CHANGED, create<GameSpeedOptionParamVO>(OptionTypes::GAME_SPEED, GetParam().speed));
        if (const double reading = GetParam().reading; reading > 0)
            student.onBubble = [this, reading](const LessonPlayer::Bubble&) { wait(reading); };
    }

    SoundRecorder recorder{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(, LessonSound,
                         testing::Values(Run{"x1"}, Run{.name = "x1-reading", .reading = 4},
                                         Run{.name = "x2", .speed = PokerGameSpeed::SPEED2},
                                         Run{.name = "x3", .speed = PokerGameSpeed::SPEED3},
                                         Run{.name = "x1-full", .volume = 1}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

TEST_P(LessonSound, OneVoiceSpeaksAtATimeThroughTheFiveLessons) {
    student.choose(BASICS);
    for (int lesson = 0; lesson < 4; ++lesson) {
        student.playToEnd();
        student.next();
    }
    student.playToEnd();
    // Until the game's closing jingle has ended.
    wait(6);
    recorder.keep();
    recorder.expectOneVoiceAtATime();
    recorder.expectUntouchedAtTheDefaultVolumes();
}

/// A real deal's hand in which two opponents share the pot, and so both win at once.
class SplitPotSound : public testing::TestWithParam<Run>, public TableGame {
protected:
    SplitPotSound() : TableGame({.seed = GetParam().seed}) {
        setVolumes(0.5);
        sendNotification(OPTION_CHANGED, create<GameSpeedOptionParamVO>(OptionTypes::GAME_SPEED, GetParam().speed));
    }

    SoundRecorder recorder{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(, SplitPotSound,
                         testing::Values(Run{"split-pot"},
                                         Run{.name = "split-pot-x3", .speed = PokerGameSpeed::SPEED3, .seed = 2}),
                         [](const auto& info) { return std::string(toText(info.param.speed)); });

TEST_P(SplitPotSound, TheFirstWinnerSpeaks) {
    // Seats 3 and 4 hold the same ace and king; the user folds.
    startFreeGame({"8c 3s Jc 6d 5s 2c Ad Ks Ah Kc", "Td 7c 2d 9s 4h"});
    player.playUntil(DEALER_CLEANING_TABLE, Move::FOLD);
    wait(3);
    recorder.keep();
    EXPECT_EQ(recorder.log->winsAsked, 2) << "the pot is split";
    recorder.expectOneVoiceAtATime();
    recorder.expectUntouchedAtTheDefaultVolumes();
}

/// The real deal's three hands at x3, four times: the user calls every bet, goes all in, after which the streets come
/// faster than the dealer names them, bets the least, and bets more. No lesson keeps the checks and folds here.
class FreePlaySound : public TableGame, public testing::Test {
protected:
    FreePlaySound() {
        setVolumes(0.5);
        setSpeed(PokerGameSpeed::SPEED3);
    }

    SoundRecorder recorder{{.name = "free-x3", .speed = PokerGameSpeed::SPEED3}};
};

TEST_F(FreePlaySound, OneVoiceSpeaksAtATimeAtX3) {
    for (const Move move : {Move::CALL, Move::ALL_IN, Move::SMALLEST_BET, Move::MIDDLE_BET}) {
        startFreeGame();
        player.playUntil([this] { return countOf(CLOSE_POKER_SCREEN) > 0; }, move);
    }
    wait(6);
    recorder.keep();
    recorder.expectOneVoiceAtATime();
    recorder.expectUntouchedAtTheDefaultVolumes();
}

} // namespace
} // namespace boxcar::test
