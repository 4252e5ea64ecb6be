#include "platform/runtime/MessageWindow.hpp"

#include "platform/display/Canvas.hpp"
#include "platform/text/Fonts.hpp"

#include <SDL.h>
#include <algorithm>
#include <cairo.h>
#include <memory>
#include <stdexcept>
#include <utility>

namespace boxcar {

namespace {

/// The system's message box breaks lines only where the text does.
constexpr std::size_t LINE_LENGTH = 72;

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// Breaks at the last blank that keeps a line short enough, or else after the last slash, so that a path breaks where a
/// reader sees it go on; where there is neither, as scripts without blanks allow, between two characters.
std::string wrapped(const std::string& text) {
    std::string result;
    std::size_t lineStart = 0, lastBlank = std::string::npos, lastSlash = std::string::npos, characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        result += text[at];
        if (text[at] == '\n') {
            lineStart = result.size();
            lastBlank = lastSlash = std::string::npos;
            characters = 0;
            continue;
        }
        if (!startsCharacter(text[at]))
            continue;
        if (text[at] == ' ')
            lastBlank = result.size() - 1;
        if (++characters > LINE_LENGTH) {
            if (lastBlank != std::string::npos) {
                result[lastBlank] = '\n';
                lineStart = lastBlank + 1;
            } else if (lastSlash != std::string::npos) {
                result.insert(lastSlash, "\n");
                lineStart = lastSlash + 1;
            } else {
                result.insert(result.size() - 1, "\n");
                lineStart = result.size() - 1;
            }
            lastBlank = lastSlash = std::string::npos;
            characters = 0;
            for (std::size_t in = lineStart; in < result.size(); ++in)
                characters += startsCharacter(result[in]);
        }
        if (text[at] == '/')
            lastSlash = result.size();
    }
    return result;
}

/// A path longer than this many lines is cut in its middle, so that the window fits the screen; its beginning and its
/// end say best where it is.
constexpr std::size_t MOST_PATH_LINES = 6;
constexpr std::string_view CUT = "\u2026";

/// The lines of a path: broken after a slash, where a reader sees that it goes on, or inside a name that is wider than
/// the line by itself, between two characters.
std::vector<std::string> pathLines(std::string_view path, const TextFormat& format, double width) {
    std::vector<std::string> lines;
    std::string current;
    const auto fits = [&](const std::string& text) { return TextLayout(text, format).size().width <= width; };
    for (std::size_t from = 0; from < path.size();) {
        const std::size_t slash = path.find('/', from);
        const std::size_t to = slash == std::string_view::npos ? path.size() : slash + 1;
        const std::string_view piece = path.substr(from, to - from);
        if (!current.empty() && !fits(current + std::string(piece)))
            lines.push_back(std::exchange(current, {}));
        if (fits(current + std::string(piece))) {
            current += piece;
            from = to;
            continue;
        }
        for (std::size_t at = 0; at < piece.size();) {
            std::size_t next = at + 1;
            while (next < piece.size() && (piece[next] & 0xC0) == 0x80)
                ++next;
            const std::string character(piece.substr(at, next - at));
            if (!current.empty() && !fits(current + character))
                lines.push_back(std::exchange(current, {}));
            current += character;
            at = next;
        }
        from = to;
    }
    if (!current.empty())
        lines.push_back(current);
    if (lines.size() > MOST_PATH_LINES) {
        const std::size_t head = MOST_PATH_LINES / 2;
        const std::size_t tail = MOST_PATH_LINES - head - 1;
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(head), lines.end() - static_cast<std::ptrdiff_t>(tail));
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(head), std::string(CUT));
    }
    return lines;
}

/// A line that is a path breaks only after a slash, where a reader sees that it goes on; the layout alone would break
/// it at a hyphen too.
std::string withPathsBrokenAtSlashes(const std::string& message, const TextFormat& format, double width) {
    std::string result;
    for (std::size_t start = 0; start <= message.size();) {
        const std::size_t end = std::min(message.find('\n', start), message.size());
        const std::string_view line = std::string_view(message).substr(start, end - start);
        if (start > 0)
            result += '\n';
        if (!line.starts_with('/')) {
            result += line;
        } else {
            const auto lines = pathLines(line, format, width);
            for (std::size_t at = 0; at < lines.size(); ++at)
                result += (at > 0 ? "\n" : "") + lines[at];
        }
        start = end + 1;
    }
    return result;
}

constexpr double WIDTH = 500;
constexpr double PADDING = 24;
constexpr double TITLE_SIZE = 18;
constexpr double MESSAGE_SIZE = 15;
constexpr double BUTTON_SIZE = 15;
constexpr double GAP = 14;
constexpr double BUTTON_HEIGHT = 34;
constexpr double BUTTON_MIN_WIDTH = 96;
constexpr double BUTTON_RADIUS = 4;
constexpr Color BACKGROUND = 0x26282C;
constexpr Color TITLE_COLOR = 0xF2F2F2;
constexpr Color MESSAGE_COLOR = 0xD8DADD;
constexpr Color BUTTON_COLOR = 0x3D6FB4;
constexpr Color BUTTON_TEXT = 0xFFFFFF;

/// Thai and the Han scripts have faces of their own; the others fall back on them where they need to.
std::string fontOf(std::string_view languageCode) {
    if (languageCode == "th")
        return "ThaiFont";
    if (languageCode == "ja" || languageCode == "zh")
        return "CJKFont";
    return "";
}

