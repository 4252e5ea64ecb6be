// The whole game, played by the tests' driver and drawn.

#include "Measures.hpp"
#include "RealDeal.hpp"
#include "game/NotificationList.hpp"
#include "game/options/OptionParams.hpp"
#include "game/tutorial/TutorialId.hpp"
#include "game/view/ui/screen/mainmenu/MainMenuScreen.hpp"
#include "log/Logger.hpp"
#include "platform/display/Painter.hpp"
#include "platform/mvc/Facade.hpp"
#include "platform/runtime/Window.hpp"
#include "support/LessonPlayer.hpp"

#include "platform/display/TexturePage.hpp"

#include <benchmark/benchmark.h>

#include <thread>

namespace boxcar::bench {

namespace {

/// Draws after each turn as the main loop does, and times the game, but not the player who searches its screen.
class TimedGame final : public test::GameDriver {
public:
    /// In milliseconds, for each frame that was drawn.
    struct Frames {
        std::vector<double> work, whole, wholeCpu;
    };

    /// At an idle main menu that has been drawn.
    TimedGame() {
        // The driver would keep every line.
        Logger::setSink([](std::string_view) {});
        toIdleMainMenu();
        sendNotification(NotificationList::OPTION_CHANGED,
                         create<GameSpeedOptionParamVO>(OptionTypes::GAME_SPEED, PokerGameSpeed::SPEED3));
        wait(1);
    }

    Frames takeFrames() { return std::exchange(_frames, {}); }

    /// Hands only one changed frame in so many to the GPU; the others have no whole time.
    int drawingInterval = 1;
    test::LessonPlayer student{*this};

private:
    void passPointer(PointerInput input) override {
        const Stopwatch handling;
        GameDriver::passPointer(input);
        _inputTime += handling.milliseconds();
    }

    void passTime(double seconds) override {
        const Stopwatch frame, busy(CLOCK_PROCESS_CPUTIME_ID);
        const double input = std::exchange(_inputTime, 0);
        GameDriver::passTime(seconds);
        if (!Stage::current().hasChanged())
            return;
        const Painter painter = Stage::current().paint();
        _frames.work.push_back(input + frame.milliseconds());
        if (++_changedFrames % drawingInterval != 0)
            return;

        painter.submit(nullptr);
        // The processor has drawn it by now.
        if (const auto& context = runtime().window().context())
            finishDrawing(context.get());
        runtime().window().present();
        // As the stage does: what the frame did not show goes to the GPU once it is on the screen.
        if (TexturePage::hasWaitingPages())
            runtime().post(Owner::none(), [] { TexturePage::uploadWaitingPages(); });
        _frames.whole.push_back(input + frame.milliseconds());
        _frames.wholeCpu.push_back(input + busy.milliseconds());
    }

