/*
 * Turns log calls into lines for one sink, and passes warnings and errors on to a reporter as
 * well. Apart from that, it keeps the latest entries of an on-screen log and collects texts by id.
 * All of this shares one app-scoped `LogState`, which the setters fill; while no sink or reporter
 * is set, that step is skipped.
 */
#include "log/Logger.hpp"

#include "base/AppScope.hpp"

#include <algorithm>
#include <deque>
#include <map>

namespace boxcar {

namespace {

constexpr std::size_t MAX_SCREEN_ENTRIES = 16;
constexpr std::string_view ERROR_PREFIX = "ERROR! ";

struct LogState {
    int lineCount = 0;
    bool showsOnlyFiltered = false;
    std::vector<std::string> filteredTypes;
    std::map<int, std::string> storedLogs;

    int screenEntryCount = 0;
    std::deque<std::string> screenEntries;
    bool isScreenVisible = false;

    Logger::Sink logTxt;
    Logger::Reporter reporter;
    Logger::Screen screen;
};

LogState& state() {
    return appScoped<LogState>();
}

void write(const std::string& line) {
    if (state().logTxt)
        state().logTxt(line);
}

void report(const Logger::Caller& caller, std::string_view funcName, std::string_view message,
            Logger::Severity severity) {
    if (!state().reporter)
        return;
    try {
        state().reporter("caller:" + caller.text + ", funcName:" + std::string(funcName) +
                             ", message:" + std::string(message),
                         severity);
    } catch (const std::exception& error) {
        // Logging is what callers do about a failure; it must not hand them another.
        write(std::string("The report failed: ") + error.what());
    }
}

// Joins the entries, newest first, and hands them over with the new visibility. The screen must be
// set, as calling an empty `std::function` throws.
void updateScreen(bool isVisible) {
    std::string text;
    for (const auto& entry : state().screenEntries)
        text += text.empty() ? entry : "\n" + entry;
    state().isScreenVisible = isVisible;
    state().screen(text, isVisible);
}

} // namespace

void Logger::log(std::string_view type, const Caller& caller, std::string_view message, std::string_view funcName) {
    const bool isListed = std::ranges::count(state().filteredTypes, type) > 0;
    // With `showsOnlyFiltered` off, a listed type is dropped; with it on, an unlisted one is. A
    // dropped line takes no number, and a dropped warning is not reported either.
    if (isListed != state().showsOnlyFiltered)
        return;

    // Gives lines such as "7 | WARNING LOG  | Shop | buy | no price". `isWarningOrError` looks for
    // this layout, so the two must change together.
    auto line = std::to_string(++state().lineCount) + " | " + std::string(type) + "| " + caller.text;
    for (const auto part : {funcName, message})
        if (!part.empty())
            line.append(" | ").append(part);
    write(line);

    if (type == WARNING_LOG)
        report(caller, funcName, message, Severity::WARNING);
}

void Logger::logError(const Caller& caller, std::string_view funcName, std::string_view message) {
    // Written before it is reported, so the line is out even if the reporter fails.
    write(std::string(ERROR_PREFIX) + "[" + caller.text + " ] [" + std::string(funcName) + " ] " +
          std::string(message));
    report(caller, funcName, message, Severity::CRITICAL);
}

bool Logger::isWarningOrError(std::string_view line) {
    return line.starts_with(ERROR_PREFIX) ||
           line.find(" | " + std::string(WARNING_LOG) + "| ") != std::string_view::npos;
}

void Logger::logDebugGA(const Caller& caller, std::string_view funcName, std::string_view message) {
    log(DEBUG_WARNING_LOG, caller, message, funcName);
}

void Logger::filter(bool toShow, std::vector<std::string> filteredLogs) {
    state().showsOnlyFiltered = toShow;
    state().filteredTypes = std::move(filteredLogs);
}

void Logger::storelog(int id, std::string_view text) {
    // The first text for an id creates its entry; later ones are appended, each closed by a line
    // break.
    state().storedLogs[id].append(text).append(" \n ");
}

std::string Logger::getLog(int id) {
    const auto stored = state().storedLogs.find(id);
    return stored == state().storedLogs.end() ? "" : stored->second;
}

void Logger::showLog(std::string_view text) {
    if (!state().screen)
        return;
    auto& entries = state().screenEntries;
    entries.push_front("\n" + std::to_string(++state().screenEntryCount) + ": " + std::string(text));
    // The 17th entry pushes out the first, while the numbers run on.
    if (entries.size() > MAX_SCREEN_ENTRIES)
        entries.pop_back();
    updateScreen(false);
}

void Logger::toggleLog() {
    if (!state().screenEntries.empty())
        updateScreen(!state().isScreenVisible);
}

void Logger::setSink(Sink logTxt) {
    state().logTxt = std::move(logTxt);
}

void Logger::setReporter(Reporter reporter) {
    state().reporter = std::move(reporter);
}

void Logger::setScreen(Screen screen) {
    state().screen = std::move(screen);
}

} // namespace boxcar
