#pragma once

#include "base/Geometry.hpp"
#include "game/lang/LanguageProxy.hpp"

#include <string>
#include <vector>

namespace boxcar::test {

/// The shapes of screen that every view must fit: the common wide one, the nearly square tablet, the small phone whose
/// background is widened, and the large ones that scale the design up the most.
inline constexpr Size EVERY_SCREEN[] = {{1280, 720}, {1024, 768}, {800, 480}, {1920, 1080}, {2560, 1080}};

/// Every language that the game has, by the name that `LanguageProxy` knows it by.
inline std::vector<std::string> everyLanguage() {
    return LanguageProxy::getLanguages();
}

/// A locale of the player's system for which a first start picks the language. British and American English share
/// a tag, and only the full American locale tells them apart.
inline std::string localeOf(std::string_view language) {
    return language == LanguageList::AMERICAN ? "en-US" : std::string(LanguageProxy::codeOf(language));
}

} // namespace boxcar::test
