/*
 * Keeps an SDL window from the start of video to its end, choosing whether OpenGL or the processor
 * paints it. The constructor starts video and settles the sizes; `open` must follow before
 * anything is drawn, read or polled. `recreateContext` builds the chain that every frame passes
 * through: a framebuffer or renderer, the back end that paints, and the presenter that shows the
 * result. `viewport` fits the stage into the window, and `toScreen` uses it to turn mouse
 * positions into stage positions for the runtime.
 */
#include "platform/runtime/Window.hpp"

#include "platform/display/CpuPaintBackend.hpp"
#include "platform/display/GpuPaintBackend.hpp"
#include "platform/runtime/DisplayErrors.hpp"
#include "platform/runtime/Runtime.hpp"

#include <SDL.h>
#include <sched.h>

namespace boxcar {

namespace {

/// Of OpenGL's `glGetString`.
constexpr unsigned GL_RENDERER = 0x1F01;

// Belongs right after the call that failed, since a later SDL error would replace the message that
// SDL_GetError returns.
[[noreturn]] void throwSystemError(const std::string& what) {
    const std::string displayError = DisplayErrors::takeLast();
    throw WindowError(what + ": " + SDL_GetError() +
                      (displayError.empty() ? "" : " (the display answered " + displayError + ")"));
}

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// A count of the player's own is kept. Software OpenGL counts the machine's cores, not those the process may use.
void chooseRasteriserThreads() {
    // With 16 usable cores the count becomes 8; with 6 nothing is set.
    if (!isSet("LP_NUM_THREADS") && Window::usableCores() > Window::MOST_RASTERISER_THREADS)
        SDL_setenv("LP_NUM_THREADS", std::to_string(Window::MOST_RASTERISER_THREADS).c_str(), 0);
}

std::string_view painterAsked() {
    const char* const value = SDL_getenv(Window::PAINTER_VARIABLE);
    return value ? value : "";
}

std::optional<Key> toKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::BACK;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::ENTER;
    case SDLK_BACKSPACE: return Key::BACKSPACE;
    default: return std::nullopt;
    }
}

} // namespace

int Window::usableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    // The call fails where the kernel's mask is larger than cpu_set_t; SDL's count of all cores
    // then stands in. A process pinned to 2 of 16 cores gets 2.
    if (sched_getaffinity(0, sizeof cores, &cores) != 0)
        return SDL_GetCPUCount();
    return CPU_COUNT(&cores);
}

bool Window::isSoftwareRenderer(std::string_view renderer) {
    // Searched for anywhere in the name, as drivers put further details around it. The match is
    // case-sensitive.
    for (const std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer"})
        if (renderer.find(software) != std::string_view::npos)
            return true;
    return false;
}

Window::Video::Video(const std::string& appName, bool isHeadless, const std::string& desktop) {
    // Before SDL takes the display: the X library's own handlers would end the process wherever it is.
    DisplayErrors::install(appName + " cannot go on: the connection to the display was lost.");
    // A named desktop wins over headless, and both win over the environment: the override priority
    // beats SDL_VIDEODRIVER, to which a plain SDL_SetHint gives way.
    if (!desktop.empty()) {
        SDL_setenv("DISPLAY", desktop.c_str(), 1);
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    } else if (isHeadless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("SDL_VIDEODRIVER")) {
        throw std::runtime_error("There is no display to open a window on");
    } else if (!isSet("SDL_VIDEODRIVER")) {
        // Left to itself, SDL would fall back on a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }

    // Read once, when the driver first opens the display.
    chooseRasteriserThreads();
    // SDL reads this while it initialises, so it has to be set before. Without it, SDL would turn
    // SIGINT and SIGTERM into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL keeps the screen saver off by default.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that brings the window to the front also reaches the game, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // By default SDL asks the X11 compositor to stand aside for its windows.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throwSystemError("There is no display to open a window on");
}

// `_video` is the first member and so is destroyed last, after the window, renderer and
// framebuffer that need the subsystem.
Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Descriptor& app, const RuntimeOptions& options)
    : _video(app.name, options.isHeadless, options.desktop), _title(app.name), _background(app.backgroundColor),
      _isHeadless(options.isHeadless), _copiesWholeFrames(options.copiesWholeFrames || isSet("BOXCAR_WHOLE_FRAMES")) {
    SDL_DisplayMode size{.w = toInt(options.windowSize.width), .h = toInt(options.windowSize.height)};
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Fullscreen takes the desktop's size in place of the one asked for. If the desktop mode
    // cannot be read, the window stays an ordinary one of the size asked for.
    if (options.isFullscreen && SDL_GetDesktopDisplayMode(0, &size) == 0)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A window larger than the screen would hide its own controls; the stage keeps its proportions at any size. A
    // driver that shows nothing has no screen to fit.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (SDL_Rect usable{}; !(flags & SDL_WINDOW_FULLSCREEN_DESKTOP) && driver != "offscreen" && driver != "dummy" &&
                           SDL_GetDisplayUsableBounds(0, &usable) == 0 && (size.w > usable.w || size.h > usable.h)) {
        // The smaller ratio makes both sides fit: 1600x1200 in a usable 1280x900 gives min(0.8,
        // 0.75), so 1200x900.
        const double scale = std::min(1.0 * usable.w / size.w, 1.0 * usable.h / size.h);
        size.w = static_cast<int>(size.w * scale);
        size.h = static_cast<int>(size.h * scale);
        _isShrunkToFit = true;
    }
    _width = size.w;
    _height = size.h;
    _flags = flags;
    // The stage is laid out for this size while the window opens; on X11 it is the drawable's size too.
    _screenSize = {1.0 * size.w, 1.0 * size.h};
    _largestScreenSize = _screenSize;
    const bool canGrow = !(flags & SDL_WINDOW_FULLSCREEN_DESKTOP) && driver != "offscreen" && driver != "dummy";
    for (int display = 0; canGrow && display < SDL_GetNumVideoDisplays(); ++display) {
        if (SDL_DisplayMode mode{}; SDL_GetDesktopDisplayMode(display, &mode) == 0) {
            // A start size of 800x600 on a 1920x1080 display gives min(2.4, 1.8), so 1440x1080.
            // Both sides grow by one factor, so comparing widths is enough, and the result never
            // falls below the start size.
            const double scale = std::min(mode.w / _screenSize.width, mode.h / _screenSize.height);
            if (_screenSize.width * scale > _largestScreenSize.width)
                _largestScreenSize = {_screenSize.width * scale, _screenSize.height * scale};
        }
    }
}

