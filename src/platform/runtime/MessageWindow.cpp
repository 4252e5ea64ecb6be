#include "platform/runtime/MessageWindow.hpp"

#include <SDL.h>
#include <algorithm>

namespace boxcar {

namespace {

/// The window breaks lines only where the text does.
constexpr std::size_t LINE_LENGTH = 72;

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// Breaks at the last blank that keeps a line short enough, and where there is none, as scripts without blanks
/// allow, between two characters. A path stays whole on a line of its own if it can.
std::string wrapped(const std::string& text) {
    std::string result;
    std::size_t lineStart = 0, lastBlank = std::string::npos, characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        result += text[at];
        if (text[at] == '\n') {
            lineStart = result.size();
            lastBlank = std::string::npos;
            characters = 0;
            continue;
        }
        if (!startsCharacter(text[at]))
            continue;
        if (text[at] == ' ')
            lastBlank = result.size() - 1;
        if (++characters <= LINE_LENGTH)
            continue;
        if (lastBlank != std::string::npos) {
            result[lastBlank] = '\n';
            lineStart = lastBlank + 1;
        } else {
            result.insert(result.size() - 1, "\n");
            lineStart = result.size() - 1;
        }
        lastBlank = std::string::npos;
        characters = 0;
        for (std::size_t in = lineStart; in < result.size(); ++in)
            characters += startsCharacter(result[in]);
    }
    return result;
}

} // namespace

bool showErrorWindow(const std::string& title, const std::string& message, const std::string& plainMessage) {
    const bool isPlain = std::ranges::all_of(message, [](char byte) { return (byte & 0x80) == 0; });
    const std::string shown = isPlain ? message : message + "\n\n" + plainMessage;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped(shown).c_str(), nullptr) == 0;
}

} // namespace boxcar
