/*
 * Shortens a long path by cutting out its middle, counted in characters and not bytes, so that no
 * multi-byte character is split.
 */
#include "game/util/ShownPath.hpp"

#include "platform/text/Unicode.hpp"

namespace boxcar {

namespace {

constexpr std::size_t MAX_SHOWN_PATH = 120;

} // namespace

std::string shownPath(const std::string& path) {
    const std::vector<std::string> characters = splitCharacters(toValidUtf8(path));
    if (characters.size() <= MAX_SHOWN_PATH)
        return toValidUtf8(path);
    // One place is kept for the ellipsis: (120 - 1) / 2 is 59, so a path of 121 characters becomes
    // 59 + 1 + 59 = 119.
    constexpr std::size_t SIDE = (MAX_SHOWN_PATH - 1) / 2;
    std::string shown;
    for (std::size_t index = 0; index < SIDE; ++index)
        shown += characters[index];
    shown += "\u2026";
    for (std::size_t index = characters.size() - SIDE; index < characters.size(); ++index)
        shown += characters[index];
    return shown;
}

} // namespace boxcar