TextFormat formatOf(std::string_view languageCode, double size, Color color, bool isBold) {
    return {.font = fontOf(languageCode), .size = size, .color = color, .bold = isBold, .leading = size * 0.25};
}

const ErrorWindowText& withFacesOf(const ErrorWindowText& text) {
    Fonts::setLanguage(text.languageCode);
    return text;
}

void drawAt(Canvas& canvas, const TextLayout& layout, Point at) {
    cairo_save(canvas.cairo());
    cairo_translate(canvas.cairo(), at.x, at.y);
    layout.draw(canvas, 1);
    cairo_restore(canvas.cairo());
}

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The video subsystem for as long as the window is open.
struct Video {
    Video() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(SDL_GetError());
        // A window of these drivers is seen by nobody.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (driver == "offscreen" || driver == "dummy") {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("no display");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Draws the window itself and waits for OK, Enter, Escape or the close button. Throws where it cannot open it.
/// OK, Enter, Escape and the window's own close button all answer the message.
bool closesTheWindow(const SDL_Event& event, const Rect& button) {
    switch (event.type) {
    case SDL_QUIT: return true;
    case SDL_WINDOWEVENT: return event.window.event == SDL_WINDOWEVENT_CLOSE;
    case SDL_KEYDOWN: {
        const auto key = event.key.keysym.sym;
        return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE;
    }
    case SDL_MOUSEBUTTONUP:
        return event.button.button == SDL_BUTTON_LEFT &&
               button.contains(Point{1.0 * event.button.x, 1.0 * event.button.y});
    default: return false;
    }
}

void showOwnWindow(const ErrorWindowText& text) {
    const ErrorWindowFace face(text);
    const Bitmap picture = face.picture();
    const Video video;
    const Owned<SDL_Window> window(SDL_CreateWindow(text.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                    picture.width, picture.height, SDL_WINDOW_HIDDEN),
                                   SDL_DestroyWindow);
    if (!window)
        throw std::runtime_error(SDL_GetError());
    const Owned<SDL_Renderer> renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE),
                                       SDL_DestroyRenderer);
    if (!renderer)
        throw std::runtime_error(SDL_GetError());
    const Owned<SDL_Texture> texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                       picture.width, picture.height),
                                     SDL_DestroyTexture);
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, picture.pixels.data(), picture.width * 4) != 0)
        throw std::runtime_error(SDL_GetError());
    const auto present = [&] {
        SDL_RenderClear(renderer.get());
        SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer.get());
    };
    SDL_ShowWindow(window.get());
    SDL_RaiseWindow(window.get());
    present();

    const Rect button = face.button();
    for (SDL_Event event; SDL_WaitEvent(&event);) {
        if (closesTheWindow(event, button))
            return;
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN))
            present();
    }
}

} // namespace

ErrorWindowFace::ErrorWindowFace(const ErrorWindowText& text)
    : _title(withFacesOf(text).title, formatOf(text.languageCode, TITLE_SIZE, TITLE_COLOR, true), WIDTH - 2 * PADDING),
      _message(withPathsBrokenAtSlashes(text.message, formatOf(text.languageCode, MESSAGE_SIZE, MESSAGE_COLOR, false),
                                        WIDTH - 2 * PADDING),
               formatOf(text.languageCode, MESSAGE_SIZE, MESSAGE_COLOR, false), WIDTH - 2 * PADDING),
      _buttonLabel(text.button, formatOf(text.languageCode, BUTTON_SIZE, BUTTON_TEXT, true)) {
    _titleAt = {PADDING, PADDING};
    _messageAt = {PADDING, _titleAt.y + _title.size().height + GAP};
    const double buttonWidth = std::max(BUTTON_MIN_WIDTH, std::ceil(_buttonLabel.size().width) + 2 * PADDING);
    const double buttonTop = std::round(_messageAt.y + _message.size().height + GAP + PADDING / 2);
    _button = {WIDTH - PADDING - buttonWidth, buttonTop, buttonWidth, BUTTON_HEIGHT};
    _size = {WIDTH, _button.bottom() + PADDING * 0.75};
}

bool ErrorWindowFace::hasAllGlyphs() const {
    return _title.hasAllGlyphs() && _message.hasAllGlyphs() && _buttonLabel.hasAllGlyphs();
}

Bitmap ErrorWindowFace::picture() const {
    Canvas canvas(Rect::of(_size), {1, 1});
    canvas.fillRoundedRect(Rect::of(_size), 0, BACKGROUND);
    canvas.fillRoundedRect(_button, BUTTON_RADIUS, BUTTON_COLOR);
    drawAt(canvas, _title, _titleAt);
    drawAt(canvas, _message, _messageAt);
    const Size label = _buttonLabel.size();
    drawAt(canvas, _buttonLabel,
           {std::round(_button.x + (_button.width - label.width) / 2),
            std::round(_button.y + (_button.height - label.height) / 2)});
    return canvas.toBitmap();
}

bool showErrorWindow(const ErrorWindowText& text, const std::string& plainMessage) {
    try {
        showOwnWindow(text);
        return true;
    } catch (const std::exception&) {
        const std::string& message = text.message;
        const bool isPlain = std::ranges::all_of(message, [](char byte) { return (byte & 0x80) == 0; });
        const std::string shown = isPlain ? message : message + "\n\n" + plainMessage;
        return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, text.title.c_str(), wrapped(shown).c_str(), nullptr) == 0;
    }
}

} // namespace boxcar
