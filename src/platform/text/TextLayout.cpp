#include "platform/text/TextLayout.hpp"

#include "base/Numbers.hpp"
#include "platform/display/Canvas.hpp"
#include "platform/text/Fonts.hpp"
#include "platform/text/LineBreaks.hpp"
#include "platform/text/TextEffects.hpp"
#include "platform/text/Unicode.hpp"
#include "platform/text/WordClasses.hpp"

#include <pango/pangocairo.h>
#include <unicode/uchar.h>

#include <numeric>
#include <set>
#include <utility>

namespace boxcar {

namespace {

// In font sizes. All faces share them, so that a layout made for one language holds for the others.
constexpr double LINE_HEIGHT = 1.2;
constexpr double BASELINE = 0.95;
/// Thai stacks vowels and tone marks above and below its letters.
constexpr double THAI_LINE_PITCH = 1.36;
constexpr double OVERHANG = 0.35;

/// A last line below this share of the longest is a stub.
constexpr double STUB_SHARE = 0.3;

/// Shaping at a multiple of the real size keeps small sizes from being rounded.
constexpr double OVERSAMPLING = 8;
constexpr double PANGO_UNITS = PANGO_SCALE * OVERSAMPLING;

bool consume(std::string_view& text, std::string_view tag) {
    if (text.size() < tag.size() || g_ascii_strncasecmp(text.data(), tag.data(), tag.size()) != 0)
        return false;
    text.remove_prefix(tag.size());
    return true;
}

bool isKatakana(gunichar character) {
    constexpr gunichar LONG_VOWEL_MARK = 0x30FC;
    return g_unichar_get_script(character) == G_UNICODE_SCRIPT_KATAKANA || character == LONG_VOWEL_MARK;
}

/// A digit, or a numeral written in Han characters (二十四).
bool isNumeral(gunichar code) {
    return g_unichar_isdigit(code) ||
           (g_unichar_get_script(code) == G_UNICODE_SCRIPT_HAN && u_getNumericValue(static_cast<UChar32>(code)) >= 0);
}

/// Chinese and Japanese may break between any two characters, but a number and its counter, or a fraction
/// (二十四分之一), are hard to read in halves.
bool isOneNumber(gunichar twoBefore, gunichar before, gunichar after) {
    constexpr gunichar PART = 0x5206, OF = 0x4E4B;
    if (before == PART && after == OF)
        return isNumeral(twoBefore);
    if (before == OF && isNumeral(after))
        return twoBefore == PART;
    return (g_unichar_get_script(after) == G_UNICODE_SCRIPT_HAN || isKatakana(after)) && isNumeral(before);
}

/// So are a loan word in katakana and a word and its ending in hiragana. Japanese's own rules know its words
/// better: this serves where they are not followed.
bool isOneKanaWord(gunichar before, gunichar after) {
    if (g_unichar_get_script(after) == G_UNICODE_SCRIPT_HIRAGANA)
        return g_unichar_isalnum(before);
    return isKatakana(after) && isKatakana(before);
}

/// Where Pango by itself lets a line break, in bytes of the text.
std::vector<std::size_t> pangoBreaksOf(const std::string& text, std::string_view language) {
    const auto characters = static_cast<std::size_t>(g_utf8_strlen(text.c_str(), -1));
    std::vector<PangoLogAttr> attributes(characters + 1);
    pango_get_log_attrs(text.c_str(), -1, 0, pango_language_from_string(std::string(language).c_str()),
                        attributes.data(), static_cast<int>(attributes.size()));
    std::vector<std::size_t> breaks;
    const char* at = text.c_str();
    for (std::size_t index = 0; index < characters; ++index, at = g_utf8_next_char(at))
        if (index > 0 && attributes[index].is_line_break)
            breaks.push_back(static_cast<std::size_t>(at - text.c_str()));
    return breaks;
}

/// A text without its markup and word joiners, and what they, its scripts and its language ask of the layout.
class StyledText {
public:
    StyledText(std::string_view source, bool isHtml, std::string_view language) {
        pango_attr_list_insert(_attributes.get(), pango_attr_insert_hyphens_new(FALSE));
        while (!source.empty()) {
            if (consume(source, WORD_JOINER))
                _isJoined = true;
            else if (!isHtml || !readTag(source))
                readCharacter(source);
        }
        endBold();
        keepRunsTogether();
        for (const auto& [start, end] : termsIn(_text))
            for (const char* at = g_utf8_next_char(_text.c_str() + start); at < _text.c_str() + end;
                 at = g_utf8_next_char(at))
                _glued.insert(static_cast<std::size_t>(at - _text.c_str()));
        const auto breaksBy = [&](BreakRules rules) {
            auto breaks = lineBreaksOf(_text, language, rules);
            const bool knowsKana = rules == BreakRules::LANGUAGE && language.starts_with("ja");
            std::erase_if(
                breaks, [&](std::size_t at) { return _glued.contains(at) || (!knowsKana && _kanaGlued.contains(at)); });
            return breaks;
        };
        std::size_t start = 0;
        for (const std::size_t end : breaksBy(BreakRules::LANGUAGE))
            _words.push_back({std::exchange(start, end), end});
        _permittedBreaks = breaksBy(BreakRules::PERMITTED);
        _pangoBreaks = pangoBreaksOf(_text, language);
    }

