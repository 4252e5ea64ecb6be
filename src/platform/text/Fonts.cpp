#include "platform/text/Fonts.hpp"

#include "platform/runtime/EmbeddedFiles.hpp"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <sys/mman.h>
#include <unistd.h>

#include <future>
#include <stdexcept>
#include <string>
#include <thread>

namespace boxcar {

namespace {

constexpr const char* FONT_FILES[] = {
    "fonts/RobotoSlab-Regular.otf", "fonts/RobotoSlab-Bold.otf",  "fonts/Loma.ttf",         "fonts/Loma-Bold.ttf",
    "fonts/wqy-microhei.ttc",       "fonts/Japanese-Regular.otf", "fonts/Japanese-Bold.otf"};

/// The families of each font name. Japanese writes many Han characters otherwise than Chinese, so it has a face
/// of its own.
struct HanFaces {
    const char* thai;
    const char* cjk;
    const char* other;
};
constexpr HanFaces CHINESE_FACES{"Loma,Roboto Slab,WenQuanYi Micro Hei", "WenQuanYi Micro Hei,Roboto Slab,Loma",
                                 "Roboto Slab,Loma,WenQuanYi Micro Hei"};
constexpr HanFaces JAPANESE_FACES{"Loma,Roboto Slab,Noto Sans CJK JP,WenQuanYi Micro Hei",
                                  "Noto Sans CJK JP,WenQuanYi Micro Hei,Roboto Slab,Loma",
                                  "Roboto Slab,Loma,Noto Sans CJK JP,WenQuanYi Micro Hei"};

/// The one state of the game outside `appScoped`: the fonts are loaded once for the process, each into a file in
/// memory that stays open, so the context that reads them, and its language, outlast a run.
struct TextContext {
    PangoContext* context = nullptr;
    std::string language = "en";
};

TextContext& textContext() {
    static TextContext made;
    return made;
}

std::string& language() {
    return textContext().language;
}

PangoContext*& madeContext() {
    return textContext().context;
}

/// Made on a thread of its own; fontconfig and Pango are that thread's alone until the context is taken.
std::future<PangoContext*>& contextAhead() {
    static std::future<PangoContext*> context;
    return context;
}

/// The Chinese face has no bold one, so its strokes are thickened.
constexpr const char* SYNTHETIC_BOLD = R"(<fontconfig><match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden"><bool>true</bool></edit>
    <edit name="weight"><const>bold</const></edit>
</match></fontconfig>)";

/// The program's own copy of a font is read once, to make its file: its pages need not stay in the process's memory.
/// They are the program file's, so a later read would only bring them back from the system's cache.
void forgetPages(std::string_view bytes) {
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
    const std::uintptr_t begin = (start + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t end = (start + bytes.size()) / pageSize * pageSize;
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

/// Fontconfig only takes paths, so each font gets a file in memory that stays open for good.
void addFont(FcConfig* config, const char* name) {
    const std::string_view bytes = embeddedFile(name);
    const int file = memfd_create("font", MFD_CLOEXEC);
    const std::string path = "/proc/self/fd/" + std::to_string(file);
    if (file < 0 || write(file, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        !FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str())))
        throw std::runtime_error(std::string("Cannot load ") + name);
    forgetPages(bytes);
}

PangoContext* createContext() {
    FcConfig* config = FcConfigCreate();
    for (const char* name : FONT_FILES)
        addFont(config, name);
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(SYNTHETIC_BOLD), FcTrue);
    FcConfigSetCurrent(config);

    PangoFontMap* fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap), config);
    PangoContext* context = pango_font_map_create_context(fontMap);
    g_object_unref(fontMap);
    FcConfigDestroy(config);

    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    pango_context_set_language(context, pango_language_from_string(language().c_str()));
    return context;
}

/// Loads the faces of the usual font, which the first text would otherwise wait for.
void warmUp(PangoContext* context) {
    for (const PangoWeight weight : {PANGO_WEIGHT_NORMAL, PANGO_WEIGHT_BOLD}) {
        PangoLayout* layout = pango_layout_new(context);
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family_static(font, Fonts::families(""));
        pango_font_description_set_absolute_size(font, 32.0 * PANGO_SCALE);
        pango_font_description_set_weight(font, weight);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
        pango_layout_set_text(layout, "Loading...", -1);
        pango_layout_get_extents(layout, nullptr, nullptr);
        g_object_unref(layout);
    }
}

} // namespace

void Fonts::prepareAhead() {
    if (!madeContext() && !contextAhead().valid()) {
        // Not std::async: its future would hold the exit until the thread had ended.
        std::promise<PangoContext*> made;
        contextAhead() = made.get_future();
        std::thread([made = std::move(made)]() mutable {
            try {
                PangoContext* const context = createContext();
                warmUp(context);
                made.set_value(context);
            } catch (...) {
                made.set_exception(std::current_exception());
            }
        }).detach();
    }
}

PangoContext* Fonts::context() {
    PangoContext*& context = madeContext();
    if (!context)
        context = contextAhead().valid() ? contextAhead().get() : createContext();
    return context;
}

void Fonts::setLanguage(std::string_view tag) {
    if (contextAhead().valid())
        context();
    language() = tag;
    if (PangoContext* context = madeContext())
        pango_context_set_language(context, pango_language_from_string(language().c_str()));
}

const char* Fonts::families(std::string_view fontName) {
    const HanFaces& faces = language() == "ja" ? JAPANESE_FACES : CHINESE_FACES;
    if (fontName == "ThaiFont")
        return faces.thai;
    if (fontName == "CJKFont" || fontName == "Chinese")
        return faces.cjk;
    return faces.other;
}

} // namespace boxcar
