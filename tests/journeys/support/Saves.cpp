/*
 * Helps tests compare files on disk and the window shown when the game cannot start. The snapshot
 * is a map from relative path to contents, so two of them can be compared directly.
 */
#include "journeys/support/Saves.hpp"

#include "game/lang/LanguageProxy.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/System.hpp"

#include <fstream>

namespace boxcar::test {

namespace fs = std::filesystem;

fs::path shippedProgram() {
    // Tests running in "build/tests" look in "build/app".
    return System::executableDirectory().parent_path() / "app" / Descriptor::read().id;
}

std::map<fs::path, std::string> contentsOf(const fs::path& folder) {
    std::map<fs::path, std::string> contents;
    const auto add = [&](const fs::directory_entry& entry) {
        std::ifstream file(entry.path(), std::ios::binary);
        // Links are asked about first, because is_directory follows them and would report a link
        // to a folder as a folder.
        contents[entry.path().lexically_relative(folder)] =
            entry.is_symlink()     ? "link to " + fs::read_symlink(entry.path()).string()
            : entry.is_directory() ? "folder"
                                   : std::string(std::istreambuf_iterator<char>(file), {});
    };
    // A single file gets the key "."; a missing path does too, with empty contents.
    if (!fs::is_directory(folder))
        add(fs::directory_entry(folder));
    else
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            add(entry);
    return contents;
}

ErrorWindowText failureWindowText(std::string_view language, std::string_view key, const fs::path& named) {
    const BaseLanguage texts = LanguageProxy::textsOf(language);
    return {.title = texts.text("desktop_cannotStartTitle"),
            .message = texts.text(key) + "\n" + named.string(),
            .button = texts.text("ok"),
            .languageCode = std::string(LanguageProxy::codeOf(language))};
}

} // namespace boxcar::test