    const std::string& text() const { return _text; }

    /// Whether a line begins inside one of the runs of `keepRunsTogether`.
    bool isRunSplitIn(PangoLayout* layout) const {
        for (const GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
            const auto start = static_cast<std::size_t>(static_cast<PangoLayoutLine*>(line->data)->start_index);
            if (std::ranges::any_of(_runs, [&](const Span& run) { return run.start < start && start < run.end; }))
                return true;
        }
        return false;
    }

    /// Lines break only where the language lets them, and not inside a run that is kept. A span of at most
    /// `shortSpan` characters that Pango would not break of itself needs no attribute: one for every word of a long
    /// text makes Pango's work grow with the square of its length.
    void putInto(PangoLayout* layout, std::size_t shortSpan) const {
        pango_layout_set_text(layout, _text.c_str(), -1);
        PangoAttrList* attributes = pango_attr_list_copy(_attributes.get());
        const auto keep = [&](std::size_t start, std::size_t end) {
            const auto next = std::ranges::upper_bound(_pangoBreaks, start);
            const bool breaksInside = next != _pangoBreaks.end() && *next < end;
            if (!breaksInside &&
                g_utf8_strlen(_text.c_str() + start, static_cast<gssize>(end - start)) <= static_cast<glong>(shortSpan))
                return;
            PangoAttribute* attribute = pango_attr_allow_breaks_new(FALSE);
            attribute->start_index = static_cast<guint>(start);
            attribute->end_index = static_cast<guint>(end);
            pango_attr_list_insert(attributes, attribute);
        };
        for (const Span& word : _words) {
            if (!word.isReleased) {
                keep(word.start, word.end);
                continue;
            }
            // Where the language's typesetting lets it.
            std::size_t start = word.start;
            for (auto at = std::ranges::upper_bound(_permittedBreaks, word.start);
                 at != _permittedBreaks.end() && *at < word.end; ++at)
                keep(std::exchange(start, *at), *at);
            keep(start, word.end);
        }
        for (const Span& run : _runs)
            if (!run.isReleased)
                keep(run.start, run.end);
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }

    /// Lets the widest kept run on a line that sticks out past `width` break as its language allows, or else the
    /// widest word on such a line break as its typesetting allows. False when neither is left.
    bool releaseOneTooLong(PangoLayout* layout, double width) {
        return releaseWidest(_runs, layout, width) || releaseWidest(_words, layout, width);
    }

private:
    /// Of the text, in bytes.
    struct Span {
        std::size_t start, end;
        bool isReleased = false;
    };

    static bool releaseWidest(std::vector<Span>& spans, PangoLayout* layout, double width) {
        Span* widest = nullptr;
        for (const GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
            auto* held = static_cast<PangoLayoutLine*>(line->data);
            PangoRectangle extent;
            pango_layout_line_get_extents(held, nullptr, &extent);
            if (extent.width / PANGO_UNITS <= width)
                continue;
            const auto start = static_cast<std::size_t>(held->start_index);
            const auto end = start + static_cast<std::size_t>(held->length);
            for (Span& span : spans)
                if (!span.isReleased && span.start < end && start < span.end &&
                    (!widest || span.end - span.start > widest->end - widest->start))
                    widest = &span;
        }
        if (widest)
            widest->isReleased = true;
        return widest != nullptr;
    }

