/*
 * Drives the display tree from the runtime's events. A turn advances the animations and then
 * settles deferred work; a draw event paints the tree into a list of quads, which the repainter
 * compares with the frame it keeps; pointer input becomes touch events on the object that was hit.
 * `_hasChanged`, `_isHoldingFrame` and `_lastShown` decide together whether a frame is shown now
 * or waits, and `expectChange` passes that wait on to the runtime. Deferred work is settled before
 * a new touch looks for its target and before painting, so both see the finished layout.
 */
#include "platform/display/Stage.hpp"

#include "base/AppScope.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/TexturePage.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Window.hpp"

namespace boxcar {

namespace {

/// Laying out one control may invalidate another, but not for ever.
constexpr int MAX_SETTLE_ROUNDS = 16;
/// Steps of the rest clock add up to a frame's time with some rounding.
constexpr double TIME_TOLERANCE = 1e-6;

// A strong reference: the stage lives at least until this is replaced or goes.
struct CurrentStage {
    Ptr<Stage> stage;
};

// Checks the object and its ancestors up to, but not including, the topmost one, which must be on
// the stage.
bool canBeTouched(const DisplayObject* object) {
    for (; object->parent(); object = object->parent())
        if (!object->isVisible() || !object->isTouchable())
            return false;
    return object->stage() != nullptr;
}

} // namespace

Stage::Stage(std::function<Ptr<Sprite>()> createRoot)
    : _createRoot(std::move(createRoot)), _size(Runtime::instance().screenSize()) {}

void Stage::onCreate() {
    appScoped<CurrentStage>().stage = share(this);
    _overlay = add<Sprite>();

    auto& runtime = Runtime::instance();
    runtime.addEventListener(Runtime::TURN, this, [this](Event& event) { advance(event.data.as<double>()); });
    // Asked after drawing, since drawing may just have decided to hold the frame.
    runtime.addEventListener(Runtime::DRAW, this, [this] {
        drawIfChanged();
        expectChange();
    });
    runtime.addEventListener(Runtime::CONTEXT_RECREATED, this, [this] { restoreContext(); });
    runtime.addEventListener(Runtime::DEACTIVATE, this,
                             [this] { dispatchTouch(TouchPhase::CANCELLED, _touchPosition); });
    runtime.addEventListener(Runtime::POINTER, this,
                             [this](Event& event) { routePointer(event.data.as<PointerInput>()); });
}

Stage& Stage::current() {
    return require(appScoped<CurrentStage>().stage);
}

bool Stage::exists() {
    return appScoped<CurrentStage>().stage != nullptr;
}

void Stage::setStageSize(Size size) {
    change(_size, size);
    dispatchEventWith(RESIZE);
}

void Stage::start() {
    _isStarted = true;
    markChanged();
    // True only for the first start, so stopping and starting again keeps the root.
    if (!std::exchange(_wasEverStarted, true))
        Runtime::instance().post(this, [this] { createRoot(); });
}

void Stage::stop() {
    _isStarted = false;
    dispatchTouch(TouchPhase::CANCELLED, _touchPosition);
}

void Stage::createRoot() {
    dispatchEventWith(CONTEXT_CREATED);
    _root = _createRoot();
    // The overlay has been there since `onCreate`; index 0 puts the root beneath it.
    addChildAt(_root, 0);
    dispatchEventWith(ROOT_CREATED);
}

void Stage::restoreContext() {
    markChanged();
    _repainter.forget();
    // Before there is a root, `createRoot` still has this event to send. Afterwards its listeners
    // run before the pages are restored, and those of `TEXTURES_RESTORED` after.
    if (_root)
        dispatchEventWith(CONTEXT_CREATED);
    TexturePage::restoreAll();
    dispatchEventWith(TEXTURES_RESTORED);
}

void Stage::advance(double seconds) {
    if (!_isStarted)
        return;
    // Animations move first, so `ENTER_FRAME` listeners see this turn's values; work that either
    // of them queued is settled last.
    _juggler.advanceTime(seconds);
    dispatchEventWith(ENTER_FRAME, seconds);
    settle();
}

void Stage::expectChange() {
    auto& runtime = Runtime::instance();
    if (_pendingWork.size() > 0)
        runtime.expectChangeIn(0);
    if (!_isStarted)
        return;
    runtime.expectChangeIn(_juggler.timeToChange());
    // What is left of the wait: one rest step after the last shown frame, one more remains.
    if (_isHoldingFrame)
        runtime.expectChangeIn(_lastShown + WHOLE_COPY_INTERVAL - runtime.uptime());
}

void Stage::beforeNextFrame(Owner owner, std::function<void()> work) {
    _pendingWork.delayCall(std::move(owner), 0, std::move(work));
}

void Stage::settle() {
    // Work may queue more work, which gets further rounds. What is left after the last round stays
    // queued, and `expectChange` then asks for a turn at once.
    for (int round = 0; round < MAX_SETTLE_ROUNDS && _pendingWork.size() > 0; ++round)
        _pendingWork.advanceTime(0);
}

DisplayObject* Stage::hitTest(Point point) {
    if (!stageRect().contains(point))
        return nullptr;
    auto* const hit = Sprite::hitTest(point);
    return hit ? hit : this;
}

void Stage::routePointer(const PointerInput& input) {
    if (!_isStarted)
        return;
    const Size screen = Runtime::instance().screenSize();
    // From screen to stage units: on a screen 2000 wide with a stage 1000 wide, x = 500 becomes
    // 250.
    const Point position{input.position.x * _size.width / screen.width,
                         input.position.y * _size.height / screen.height};
    if (input.phase == TouchPhase::BEGAN) {
        // A touch still under way is ended for its old target before the new one replaces it.
        dispatchTouch(TouchPhase::CANCELLED, _touchPosition);
        settle();
        if (auto* const hit = hitTest(position)) {
            _touchTarget = share(hit);
            _touchClicks = input.clicks;
            _isTouched = true;
        }
    } else if (const auto target = _touchTarget.lock(); !target || !canBeTouched(target.get())) {
        // A target that has gone, been hidden or left the stage hears of a cancelled touch instead
        // of this input. With no touch under way, nothing is sent.
        return dispatchTouch(TouchPhase::CANCELLED, position);
    }
    dispatchTouch(input.phase, position);
}

void Stage::dispatchTouch(TouchPhase phase, Point position) {
    if (!_isTouched)
        return;
    // Locked, so the target lives through its listeners. If it has gone, the stage stands in for
    // it.
    const auto target = _touchTarget.lock();
    const Touch touch{phase, position, target ? target : share(this), _touchClicks};
    _touchPosition = position;
    // Updated before any listener runs: one that calls `stop` while hearing the end of a touch
    // does not cause a second end.
    _isTouched = !touch.isOver();

    // Whoever follows a drag on the stage must hear its end, even if the target has gone.
    const bool reachesStage = touch.target->stage() != nullptr;
    // A target on the stage bubbles the event up to here, so sending it again would make listeners
    // hear it twice.
    touch.target->dispatchEventWith(Events::TOUCH, touch, true);
    if (!reachesStage)
        dispatchEventWith(Events::TOUCH, touch);
}

Painter Stage::paint(bool anew) {
    settle();
    // Cleared after settling, whose changes are in this frame, and before rendering, so that a
    // change made while rendering counts for the next.
    _hasChanged = false;
    const Rect viewport = Runtime::instance().window().viewport();
    _pixelsPerUnit = {viewport.width / _size.width, viewport.height / _size.height};
    Painter painter({_pixelsPerUnit.x, 0, 0, _pixelsPerUnit.y, viewport.x, viewport.y}, !anew);
    painter.clipTo(stageRect());
    render(painter);
    return painter;
}

bool Stage::drawIfChanged() {
    auto& window = Runtime::instance().window();
    const bool isThrownAway = window.needsRepaint();
    // A window that lost its picture is drawn even while the stage is stopped or unchanged.
    if (!isThrownAway && !(_isStarted && _hasChanged))
        return false;
    const double sinceShown = Runtime::instance().uptime() - _lastShown;
    // A painted frame that would wait for its time would only be thrown away.
    if (!isThrownAway && _isHoldingFrame && sinceShown < WHOLE_COPY_INTERVAL - TIME_TOLERANCE)
        return false;
    _isHoldingFrame = false;
    if (isThrownAway) {
        _repainter.forget();
        Painter::forgetRecordings();
    }
    const Painter painter = paint();
    // Until the stage has something to show, the window keeps its background colour rather than turn black.
    if (!_hasShownAnything && painter.batchCount() == 0) {
        if (isThrownAway)
            window.showBackground();
        return isThrownAway;
    }
    _hasShownAnything = true;
    // Held only if the window keeps no frames, the last one is recent, a part would do and every
    // move is small: 1.5 pixels waits, 2 does not. `wouldDrawPart` must come before `largestMove`,
    // which reports what it found.
    if (!isThrownAway && !window.presenter().keepsFrames() && sinceShown < WHOLE_COPY_INTERVAL - TIME_TOLERANCE &&
        _repainter.wouldDrawPart(painter) && _repainter.largestMove() < WHOLE_COPY_LARGEST_HELD_MOVE) {
        // It waits for its time, and is painted again then with whatever else has changed.
        markChanged();
        // `paint` cleared the change flag, so without marking it again the held frame would not be
        // drawn when its time comes.
        _isHoldingFrame = true;
        return false;
    }
    // Nothing visible changed: `_lastShown` stays, so the interval is not started anew.
    if (_repainter.draw(painter).empty())
        return false;
    _repainter.present();
    _lastShown = Runtime::instance().uptime();
    // What the frame did not show goes to the GPU once it is on the screen.
    if (TexturePage::hasWaitingPages())
        Runtime::instance().post(this, [] { TexturePage::uploadWaitingPages(); });
    return true;
}

Bitmap Stage::screenshot() {
    // The window's picture is replaced.
    _repainter.forget();
    Painter::forgetRecordings();
    Runtime::instance().window().presenter().prepareToDraw();
    // Text that has just changed its scale is sharp from its second frame on.
    paint();
    paint().submit(nullptr);
    return Runtime::instance().window().readPixels();
}

} // namespace boxcar
