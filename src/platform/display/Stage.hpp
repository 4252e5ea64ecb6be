#pragma once

#include "platform/animation/Juggler.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Repainter.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Touch.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar {

/// The top of the display list: the root object, the popups above it and an overlay above both. While it is started
/// it advances its clock and routes touches; every touch bubbles up to it. It fills the window, letterboxed.
class Stage : public Sprite {
public:
    /// In a turn after the first `start`, and again after each loss of the GPU context.
    static constexpr std::string_view CONTEXT_CREATED = "contextCreated";
    /// Once, right after the first `CONTEXT_CREATED`.
    static constexpr std::string_view ROOT_CREATED = "rootCreated";
    /// The textures' restore callbacks have run.
    static constexpr std::string_view TEXTURES_RESTORED = "texturesRestored";
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    /// `setStageSize` was called. Resizing the window only scales the picture.
    static constexpr std::string_view RESIZE = "resize";

    /// The new stage becomes the run's stage. It has the screen's size until it is given another.
    explicit Stage(std::function<Ptr<Sprite>()> createRoot);

    /// The run's stage; throws when there is none.
    static Stage& current();
    static bool exists();

    double stageWidth() const { return _size.width; }
    double stageHeight() const { return _size.height; }
    Rect stageRect() const { return Rect::of(_size); }
    void setStageSize(Size size);

    void start();
    /// Also cancels a touch that is under way.
    void stop();
    bool isStarted() const { return _isStarted; }

    /// The main animation clock.
    Juggler& juggler() { return _juggler; }

    /// Null before `ROOT_CREATED`.
    const Ptr<Sprite>& root() const { return _root; }
    /// Above everything else, for debugging aids.
    Sprite& overlay() const { return *_overlay; }

    /// A touch that hits nothing hits the stage.
    DisplayObject* hitTest(Point point) override;

    /// Runs `work` before the next frame is drawn or touched.
    void beforeNextFrame(Owner owner, std::function<void()> work);

    void markChanged() { _hasChanged = true; }
    bool hasChanged() const { return _hasChanged; }
    /// Where every frame is copied whole into the window, one whose changes are small is neither drawn nor shown until
    /// this long after the frame before, and not painted again while it waits: the copy costs the same however little
    /// changed, and a table at rest sways smoothly enough at every other step of the rest clock.
    static constexpr double WHOLE_COPY_INTERVAL = 2 * Runtime::REST_STEP;
    /// A frame that moves something by this many pixels or more does not wait: a quick sway would jump.
    static constexpr double WHOLE_COPY_LARGEST_HELD_MOVE = 2;

    /// Draws and shows a frame if anything in it has changed, and tells whether it did. Only what changed is drawn.
    bool drawIfChanged();
    /// The list of quads for a frame, not yet handed to the GPU. Objects that have not changed hand over what they drew
    /// last time; drawn `anew`, every object draws itself, and the recordings stay as they were.
    Painter paint(bool anew = false);
    /// Draws a frame and reads it back.
    Bitmap screenshot();
    /// The window's pixels for a unit of the stage, across and down, as the last frame was painted; 0 before.
    Point pixelsPerUnit() const { return _pixelsPerUnit; }

protected:
    void onCreate() override;
    Stage* asStage() const override { return const_cast<Stage*>(this); }

private:
    void createRoot();
    void restoreContext();
    void advance(double seconds);
    void settle();
    /// Tells the runtime when the stage next needs a turn.
    void expectChange();
    void routePointer(const PointerInput& input);
    void dispatchTouch(TouchPhase phase, Point position);

    std::function<Ptr<Sprite>()> _createRoot;
    Size _size;
    Juggler _juggler;
    Juggler _pendingWork;
    Ptr<Sprite> _root;
    Ptr<Sprite> _overlay;
    Repainter _repainter;
    /// Weak: the stage itself can be the target.
    std::weak_ptr<DisplayObject> _touchTarget;
    Point _touchPosition;
    bool _isTouched = false;
    int _touchClicks = 1;
    bool _isStarted = false;
    bool _wasEverStarted = false;
    bool _hasChanged = true;
    bool _hasShownAnything = false;
    /// A frame with small changes waits for its time, unpainted.
    bool _isHoldingFrame = false;
    double _lastShown = -WHOLE_COPY_INTERVAL;
    Point _pixelsPerUnit;
};

} // namespace boxcar