    Frames _frames;
    double _inputTime = 0;
    int _changedFrames = 0;
};

/// The back ends, as the second argument of a benchmark names them.
constexpr const char* PAINTERS[] = {"gpu", "cpu"};

/// One lesson at the highest speed and 60 frames a second, from its first card to its end, drawn by the back end of
/// the second argument. The processor time of the lesson is that of all threads, the drawing threads among them.
void lessonFrames(benchmark::State& state) {
    setenv(Window::PAINTER_VARIABLE, PAINTERS[state.range(1)], 1);
    TimedGame game;
    game.student.table.frame = 1.0 / 60;
    game.student.enterTable();
    game.student.choose(TutorialId::ALL.at(state.range(0) - 1));
    game.takeFrames();
    const Stopwatch lesson(CLOCK_PROCESS_CPUTIME_ID);
    while (state.KeepRunning())
        game.student.playToEnd();

    const double lessonCpuMs = lesson.milliseconds();
    const auto frames = game.takeFrames();
    state.counters = {{"frames", static_cast<double>(frames.work.size())},
                      {"workMs", median(frames.work)},
                      {"work99Ms", percentile(frames.work, 99)},
                      {"frameMs", median(frames.whole)},
                      {"frame99Ms", percentile(frames.whole, 99)},
                      {"frameCpuMs", median(frames.wholeCpu)},
                      {"lessonCpuMs", lessonCpuMs}};
    state.SetLabel(PAINTERS[state.range(1)]);
}

/// From the first touch of a new player on the start button to the first complete frame of the table.
void menuToTable(benchmark::State& state) {
    std::vector<double> wall, processor;
    while (state.KeepRunning()) {
        TimedGame game;
        const Point button = game.find(MainMenuScreen::START_GAME)->stageBounds().center();
        const Stopwatch change, busy(CLOCK_PROCESS_CPUTIME_ID);
        game.tapAt(button);
        game.waitForScreen(ScreenNames::POKER_ROOM);
        wall.push_back(change.milliseconds());
        processor.push_back(busy.milliseconds());
    }
    state.counters = {{"ms", median(wall)}, {"firstMs", wall.front()}, {"cpuMs", median(processor)}};
}

/// The five lessons in turn, each from the main menu and back. Every frame is painted and some are drawn.
void manyGames(benchmark::State& state) {
    TimedGame game;
    game.student.table.frame = 0.2;
    game.drawingInterval = 20;
    std::vector<double> resident;
    while (state.KeepRunning()) {
        game.student.enterTable();
        game.student.choose(TutorialId::ALL[resident.size() % TutorialId::ALL.size()]);
        game.student.playToEnd();
        sendNotification(NotificationList::POKER_ROOM_EXIT_TO_MAIN_MENU);
        game.toMainMenu();
        game.declineSignIn();
        game.clearNotifications();
        game.takeFrames();
        resident.push_back(residentMegabytes());
    }
    // By then every picture, glyph and shader has been used.
    constexpr int WARM_UP_GAMES = 10;
    state.counters = {{"peakMB", peakMegabytes()}, {"growthMB", resident.back() - resident.at(WARM_UP_GAMES - 1)}};
}

/// The real deal at the default speed, with no bubble up, waiting for the player's move while the figures sway. Turns
/// and frames follow the real clock, paced as the main loop paces them; the processor time is that of all threads.
void tableAtRest(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr auto SETTLING = std::chrono::seconds(1), WATCHED = std::chrono::seconds(10);
    constexpr std::chrono::microseconds DRAWN_FRAME(1'000'000 / 75), IDLE_TURN(20'000);

    Logger::setSink([](std::string_view) {});
    test::GameDriver game;
    game.toIdleMainMenu();
    test::LessonPlayer student{game};
    student.enterTable();
    if (!toTheRealDealAtRest(game, student))
        return state.SkipWithError("The table never waited for the player");

    auto& window = game.runtime().window();
    const auto runFor = [&](Clock::duration length) {
        const auto end = Clock::now() + length;
        for (auto previous = Clock::now(); Clock::now() < end;) {
            const auto start = Clock::now();
            game.runtime().turn(std::chrono::duration<double>(start - std::exchange(previous, start)).count());
            std::this_thread::sleep_until(start + (Stage::current().drawIfChanged() ? DRAWN_FRAME : IDLE_TURN));
        }
    };
    runFor(SETTLING);
    while (state.KeepRunning()) {
        const long framesBefore = window.frameCount();
        const Stopwatch busy(CLOCK_PROCESS_CPUTIME_ID);
        runFor(WATCHED);
        const double seconds = std::chrono::duration<double>(WATCHED).count();
        state.counters = {{"framesPerSecond", static_cast<double>(window.frameCount() - framesBefore) / seconds},
                          {"cpuPercent", busy.milliseconds() / seconds / 10}};
    }
    if (!isAtRest(student))
        state.SkipWithError("The table moved on while it was watched");
}

BENCHMARK(lessonFrames)
    ->ArgsProduct({benchmark::CreateDenseRange(1, static_cast<int>(TutorialId::ALL.size()), 1), {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(tableAtRest)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(menuToTable)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(manyGames)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace boxcar::bench