    // Pango's Thai dictionary takes no notice of either.
    static constexpr std::string_view WORD_JOINER = "\u2060";
    static constexpr gunichar NO_BREAK_SPACE = 0xA0;

    bool readTag(std::string_view& source) {
        if (consume(source, "<br>") || consume(source, "<br/>") || consume(source, "<br />")) {
            append("\n");
        } else if (consume(source, "</b>")) {
            endBold();
        } else if (consume(source, "<b>")) {
            _boldStart = _boldStart.value_or(_text.size());
        } else {
            return false;
        }
        return true;
    }

    void readCharacter(std::string_view& source) {
        const std::size_t length = g_utf8_next_char(source.data()) - source.data();
        append(source.substr(0, length));
        source.remove_prefix(length);
    }

    void append(std::string_view character) {
        const gunichar code = g_utf8_get_char(character.data());
        const bool isGlue = code == NO_BREAK_SPACE;
        if (_isJoined || isGlue || isOneNumber(_codeBeforeLast, _lastCode, code))
            _glued.insert(_text.size());
        else if (isOneKanaWord(_lastCode, code))
            _kanaGlued.insert(_text.size());
        _text += character;
        _codeBeforeLast = std::exchange(_lastCode, code);
        _isJoined = isGlue;
    }

    /// A bracketed aside, a word with a hyphen, a caption in capitals ("ALL IN"), a sum ("8 + 64") and a list of
    /// ranks are hard to read in halves, in any script: none of them may break.
    void keepRunsTogether() {
        std::vector<std::pair<std::size_t, gunichar>> characters;
        for (const char* at = _text.c_str(); *at != 0; at = g_utf8_next_char(at))
            characters.emplace_back(at - _text.c_str(), g_utf8_get_char(at));
        const auto end = [&](std::size_t index) {
            return index + 1 < characters.size() ? characters[index + 1].first : _text.size();
        };
        const auto code = [&](std::size_t index) { return index < characters.size() ? characters[index].second : 0; };
        // From the start of the first word to the end of the last, so that a break inside either shows.
        const auto keepExactly = [&](std::size_t first, std::size_t last) {
            _runs.push_back({characters[first].first, end(last)});
        };
        const auto keep = [&](std::size_t first, std::size_t last) {
            while (first > 0 && isInSpacedWord(code(first - 1)))
                --first;
            while (isInSpacedWord(code(last + 1)))
                ++last;
            keepExactly(first, last);
        };
        std::optional<std::size_t> opening;
        for (std::size_t index = 0; index < characters.size(); ++index) {
            const gunichar here = code(index), next = code(index + 1);
            if (here == '(' || here == 0xFF08)
                opening = opening.value_or(index);
            else if ((here == ')' || here == 0xFF09) && opening)
                keepExactly(*std::exchange(opening, std::nullopt), index);
            if (index == 0)
                continue;
            const gunichar before = code(index - 1);
            if ((here == '-' || here == 0x2010) && g_unichar_isalpha(before) && g_unichar_isalpha(next))
                keep(index - 1, index + 1);
            if (here == ' ' && bridges(before, next))
                keep(index - 1, index + 1);
        }
        keepListsOfRanks();
    }

    /// A list of ranks ("4, 5, 6, 7, 8", "J and 5") is one hand: parted, it reads as two.
    void keepListsOfRanks() {
        for (const auto& [start, end] : words::listsOfRanksIn(_text))
            _runs.push_back({start, end});
    }

    /// A letter or digit of a script that parts its words with blanks.
    static bool isInSpacedWord(gunichar code) {
        const GUnicodeScript script = g_unichar_get_script(code);
        return g_unichar_isalnum(code) && script != G_UNICODE_SCRIPT_HAN && script != G_UNICODE_SCRIPT_HIRAGANA &&
               script != G_UNICODE_SCRIPT_KATAKANA && script != G_UNICODE_SCRIPT_THAI;
    }

    /// Whether a blank between these two stands inside one caption or one sum.
    static bool bridges(gunichar before, gunichar after) {
        const auto isSign = [](gunichar code) { return code == '+' || code == '=' || code == 0xD7 || code == 0x2212; };
        const auto isCapital = [](gunichar code) { return g_unichar_isupper(code) != 0; };
        return (isCapital(before) && isCapital(after)) || (g_unichar_isdigit(before) && isSign(after)) ||
               (isSign(before) && g_unichar_isdigit(after));
    }

