/*
 * Turns analytics calls into lines of JSON in one local file. The event methods build an object,
 * `lineOf` stamps it with type and time, and `append` either holds the line while the runtime is
 * starting or writes it with all that was held. When a write would take the file past `_maxBytes`,
 * it is rewritten from its newer half.
 */
#include "platform/services/AnalyticsFile.hpp"

#include "platform/runtime/Files.hpp"
#include "platform/runtime/Runtime.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

namespace boxcar {

namespace {

using nlohmann::json;

std::string lineOf(std::string_view type, json event) {
    event["type"] = type;
    event["time"] = static_cast<std::int64_t>(Runtime::instance().now());
    // An error message may quote a path or a damaged file, which need not be UTF-8.
    return event.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

} // namespace

void AnalyticsFile::start(const AnalyticsSession& session) {
    append(lineOf("start", {{"build", session.build}}));
}

void AnalyticsFile::designEvent(std::string_view id, int value, std::string_view area) {
    append(lineOf("design", {{"id", id}, {"value", value}, {"area", area}}));
}

void AnalyticsFile::businessEvent(std::string_view id, std::uint32_t amount, std::string_view currency,
                                  std::string_view area) {
    append(lineOf("business", {{"id", id}, {"amount", amount}, {"currency", currency}, {"area", area}}));
}

void AnalyticsFile::errorEvent(std::string_view message, std::string_view severity, std::string_view area) {
    append(lineOf("error", {{"message", message}, {"severity", severity}, {"area", area}}));
}

void AnalyticsFile::userEvent(const AnalyticsUserEventDataVO& user) {
    auto event = json::object();
    auto addIfSet = [&](const char* name, const auto& value) {
        if (value)
            event[name] = *value;
    };
    // The visitor needs a name, since `fields` takes it by non-const reference. Unset fields are
    // left out rather than written as null.
    user.fields(addIfSet);
    append(lineOf("user", std::move(event)));
}

AnalyticsFile::~AnalyticsFile() {
    // An exception that left a destructor would end the process.
    try {
        send();
    } catch (const std::exception&) {
        // The events of a game that ends without a runtime are lost.
    }
}

void AnalyticsFile::send() {
    // An empty line adds nothing and only makes `append` write what is held.
    if (!_held.empty() && !Runtime::instance().isStarting())
        append({});
}

void AnalyticsFile::append(const std::string& newLine) const {
    // With the default 262144 bytes, a line over 131072 is dropped. The half that is kept is
    // smaller than that, so any line let through fits beside it.
    if (newLine.size() > _maxBytes / 2)
        return;
    _held += newLine;
    if (Runtime::instance().isStarting())
        return;
    // Emptied before writing, so lines are tried once and not repeated after a failure.
    const std::string line = std::exchange(_held, {});
    if (line.empty())
        return;
    std::error_code isMissing;
    const auto size = std::filesystem::file_size(_path, isMissing);
    // A missing file goes the same way as a full one, with no older lines to keep.
    if (isMissing || size + line.size() > _maxBytes)
        writeFile(_path, newerHalf() + line);
    else
        std::ofstream(_path, std::ios::app) << line;
}

std::string AnalyticsFile::newerHalf() const {
    const auto lines = readFile(_path).bytes.value_or("");
    // `min` keeps the subtraction from wrapping on a short file. With a limit of 100 and 98 bytes,
    // the search starts at 48; a newline at 60 leaves the 37 bytes after it, so no line is cut in
    // two.
    const auto cut = lines.find('\n', lines.size() - std::min(lines.size(), _maxBytes / 2));
    return cut == std::string::npos ? "" : lines.substr(cut + 1);
}

} // namespace boxcar
