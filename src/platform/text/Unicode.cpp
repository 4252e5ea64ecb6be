/*
 * Wraps GLib's UTF-8 functions for standard strings; changing case and splitting first repair
 * their input through `toValidUtf8`, while counting reads its bytes as they come.
 */
#include "platform/text/Unicode.hpp"

#include <glib.h>

#include <memory>

namespace boxcar {

namespace {

// Takes ownership: the result is copied before the temporary pointer frees the GLib buffer.
std::string take(gchar* text) {
    return std::unique_ptr<gchar, decltype(&g_free)>(text, g_free).get();
}

} // namespace

std::size_t countSpacingCharacters(std::string_view text) {
    std::size_t count = 0;
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const gunichar code = g_utf8_get_char(at);
        // Combining marks add nothing, so "e" followed by U+0301 counts as 1.
        count += !g_unichar_ismark(code) && code != '\n';
    }
    return count;
}

std::string toValidUtf8(std::string_view text) {
    // An empty view may hold a null pointer, which GLib rejects.
    return text.empty() ? "" : take(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
}

std::string toUpperCase(std::string_view text) {
    return take(g_utf8_strup(toValidUtf8(text).c_str(), -1));
}

std::string toLowerCase(std::string_view text) {
    return take(g_utf8_strdown(toValidUtf8(text).c_str(), -1));
}

std::vector<std::string> splitCharacters(std::string_view text) {
    const std::string valid = toValidUtf8(text);
    std::vector<std::string> characters;
    // Steps by code point, so a combining mark becomes an entry of its own.
    for (const char* start = valid.c_str(); *start; start = g_utf8_next_char(start))
        characters.emplace_back(start, g_utf8_next_char(start) - start);
    return characters;
}

} // namespace boxcar