    void endBold() {
        if (const auto start = std::exchange(_boldStart, std::nullopt))
            applyFrom(*start, pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    }

    void applyFrom(std::size_t start, PangoAttribute* attribute) {
        attribute->start_index = start;
        attribute->end_index = _text.size();
        pango_attr_list_insert(_attributes.get(), attribute);
    }

    std::string _text;
    std::shared_ptr<PangoAttrList> _attributes{pango_attr_list_new(), pango_attr_list_unref};
    std::vector<Span> _runs;
    /// Between the places where the language lets lines break.
    std::vector<Span> _words;
    std::vector<std::size_t> _permittedBreaks;
    /// Where Pango by itself would let a line break, in bytes.
    std::vector<std::size_t> _pangoBreaks;
    std::optional<std::size_t> _boldStart;
    /// Where a word joiner, a no-break space or a number keep two characters on one line.
    std::set<std::size_t> _glued;
    /// Where a word in kana does.
    std::set<std::size_t> _kanaGlued;
    gunichar _lastCode = 0;
    gunichar _codeBeforeLast = 0;
    bool _isJoined = false;
};

void setFont(PangoLayout* layout, const TextFormat& format) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, Fonts::families(format.font));
    pango_font_description_set_absolute_size(font, std::max(format.size, 1.0) * PANGO_UNITS);
    pango_font_description_set_weight(font, format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

void wrap(PangoLayout* layout, double width, PangoWrapMode mode) {
    pango_layout_set_width(layout, toInt(std::max(width, 1.0) * PANGO_UNITS));
    pango_layout_set_wrap(layout, mode);
}

std::vector<double> lineWidthsOf(PangoLayout* layout) {
    std::vector<double> widths;
    for (const GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        PangoRectangle extent;
        pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(line->data), nullptr, &extent);
        widths.push_back(extent.width / PANGO_UNITS);
    }
    return widths;
}

/// For a box so narrow that the joined words stick out of it.
void allowAllBreaks(PangoLayout* layout) {
    const auto isNoBreak = [](PangoAttribute* attribute, gpointer) -> gboolean {
        return attribute->klass->type == PANGO_ATTR_ALLOW_BREAKS;
    };
    PangoAttrList* rest = pango_attr_list_copy(pango_layout_get_attributes(layout));
    pango_attr_list_unref(pango_attr_list_filter(rest, isNoBreak, nullptr));
    pango_layout_set_attributes(layout, rest);
    pango_attr_list_unref(rest);
}

/// A word alone under full centred lines looks lost. The lines are then evened out, without becoming more.
void avoidStub(PangoLayout* layout, double fullWidth, double step) {
    const auto widths = lineWidthsOf(layout);
    if (widths.back() >= STUB_SHARE * std::ranges::max(widths))
        return;
    const double mean = std::reduce(widths.begin(), widths.end()) / static_cast<double>(widths.size());
    for (int steps = 1; mean + steps * step < fullWidth; ++steps) {
        wrap(layout, mean + steps * step, PANGO_WRAP_WORD);
        if (const auto even = lineWidthsOf(layout); even.size() == widths.size() && std::ranges::max(even) <= fullWidth)
            return;
    }
    wrap(layout, fullWidth, PANGO_WRAP_WORD_CHAR);
}

bool hasBoldStretch(PangoLayout* layout) {
    const std::unique_ptr<PangoAttrIterator, decltype(&pango_attr_iterator_destroy)> stretch(
        pango_attr_list_get_iterator(pango_layout_get_attributes(layout)), pango_attr_iterator_destroy);
    while (!pango_attr_iterator_get(stretch.get(), PANGO_ATTR_WEIGHT))
        if (!pango_attr_iterator_next(stretch.get()))
            return false;
    return true;
}

std::string_view currentLanguage() {
    return pango_language_to_string(pango_context_get_language(Fonts::context()));
}

bool hasThai(std::string_view text) {
    return text.find("\xE0\xB8") != std::string_view::npos;
}

} // namespace

TextLayout::TextLayout(std::string_view text, TextFormat format, std::optional<double> wrapWidth)
    : _layout(pango_layout_new(Fonts::context()), g_object_unref), _format(std::move(format)),
      _linePitch(_format.size * (hasThai(text) ? THAI_LINE_PITCH : LINE_HEIGHT) + _format.leading) {
    setFont(_layout.get(), _format);
    StyledText styled(toValidUtf8(text), _format.isHtml, currentLanguage());
    // No glyph is wider than this many ems, so a span of fewer characters than the line holds of them never
    // overflows it alone.
    constexpr double WIDEST_GLYPH = 1.25;
    const std::size_t shortSpan =
        wrapWidth ? static_cast<std::size_t>(std::max(*wrapWidth, 0.0) / (WIDEST_GLYPH * std::max(_format.size, 1.0)))
                  : SIZE_MAX;
    styled.putInto(_layout.get(), shortSpan);
    if (wrapWidth) {
        wrap(_layout.get(), *wrapWidth, PANGO_WRAP_WORD_CHAR);
        const auto overflows = [&] { return std::ranges::max(lineWidthsOf(_layout.get())) > *wrapWidth; };
        // Only a run longer than its line breaks, where its language lets it; then only a word longer than its
        // line, where the language's typesetting lets it; and at last anywhere.
        while (overflows() && styled.releaseOneTooLong(_layout.get(), *wrapWidth))
            styled.putInto(_layout.get(), shortSpan);
        if (overflows())
            allowAllBreaks(_layout.get());
        if (_format.align == HAlign::CENTER)
            avoidStub(_layout.get(), *wrapWidth, _format.size);
    }
    _text = styled.text();

    _keepsItsRuns = !styled.isRunSplitIn(_layout.get());
    _lineWidths = lineWidthsOf(_layout.get());
    _size = {std::ranges::max(_lineWidths), _format.size * LINE_HEIGHT + (lineCount() - 1) * _linePitch};
}

std::vector<std::string> TextLayout::lines() const {
    std::vector<std::string> lines;
    for (int index = 0; index < lineCount(); ++index) {
        const PangoLayoutLine* line = pango_layout_get_line_readonly(_layout.get(), index);
        lines.emplace_back(pango_layout_get_text(_layout.get()) + line->start_index, line->length);
    }
    return lines;
}

bool TextLayout::hasAllGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(_layout.get()) == 0;
}

