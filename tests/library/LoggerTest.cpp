/*
 * Checks the Logger's numbering, filter, reports and on-screen list, and the change events of the
 * Global store. Sink, reporter and screen are callbacks that write into local lists or the
 * fixture's lines. Each test holds an AppScope of its own while it uses these shared facilities.
 */
#include "log/Logger.hpp"

#include "base/AppScope.hpp"
#include "utils/global/Global.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

using testing::ElementsAre;

class LoggerTest : public testing::Test {
protected:
    AppScope scope;
    std::vector<std::string> lines;
};

TEST_F(LoggerTest, NumbersWhatPassesTheFilterAndReportsWarningsAndErrors) {
    std::vector<std::string> reports;
    Logger::setSink([&](std::string_view line) { lines.emplace_back(line); });
    Logger::setReporter([&](const std::string& message, auto) { reports.push_back(message); });

    Logger::log(Logger::WARNING_LOG, &scope, "late", "deal");
    // From here on only command entries pass. The dropped warning is not reported either and takes
    // no number, so the last entry is number 2.
    Logger::filter(true, {std::string(Logger::COMMAND_LOG)});
    Logger::log(Logger::WARNING_LOG, "dropped");
    // Errors ignore the filter; they reach the sink and the reporter but take no number.
    Logger::logError("dealer", "burn", "no card");
    Logger::log(Logger::COMMAND_LOG);

    EXPECT_THAT(lines, ElementsAre("1 | WARNING LOG  | [object AppScope] | deal | late",
                                   "ERROR! [dealer ] [burn ] no card", "2 | Executed     | null"));
    EXPECT_THAT(reports, ElementsAre("caller:[object AppScope], funcName:deal, message:late",
                                     "caller:dealer, funcName:burn, message:no card"));
}

TEST_F(LoggerTest, TheScreenKeepsTheLastSixteenEntries) {
    // Without a screen the entry is lost and not numbered, so the seventeen below end at 17.
    Logger::showLog("too early");
    Logger::setScreen([&](const std::string& text, bool isVisible) { lines.push_back(isVisible ? text : "hidden"); });
    for (int entry = 0; entry < 17; ++entry)
        Logger::showLog("x");
    // The screen is updated with each entry but stays hidden until the log is toggled.
    EXPECT_EQ(lines.back(), "hidden");
    Logger::toggleLog();
    // The newest entry comes first. Of seventeen, number 1 has been pushed out and number 2 is the
    // last.
    EXPECT_THAT(lines.back(), testing::AllOf(testing::StartsWith("\n17: x\n\n16: x"), testing::EndsWith("\n2: x")));
}

TEST(GlobalTest, AnnouncesRealChangesAndKeepsRemovedKeys) {
    const AppScope scope;
    Global& global = Global::getInstance();
    std::string changed;
    global.addEventListener(GlobalEvent::PROPERTY_CHANGED, Owner::none(),
                            [&](Event& event) { changed += event.data.as<GlobalEvent>().property; });
    global.set("a", "1");
    // The value is the same, so nothing is announced.
    global.set("a", "1");
    // Unlike set, put announces nothing, even for a new key.
    global.put("b", 2);
    // A new key counts as a change even when its value is null, hence the "c" in the result.
    global.set("c", nullptr);
    // Removing only sets the value to null: the key still shows in toString, but length counts
    // just a, which has a value.
    global.remove("b");

    EXPECT_EQ(changed, "ac");
    EXPECT_EQ(global.length(), 1);
    // The comparison is loose: the stored text "1" equals the number 1.
    EXPECT_TRUE(global.containsValue(1));
    EXPECT_EQ(global.toString(), "{a:1},{b:null},{c:null}");
}

} // namespace
} // namespace boxcar::test
