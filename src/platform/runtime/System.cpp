/*
 * Gathers what the program needs to know about its machine and itself from environment variables,
 * files under /sys and /proc, uname and the embedded descriptor. The functions keep no state of
 * their own, so they can run in any order. Unset variables and unreadable hardware files end in
 * fallbacks, while a malformed descriptor or an unreadable executable link throws.
 */
#include "platform/runtime/System.hpp"

#include "platform/runtime/EmbeddedFiles.hpp"
#include "platform/runtime/Runtime.hpp"

#include <glib.h>
#include <nlohmann/json.hpp>
#include <sys/utsname.h>

#include <fstream>
#include <sstream>

namespace boxcar {

namespace {

std::string environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

std::string hardwareProperty(const std::string& name, const std::string& fallback) {
    std::string value;
    // A file that cannot be opened leaves the value empty, just as an empty first line does, and
    // both give the fallback.
    std::getline(std::ifstream("/sys/devices/virtual/dmi/id/" + name), value);
    return value.empty() ? fallback : value;
}

} // namespace

Descriptor Descriptor::read() {
    const auto json = nlohmann::json::parse(embeddedFile("descriptor.json"));
    const std::string color = json.value("backgroundColor", "#000000");
    if (color.size() != 7 || color[0] != '#')
        throw std::runtime_error("The descriptor's backgroundColor is not #RRGGBB");
    // "#1A2B3C" becomes 0x1A2B3C, without alpha; `Window::showBackground` adds that.
    return {json.at("id"), json.at("name"), json.at("versionNumber"),
            static_cast<std::uint32_t>(std::stoul(color.substr(1), nullptr, 16))};
}

DeviceInfo Runtime::deviceInfo() {
    utsname system{};
    uname(&system);
    return {system.sysname, system.release, hardwareProperty("sys_vendor", "Unknown"),
            hardwareProperty("product_name", system.machine)};
}

std::filesystem::path System::executableDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path System::dataHome() {
    const std::filesystem::path chosen = environment("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute, so it takes the default as a
    // relative one does.
    return chosen.is_absolute() ? chosen : std::filesystem::path(g_get_home_dir()) / ".local/share";
}

std::vector<std::string> System::preferredLanguages() {
    std::string locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale.empty())
            locale = environment(variable);

    std::vector<std::string> languages;
    // LANGUAGE goes first: "de_AT:en" with LANG "de_DE.UTF-8" gives "de-AT", "en", "de-DE". An
    // empty LANGUAGE only leaves an empty first name, skipped below.
    std::istringstream names(environment("LANGUAGE") + ":" + locale);
    for (std::string name; std::getline(names, name, ':');) {
        name = name.substr(0, name.find_first_of(".@"));
        std::ranges::replace(name, '_', '-');
        if (!name.empty() && name != "C" && name != "POSIX")
            languages.push_back(name);
    }
    return languages.empty() ? std::vector<std::string>{"en"} : languages;
}

} // namespace boxcar