std::set<std::string> TextLayout::families() const {
    std::set<std::string> families;
    const std::unique_ptr<PangoLayoutIter, decltype(&pango_layout_iter_free)> run(pango_layout_get_iter(_layout.get()),
                                                                                  pango_layout_iter_free);
    do {
        if (const PangoLayoutRun* glyphs = pango_layout_iter_get_run_readonly(run.get())) {
            PangoFontDescription* face = pango_font_describe(glyphs->item->analysis.font);
            families.emplace(pango_font_description_get_family(face));
            pango_font_description_free(face);
        }
    } while (pango_layout_iter_next_run(run.get()));
    return families;
}

Rect TextLayout::inkArea() const {
    double margin = _format.size * OVERHANG;
    for (const auto& filter : _format.filters)
        margin += reachOf(filter);
    return Rect::of(_size).inflated(margin, margin);
}

void TextLayout::writeLines(cairo_t* cairo, void (*write)(cairo_t*, PangoLayoutLine*)) const {
    for (int line = 0; line < lineCount(); ++line) {
        cairo_save(cairo);
        cairo_translate(cairo, (_size.width - _lineWidths[line]) * alignmentShare(_format.align),
                        _format.size * BASELINE + line * _linePitch);
        cairo_scale(cairo, 1 / OVERSAMPLING, 1 / OVERSAMPLING);
        cairo_move_to(cairo, 0, 0);
        write(cairo, pango_layout_get_line_readonly(_layout.get(), line));
        cairo_restore(cairo);
    }
}

void TextLayout::draw(Canvas& canvas, double pixelsPerUnit) const {
    canvas.setColor(_format.color, 1);
    // Filters need the outlines, and stamping would thicken a synthetic bold unevenly.
    if (_format.filters.empty() && !_format.bold && !hasBoldStretch(_layout.get()))
        return stampGlyphs(canvas, [this](cairo_t* cairo) { writeLines(cairo, pango_cairo_show_layout_line); });

    writeLines(canvas.cairo(), pango_cairo_layout_line_path);
    cairo_fill_preserve(canvas.cairo());
    for (const auto& filter : _format.filters)
        applyFilter(canvas, filter, pixelsPerUnit);
}

} // namespace boxcar
