#pragma once

#include <cstdint>
#include <string_view>

namespace boxcar {

/// The looks that the views share: the font of the current language, and the colours that recur. A view reads them
/// here and needs no proxy for them.
class Theme {
public:
    static constexpr std::string_view LATIN_FONT = "RoredEdovad";
    static constexpr std::string_view THAI_FONT = "ThaiFont";
    static constexpr std::string_view RUSSIAN_FONT = "Verdana";
    static constexpr std::string_view CJK_FONT = "CJKFont";
    /// The fallback for text outside the Latin alphabet.
    static constexpr std::string_view CHINESE_FONT = "Chinese";

    /// The font of the current language; the Latin one before any language is set.
    static std::string_view font();
    /// The font that texts in that language are set in.
    static std::string_view fontFor(std::string_view language);
    /// For the language proxy alone, whenever it sets the language, so that no screen keeps another's font.
    static void useLanguage(std::string_view language);

    static constexpr std::uint32_t WHITE = 0xFFFFFF;
    static constexpr std::uint32_t BLACK = 0x000000;
    /// The dark wood of the plaques, and the ink that outlines texts on light art.
    static constexpr std::uint32_t DARK_WOOD = 0x2B1A10;
    static constexpr std::uint32_t INK = 0x1C0F08;
    static constexpr std::uint32_t LIGHT_YELLOW = 0xFFEED6;
    static constexpr std::uint32_t YELLOW = 0xFFDD66;
    static constexpr std::uint32_t BROWN = 0x603F2B;
    static constexpr std::uint32_t BLUE = 0x6DBDF7;
    static constexpr std::uint32_t DARK_BLUE = 0x23375C;
    static constexpr std::uint32_t GREEN = 0xC2E600;
    static constexpr std::uint32_t DARK_GREEN = 0x334200;
    static constexpr std::uint32_t ORANGE = 0xFF5400;
    static constexpr std::uint32_t PURPLE = 0xFF9AF9;
    static constexpr std::uint32_t DARK_PURPLE = 0x61085C;
    static constexpr std::uint32_t ORANGE_COLOR = 0xD15B20;
    static constexpr std::uint32_t RED_COLOR = 0x992C20;
    static constexpr std::uint32_t GREEN_COLOR = 0xC7EC00;
    static constexpr std::uint32_t BROWN_COLOR = 0x304000;
    /// The colour of most texts.
    static constexpr std::uint32_t BASE_COLOR = 0x5C3823;
    static constexpr std::uint32_t BLUE_COLOR = 0x23375C;
};

} // namespace boxcar