void Window::open() {
    const std::string_view asked = painterAsked();
    _isProcessorForced = asked == "cpu";
    _drawsOnProcessor = _isProcessorForced;
    if (_drawsOnProcessor)
        _flags &= ~SDL_WINDOW_OPENGL;
    // Has to precede the window, whose pixel format SDL chooses by these attributes.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    auto* window =
        SDL_CreateWindow(_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _width, _height, _flags);
    if (!window)
        throwSystemError("Cannot open a window");
    _window.reset(window, SDL_DestroyWindow);
    try {
        recreateContext();
        // OpenGL's name is known only once a context exists, so the GPU is tried first and the
        // chain built again if it proves to be software. A painter asked for by name, "gpu"
        // included, skips this. If the second build falls back on the GPU, the name is not tested
        // again, so this cannot loop.
        if (asked.empty() && isSoftwareRenderer(_openGlName)) {
            _drawsOnProcessor = true;
            recreateContext();
        }
        // Loading takes a moment: a coloured window says at once that the game is on its way, a black one that it
        // hangs.
        showBackground();
    } catch (const std::exception&) {
        // A window that cannot draw is no use; the context goes with it.
        _presenter.reset();
        _backend.reset();
        _context.reset();
        _framebuffer.reset();
        _window.reset();
        throw;
    }
}

void Window::showBackground() {
    _presenter->prepareToDraw();
    _backend->setTarget(nullptr);
    // The descriptor's colour has no alpha; 0x1A2B3C becomes the opaque 0xFF1A2B3C.
    _backend->fill(0xFF000000 | _background);
    present();
}

void Window::recreateContext() {
    // What draws goes before what it draws into. The old renderer must also be gone before a new
    // one is made, as SDL allows a window only one.
    _presenter.reset();
    _backend.reset();
    _context.reset();
    _framebuffer.reset();
    if (_drawsOnProcessor) {
        // Otherwise SDL backs the framebuffer with a renderer of its own, which draws it on the GPU again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        std::string why;
        if ((_framebuffer = Framebuffer::of(_window.get(), why))) {
            _backend = std::make_shared<CpuPaintBackend>(_framebuffer.get());
            _presenter = std::make_unique<Presenter>(*_framebuffer);
            return;
        }
        // Only a processor asked for by name makes this fatal; one chosen by `open` goes on to the
        // GPU below.
        if (_isProcessorForced)
            throwSystemError("Cannot draw into the window, as " + why);
        // Where the window system shares no framebuffer, the GPU's back end still draws, software OpenGL or not.
        _gpuInsteadOfProcessor = why;
        // Cleared so that `outputSize` asks for the OpenGL drawable, and a later `recreateContext`
        // goes straight to the GPU.
        _drawsOnProcessor = false;
    }
    // Headless frames do not wait for a display's refresh.
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (_isHeadless ? 0 : SDL_RENDERER_PRESENTVSYNC);
    auto* context = SDL_CreateRenderer(_window.get(), -1, flags);
    // After this failure the back end and presenter are null, so nothing may draw until a later
    // call succeeds.
    if (!context)
        throwSystemError("Cannot draw with OpenGL");
    _context.reset(context, SDL_DestroyRenderer);
    // SDL's renderer has made its context current.
    if (auto* const name = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString")))
        if (const char* const renderer = name(GL_RENDERER))
            _openGlName = renderer;
    _backend = std::make_shared<GpuPaintBackend>(_context);
    _presenter = std::make_unique<Presenter>(_window.get(), context, _copiesWholeFrames);
}

void Window::setIcon(Bitmap icon) {
    // The surface borrows the pixels, which the by-value `icon` keeps alive until the surface is
    // freed. SDL makes its own copy for the window.
    const Ptr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                                      icon.width * 4, SDL_PIXELFORMAT_RGBA32),
                                   SDL_FreeSurface);
    SDL_SetWindowIcon(_window.get(), surface.get());
}

