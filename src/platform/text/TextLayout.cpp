#include "platform/text/TextLayout.hpp"

#include "base/Numbers.hpp"
#include "platform/display/Canvas.hpp"
#include "platform/text/Fonts.hpp"
#include "platform/text/TextEffects.hpp"
#include "platform/text/Unicode.hpp"

#include <pango/pangocairo.h>

#include <numeric>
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

/// Chinese and Japanese may break between any two characters, but a loan word, a word and its ending, or a number
/// and its counter are hard to read in halves.
bool belongTogether(gunichar before, gunichar after) {
    if (g_unichar_get_script(after) == G_UNICODE_SCRIPT_HIRAGANA)
        return g_unichar_isalnum(before);
    if (isKatakana(after))
        return isKatakana(before) || g_unichar_isdigit(before);
    return g_unichar_get_script(after) == G_UNICODE_SCRIPT_HAN && g_unichar_isdigit(before);
}

/// A text without its markup and word joiners, and what they and its scripts ask of the layout.
class StyledText {
public:
    StyledText(std::string_view source, bool isHtml) {
        pango_attr_list_insert(_attributes.get(), pango_attr_insert_hyphens_new(FALSE));
        while (!source.empty()) {
            if (consume(source, WORD_JOINER))
                _isJoined = true;
            else if (!isHtml || !readTag(source))
                readCharacter(source);
        }
        endWord();
        endBold();
        keepRunsTogether();
    }

    /// Whether a line begins inside one of the runs of `keepRunsTogether`.
    bool isRunSplitIn(PangoLayout* layout) const {
        for (const GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
            const auto start = static_cast<std::size_t>(static_cast<PangoLayoutLine*>(line->data)->start_index);
            if (std::ranges::any_of(_runs, [&](const auto& run) { return run.first < start && start < run.second; }))
                return true;
        }
        return false;
    }

    /// Without `keepingRuns`, the runs of `keepRunsTogether` may break at their blanks.
    void putInto(PangoLayout* layout, bool keepingRuns = true) const {
        pango_layout_set_text(layout, _text.c_str(), -1);
        PangoAttrList* attributes = pango_attr_list_copy(_attributes.get());
        for (const auto& [start, end] : keepingRuns ? _runs : decltype(_runs){}) {
            PangoAttribute* attribute = pango_attr_allow_breaks_new(FALSE);
            attribute->start_index = start;
            attribute->end_index = end;
            pango_attr_list_insert(attributes, attribute);
        }
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }

private:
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
        if (!_isJoined && !isGlue && !belongTogether(_lastCode, code))
            endWord();
        _text += character;
        _lastCode = code;
        _isJoined = isGlue;
        ++_wordLength;
    }

    /// A bracketed aside, a word with a hyphen, a caption in capitals ("ALL IN") and a sum ("8 + 64") are hard to
    /// read in halves, in any script: none of them may break.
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
            _runs.emplace_back(characters[first].first, end(last));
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

    void endWord() {
        if (std::exchange(_wordLength, 0) > 1)
            applyFrom(_wordStart, pango_attr_allow_breaks_new(FALSE));
        _wordStart = _text.size();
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
    std::vector<std::pair<std::size_t, std::size_t>> _runs;
    std::optional<std::size_t> _boldStart;
    /// The characters that may not be parted, up to the last one.
    std::size_t _wordStart = 0;
    int _wordLength = 0;
    gunichar _lastCode = 0;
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

bool hasThai(std::string_view text) {
    return text.find("\xE0\xB8") != std::string_view::npos;
}

} // namespace

TextLayout::TextLayout(std::string_view text, TextFormat format, std::optional<double> wrapWidth)
    : _layout(pango_layout_new(Fonts::context()), g_object_unref), _format(std::move(format)),
      _linePitch(_format.size * (hasThai(text) ? THAI_LINE_PITCH : LINE_HEIGHT) + _format.leading) {
    setFont(_layout.get(), _format);
    const StyledText styled(toValidUtf8(text), _format.isHtml);
    styled.putInto(_layout.get());
    if (wrapWidth) {
        wrap(_layout.get(), *wrapWidth, PANGO_WRAP_WORD_CHAR);
        const auto overflows = [&] { return std::ranges::max(lineWidthsOf(_layout.get())) > *wrapWidth; };
        // A run longer than a line breaks at its blanks before anything breaks inside a word.
        if (overflows())
            styled.putInto(_layout.get(), false);
        if (overflows())
            allowAllBreaks(_layout.get());
        if (_format.align == HAlign::CENTER)
            avoidStub(_layout.get(), *wrapWidth, _format.size);
    }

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
