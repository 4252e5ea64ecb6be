#pragma once

#include "base/Geometry.hpp"
#include "base/Object.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Framebuffer.hpp"
#include "platform/display/PaintBackend.hpp"
#include "platform/display/Presenter.hpp"

#include <memory>
#include <stdexcept>

struct SDL_Renderer;
struct SDL_Window;

namespace boxcar {

class Runtime;
struct Descriptor;
struct RuntimeOptions;

/// The system refused the window or its GPU context: the graphics driver, the display or the X server.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The window that stands for the device's screen, with its GPU context, or where OpenGL is only software, its own
/// framebuffer in shared memory, which the processor draws into.
class Window {
public:
    /// Software OpenGL starts a rasteriser thread for each core, and wakes them all for every frame. The table at rest
    /// changes a few thousand pixels a frame: on a machine of many cores, waking the threads past this many costs more
    /// processor time than sharing the pixels out saves, and a busy frame comes no sooner.
    static constexpr int MOST_RASTERISER_THREADS = 8;
    /// Set to "cpu" or "gpu", it forces that back end; otherwise the processor draws where OpenGL is only software,
    /// since it draws there anyway, at several times the cost.
    static constexpr const char* PAINTER_VARIABLE = "BOXCAR_PAINTER";

    /// Whether OpenGL of that `GL_RENDERER` is drawn by the processor anyway.
    static bool isSoftwareRenderer(std::string_view renderer);
    /// The cores that the process may run on, as the scheduler allows it.
    static int usableCores();

    /// Throws when there is no display. Only settles the window's size: `open` makes it.
    Window(const Descriptor& app, const RuntimeOptions& options);

    /// Makes the window and its context, which shows the app's background colour from the start, on the thread that
    /// takes its events and draws. On failure it leaves neither.
    void open();

    /// The size in pixels at the start.
    Size screenSize() const { return _screenSize; }
    /// The largest the screen can be shown at on this desktop, its proportions kept: a player may make the window as
    /// large as the largest display. The start size where the window cannot grow.
    Size largestScreenSize() const { return _largestScreenSize; }
    /// Whether the size asked for was larger than the screen, so that the window was made as large as fits.
    bool isShrunkToFit() const { return _isShrunkToFit; }
    /// Why the GPU draws where the processor was chosen to, or nothing: the processor needs a framebuffer that the
    /// window system shares, and not every one gives it.
    const std::string& gpuInsteadOfProcessor() const { return _gpuInsteadOfProcessor; }
    /// Where the screen lies in the window as it is now, in pixels.
    Rect viewport() const;
    /// The window's size in pixels as it is now, whatever is being drawn into.
    Size outputSize() const;

    void setIcon(Bitmap icon);

    /// Passes the system's pending events on to the runtime.
    void pollEvents(Runtime& runtime);

    SDL_Window* handle() const { return _window.get(); }
    /// Null where the processor draws.
    const Ptr<SDL_Renderer>& context() const { return _context; }
    /// Where the frames and pages are drawn; a new one after `recreateContext`.
    PaintBackend& backend() const { return *_backend; }
    const Ptr<PaintBackend>& backendHandle() const { return _backend; }
    /// Every texture of the old context is gone afterwards.
    void recreateContext();
    /// How the current context shows its frames.
    const Presenter& presenter() const { return *_presenter; }
    Presenter& presenter() { return *_presenter; }

    /// Whether the system has thrown the picture away.
    bool needsRepaint() const { return _needsRepaint; }
    /// Shows what has been drawn: only the areas given, in pixels, where the presenter can; all of it without any.
    void present(const std::vector<Rect>& areas = {});
    /// Presents a frame of nothing but the app's background colour.
    void showBackground();
    /// How many frames have been shown.
    long frameCount() const { return _frameCount; }
    /// What has been drawn since the last `present`.
    Bitmap readPixels() const;

private:
    /// The video subsystem is up for as long as one of these exists.
    struct Video {
        Video(const std::string& appName, bool isHeadless, const std::string& desktop);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Point toScreen(int windowX, int windowY) const;
    /// Whether a GPU context would only draw on the processor, and the player has not asked for it.
    bool prefersProcessor();
    void handleWindowEvent(int event, Runtime& runtime);

    Video _video;
    std::string _title;
    int _width = 0;
    int _height = 0;
    std::uint32_t _flags = 0;
    Ptr<SDL_Window> _window;
    /// Where the processor draws; it outlives what draws into it.
    std::unique_ptr<Framebuffer> _framebuffer;
    Ptr<SDL_Renderer> _context;
    Ptr<PaintBackend> _backend;
    std::unique_ptr<Presenter> _presenter;
    Size _screenSize;
    Size _largestScreenSize;
    Color _background;
    long _frameCount = 0;
    bool _isHeadless;
    /// Chosen when the window opens.
    bool _drawsOnProcessor = false;
    /// Then a window that cannot give the processor a framebuffer fails to open.
    bool _isProcessorForced = false;
    std::string _gpuInsteadOfProcessor;
    /// OpenGL's own name for what draws it (`GL_RENDERER`), once a context has been made.
    std::string _openGlName;
    bool _copiesWholeFrames;
    bool _isShrunkToFit = false;
    bool _needsRepaint = false;
};

} // namespace boxcar
