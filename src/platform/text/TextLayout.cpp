#include "platform/text/TextLayout.hpp"

#include "base/Numbers.hpp"
#include "platform/display/Canvas.hpp"
#include "platform/text/Fonts.hpp"
#include "platform/text/TextEffects.hpp"
#include "platform/text/Unicode.hpp"

#include <pango/pangocairo.h>

#include <utility>

namespace boxcar {

namespace {

// In font sizes. All faces share them, so that a layout made for one language holds for the others.
constexpr double LINE_HEIGHT = 1.2;
constexpr double BASELINE = 0.95;
/// Thai stacks vowels and tone marks above and below its letters.
constexpr double THAI_LINE_PITCH = 1.36;
constexpr double OVERHANG = 0.35;

/// Shaping at a multiple of the real size keeps small sizes from being rounded.
constexpr double OVERSAMPLING = 8;
constexpr double PANGO_UNITS = PANGO_SCALE * OVERSAMPLING;

bool consume(std::string_view& text, std::string_view tag) {
    if (text.size() < tag.size() || g_ascii_strncasecmp(text.data(), tag.data(), tag.size()) != 0)
        return false;
    text.remove_prefix(tag.size());
    return true;
}

/// Takes the tags out of `markup`; its bold stretches go to `attributes`.
std::string readMarkup(std::string_view markup, PangoAttrList* attributes) {
    std::string text;
    PangoAttribute* bold = nullptr;
    const auto endBold = [&] {
        if (!bold)
            return;
        bold->end_index = text.size();
        pango_attr_list_insert(attributes, std::exchange(bold, nullptr));
    };
    while (!markup.empty()) {
        if (consume(markup, "<br>") || consume(markup, "<br/>") || consume(markup, "<br />")) {
            text += '\n';
        } else if (consume(markup, "</b>")) {
            endBold();
        } else if (consume(markup, "<b>")) {
            endBold();
            bold = pango_attr_weight_new(PANGO_WEIGHT_BOLD);
            bold->start_index = text.size();
        } else {
            text += markup.front();
            markup.remove_prefix(1);
        }
    }
    endBold();
    return text;
}

void setText(PangoLayout* layout, const std::string& text, bool isHtml) {
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    pango_layout_set_text(layout, (isHtml ? readMarkup(text, attributes) : text).c_str(), -1);
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

void setFont(PangoLayout* layout, const TextFormat& format) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, Fonts::families(format.font));
    pango_font_description_set_absolute_size(font, std::max(format.size, 1.0) * PANGO_UNITS);
    pango_font_description_set_weight(font, format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

bool hasThai(std::string_view text) {
    return text.find("\xE0\xB8") != std::string_view::npos;
}

} // namespace

TextLayout::TextLayout(std::string_view text, TextFormat format, std::optional<double> wrapWidth)
    : _layout(pango_layout_new(Fonts::context()), g_object_unref), _format(std::move(format)),
      _linePitch(_format.size * (hasThai(text) ? THAI_LINE_PITCH : LINE_HEIGHT) + _format.leading) {
    setFont(_layout.get(), _format);
    setText(_layout.get(), toValidUtf8(text), _format.isHtml);
    if (wrapWidth) {
        pango_layout_set_width(_layout.get(), toInt(std::max(*wrapWidth, 1.0) * PANGO_UNITS));
        pango_layout_set_wrap(_layout.get(), PANGO_WRAP_WORD_CHAR);
    }

    for (const GSList* line = pango_layout_get_lines_readonly(_layout.get()); line; line = line->next) {
        PangoRectangle extent;
        pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(line->data), nullptr, &extent);
        _lineWidths.push_back(extent.width / PANGO_UNITS);
    }
    _size = {std::ranges::max(_lineWidths), _format.size * LINE_HEIGHT + (lineCount() - 1) * _linePitch};
}

bool TextLayout::hasAllGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(_layout.get()) == 0;
}

Rect TextLayout::inkArea() const {
    double margin = _format.size * OVERHANG;
    for (const auto& filter : _format.filters)
        margin += reachOf(filter);
    return Rect::of(_size).inflated(margin, margin);
}

void TextLayout::traceGlyphs(Canvas& canvas) const {
    cairo_t* cairo = canvas.cairo();
    for (int line = 0; line < lineCount(); ++line) {
        cairo_save(cairo);
        cairo_translate(cairo, (_size.width - _lineWidths[line]) * alignmentShare(_format.align),
                        _format.size * BASELINE + line * _linePitch);
        cairo_scale(cairo, 1 / OVERSAMPLING, 1 / OVERSAMPLING);
        cairo_move_to(cairo, 0, 0);
        pango_cairo_layout_line_path(cairo, pango_layout_get_line_readonly(_layout.get(), line));
        cairo_restore(cairo);
    }
}

void TextLayout::draw(Canvas& canvas, double pixelsPerUnit) const {
    traceGlyphs(canvas);
    canvas.setColor(_format.color, 1);
    cairo_fill_preserve(canvas.cairo());
    for (const auto& filter : _format.filters)
        applyFilter(canvas, filter, pixelsPerUnit);
}

} // namespace boxcar