Size Window::outputSize() const {
    int width = 0;
    int height = 0;
    if (_drawsOnProcessor)
        SDL_GetWindowSizeInPixels(_window.get(), &width, &height);
    else
        SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    return {1.0 * width, 1.0 * height};
}

Rect Window::viewport() const {
    const Size output = outputSize();
    // A stage of 800x600 in an output of 1920x1080 gets scale 1.8: 1440x1080 at x = 240, y = 0,
    // with bars left and right. Rounding and `floor` keep the edges on whole pixels.
    const double scale = std::min(output.width / _screenSize.width, output.height / _screenSize.height);
    const Size size{roundHalfUp(_screenSize.width * scale), roundHalfUp(_screenSize.height * scale)};
    return {std::floor((output.width - size.width) / 2), std::floor((output.height - size.height) / 2), size.width,
            size.height};
}

Point Window::toScreen(int windowX, int windowY) const {
    int windowWidth = 1;
    SDL_GetWindowSize(_window.get(), &windowWidth, nullptr);
    const Rect shown = viewport();
    // Mouse positions come in window units, which on a high-density display are larger than
    // pixels. With that stage and output in a window 960 wide, (480, 270) becomes pixel (960,
    // 540), then (720, 540) inside the viewport and (400, 300) on the stage. A point on the bars
    // lands outside the stage.
    const Point pixel = Point{1.0 * windowX, 1.0 * windowY} * (outputSize().width / windowWidth);
    return (pixel - Point{shown.x, shown.y}) * (_screenSize.width / shown.width);
}

// Stops as soon as the runtime has an exit code, leaving later events in the queue.
void Window::pollEvents(Runtime& runtime) {
    // The first finger arrives as the mouse.
    for (SDL_Event event; !runtime.exitCode() && SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: runtime.raiseExiting(); break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window.event, runtime); break;
        case SDL_RENDER_DEVICE_RESET: runtime.loseGpuContext(); break;
        case SDL_TEXTINPUT: runtime.typeText(event.text.text); break;
        case SDL_KEYDOWN:
            // A held key counts as one press; held letters still repeat, through SDL_TEXTINPUT.
            if (const auto key = toKey(event.key.keysym.sym); key && !event.key.repeat)
                runtime.pressKey(*key);
            break;
        case SDL_MOUSEMOTION:
            // A mouse moving without its left button down is no touch, so it is not passed on.
            if (event.motion.state & SDL_BUTTON_LMASK)
                runtime.movePointer({TouchPhase::MOVED, toScreen(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                runtime.movePointer({event.button.state == SDL_PRESSED ? TouchPhase::BEGAN : TouchPhase::ENDED,
                                     toScreen(event.button.x, event.button.y), event.button.clicks});
            break;
        default: break;
        }
    }
}

void Window::handleWindowEvent(int event, Runtime& runtime) {
    switch (event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: runtime.setActive(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: runtime.setActive(true); break;
    // Only noted here; the next `present` clears it.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: _needsRepaint = true; break;
    default: break;
    }
}

void Window::present(const std::vector<Rect>& areas) {
    // The back end completes its drawing before the presenter shows it. The background counts as a
    // frame too, so `_frameCount` is 1 once `open` returns.
    _backend->finish();
    _presenter->present(areas);
    _needsRepaint = false;
    ++_frameCount;
}

Bitmap Window::readPixels() const {
    // The target stays null afterwards, so a caller that was drawing elsewhere must set its own
    // again.
    _backend->setTarget(nullptr);
    try {
        return _backend->readTarget();
    } catch (const std::runtime_error& error) {
        throw WindowError(error.what());
    }
}

} // namespace boxcar
