#include "LessonGame.hpp"
#include "log/Logger.hpp"

#include <algorithm>

namespace boxcar::test {
namespace {

using namespace TutorialId;

bool isCommandLine(std::string_view line) {
    // The screen change names its target in a second line of its own.
    return line.find(Logger::COMMAND_LOG) != std::string_view::npos && line.find("CMD]") != std::string_view::npos &&
           line.find("targetScreenName:") == std::string_view::npos;
}

/// Whatever a command does, the facade opens its run with one line that names it: a lesson and the free hands after
/// it run commands of every part, the lessons' own steps among them.
TEST(CommandLog, EachCommandThatRunsWritesOneLineThatNamesIt) {
    LessonGame game;
    int commandsRun = 0;
    int dealerSteps = 0;
    game.onNotification = [&](const Notification& sent) {
        commandsRun += Facade::instance().hasCommand(sent.name) ? 1 : 0;
        dealerSteps += sent.name == SET_NEXT_DEALER_STATE ? 1 : 0;
    };
    const auto before = static_cast<std::ptrdiff_t>(game.log().size());

    game.student.choose(BLUFF);
    game.student.playToEnd();
    game.student.next();
    game.student.playToEnd();

    const auto lines = std::ranges::subrange(game.log().begin() + before, game.log().end());
    EXPECT_GT(dealerSteps, 0);
    EXPECT_EQ(std::ranges::count_if(lines, isCommandLine), commandsRun);
    const auto namesTheDealerStep = [](const std::string& line) {
        return line.find("[object SetNextDealerStateCMD]") != std::string::npos;
    };
    EXPECT_EQ(std::ranges::count_if(lines, namesTheDealerStep), dealerSteps);
}

} // namespace
} // namespace boxcar::test
