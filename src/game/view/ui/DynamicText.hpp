#pragma once

#include "platform/text/TextField.hpp"

namespace boxcar {

/// A one-line text whose box follows its text. It starts centred in that box, and no wider than the stage.
class DynamicText : public TextField {
public:
    /// Without a font name, the font is the current language's.
    explicit DynamicText(std::string text, std::string_view fontName = {}, double fontSize = 12, Color color = 0,
                         bool bold = false);

    /// Resizes the box. A text whose pivot was in its middle stays centred on it.
    void setText(std::string text) override;
    void setPivotX(double x) override;

    /// Whether the word needs the fallback font. It never does while the default language is English.
    static bool isDiffirentThanLatinAlphabet(std::string_view word);

private:
    void fitBoxToText();
    void switchFont();

    std::string _currentFont;
    bool _isCentered = false;
};

} // namespace boxcar
