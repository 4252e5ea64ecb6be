// BOXCAR_MONKEY_SEED is the first monkey's seed, BOXCAR_MONKEY_COUNT the number of monkeys, and BOXCAR_MONKEY_EVENTS
// the events of each. A failure names its seed, and that seed alone repeats it.

#include "journeys/support/Monkey.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

constexpr int EVENTS_BETWEEN_LESSONS = 1000;

int setting(const char* variable, int fallback) {
    const char* const text = std::getenv(variable);
    return text ? std::stoi(text) : fallback;
}

void letLoose(int seed, int events, Monkey::Tally& tally) {
    SCOPED_TRACE("BOXCAR_MONKEY_SEED=" + std::to_string(seed));
    Monkey monkey(seed, tally);
    try {
        for (; events > 0; events -= EVENTS_BETWEEN_LESSONS) {
            monkey.play(std::min(events, EVENTS_BETWEEN_LESSONS));
            monkey.finishALesson();
        }
    } catch (const std::exception& fault) {
        ADD_FAILURE() << fault.what() << "\nafter" << monkey.trail();
        monkey.game().saveScreenshot("monkey-" + std::to_string(seed));
    }
}

TEST(MonkeyTest, BreaksNothingAndALessonCanStillBeFinished) {
    const int firstSeed = setting("BOXCAR_MONKEY_SEED", 1);
    Monkey::Tally tally;
    for (int seed = firstSeed; seed < firstSeed + setting("BOXCAR_MONKEY_COUNT", 4); ++seed) {
        // A sanitizer ends the process without a word about the seed.
        std::cout << "Monkey " << seed << '\n' << std::flush;
        letLoose(seed, setting("BOXCAR_MONKEY_EVENTS", 2000), tally);
    }
    for (const auto& [what, count] : tally)
        std::cout << std::setw(9) << count << "  " << what << '\n';
}

} // namespace
} // namespace boxcar::test
