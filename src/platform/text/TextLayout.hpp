#pragma once

#include "base/Geometry.hpp"
#include "platform/text/TextFormat.hpp"

#include <memory>
#include <optional>
#include <set>
#include <string>

using cairo_t = struct _cairo;
using PangoLayout = struct _PangoLayout;
using PangoLayoutLine = struct _PangoLayoutLine; // NOLINT(readability-identifier-naming): the library's name

namespace boxcar {

class Canvas;

/// A text shaped and broken into lines. Its origin is the top left of the block of lines.
class TextLayout {
public:
    /// With `wrapWidth`, lines break where the rules of the current language (`Fonts::setLanguage`) let them; only
    /// a word too long for a line breaks inside. They do not break at a word joiner (U+2060), between a number and
    /// its counter, or inside a number in Han numerals. Centred lines are evened out where the last would be a
    /// stub.
    TextLayout(std::string_view text, TextFormat format, std::optional<double> wrapWidth = {});

    Size size() const { return _size; }
    int lineCount() const { return static_cast<int>(_lineWidths.size()); }
    /// Without markup and word joiners, each with the blanks at its end.
    std::vector<std::string> lines() const;
    /// All of them, and any line feeds between.
    const std::string& text() const { return _text; }
    /// Whether every bracketed aside, word with a hyphen, caption in capitals and sum stayed on one line; only a
    /// run longer than its line breaks.
    bool keepsItsRuns() const { return _keepsItsRuns; }
    /// Whether the fonts have a glyph for every character.
    bool hasAllGlyphs() const;
    /// The families of the faces that draw it.
    std::set<std::string> families() const;

    /// All that drawing can touch, accents and filters included.
    Rect inkArea() const;
    /// `canvas` covers `inkArea()` at `pixelsPerUnit`.
    void draw(Canvas& canvas, double pixelsPerUnit) const;

private:
    void writeLines(cairo_t* cairo, void (*write)(cairo_t*, PangoLayoutLine*)) const;

    std::shared_ptr<PangoLayout> _layout;
    TextFormat _format;
    std::string _text;
    std::vector<double> _lineWidths;
    double _linePitch;
    Size _size;
    bool _keepsItsRuns = true;
};

inline Size measureText(std::string_view text, const TextFormat& format, std::optional<double> wrapWidth = {}) {
    return TextLayout(text, format, wrapWidth).size();
}

} // namespace boxcar
