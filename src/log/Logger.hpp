#pragma once

#include "base/Errors.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace boxcar {

/// Typed, numbered log lines. Warnings and errors are also reported to analytics.
class Logger {
public:
    static constexpr std::string_view COMMAND_LOG = "Executed     ";
    static constexpr std::string_view NOTIFICATION_LOG = "Notification Send   ";
    static constexpr std::string_view DEBUG_WARNING_LOG = "DEBUG LOG    ";
    static constexpr std::string_view CHECKPOINT_LOG = "Checkpoint   ";
    static constexpr std::string_view IMPORTANT_LOG = "THIS IS IMPORTANT   ";
    static constexpr std::string_view WARNING_LOG = "WARNING LOG  ";

    /// Who writes a line: an object (pass `this`), a text, or nobody.
    struct Caller {
        Caller(std::nullptr_t) : text("null") {}
        Caller(const char* name) : text(name) {}
        Caller(std::string_view name) : text(name) {}
        Caller(std::string name) : text(std::move(name)) {}
        template <class T>
        Caller(const T* object) : text(object ? "[object " + className(typeid(*object)) + "]" : "null") {}

        std::string text;
    };

    enum class Severity { WARNING, CRITICAL };
    using Reporter = std::function<void(const std::string& message, Severity)>;
    using Sink = std::function<void(std::string_view line)>;
    using Screen = std::function<void(const std::string& text, bool isVisible)>;

    static void log(std::string_view type, const Caller& caller = nullptr, std::string_view message = {},
                    std::string_view funcName = {});
    /// An unnumbered line that no filter drops.
    static void logError(const Caller& caller, std::string_view funcName, std::string_view message = {});
    static void logDebugGA(const Caller& caller, std::string_view funcName, std::string_view message);

    /// Writes only the listed types (`toShow`), or all but those.
    static void filter(bool toShow, std::vector<std::string> filteredLogs);

    static void storelog(int id, std::string_view text);
    static std::string getLog(int id);

    /// Adds an entry to the on-screen log and hides it. Does nothing until there is a screen.
    static void showLog(std::string_view text);
    static void toggleLog();

    /// Whether a written line is a warning or an error.
    static bool isWarningOrError(std::string_view line);
    /// `logTxt` receives every line that is written. Without one, lines go nowhere.
    static void setSink(Sink logTxt);
    static void setReporter(Reporter reporter);
    /// `screen` displays the on-screen log whenever it changes.
    static void setScreen(Screen screen);
};

} // namespace boxcar
