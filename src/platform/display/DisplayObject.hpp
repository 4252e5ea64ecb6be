#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Geometry.hpp"

namespace boxcar {

class Painter;
struct PaintRecording;
class Sprite;
class Stage;

/// The event types of the display list and the controls.
namespace Events {
inline constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
inline constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
/// Bubbles; its data is a `Touch`.
inline constexpr std::string_view TOUCH = "touch";
inline constexpr std::string_view TRIGGERED = "triggered";
inline constexpr std::string_view CHANGE = "change";
inline constexpr std::string_view COMPLETE = "complete";
inline constexpr std::string_view CLOSE = "close";
} // namespace Events

/// Something that can be shown and touched. It is scaled and rotated about its pivot, which is put at its position
/// in the parent.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    /// Leaves the parent, drops the listeners on it and ends the callbacks tied to it. What remains is harmless, and
    /// may be disposed again. A subclass releases its own parts first, then calls this.
    virtual void dispose();
    bool isDisposed() const { return _isDisposed; }

    /// Tells controls apart; a button's tag.
    const std::string& name() const { return _name; }
    void setName(std::string_view name) { _name = name; }

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    virtual void setX(double x) { change(_position.x, x); }
    virtual void setY(double y) { change(_position.y, y); }
    void setPosition(double x, double y);
    void setPosition(Point position) { setPosition(position.x, position.y); }

    double pivotX() const { return _pivot.x; }
    double pivotY() const { return _pivot.y; }
    virtual void setPivotX(double x) { change(_pivot.x, x); }
    void setPivotY(double y) { change(_pivot.y, y); }
    void setPivot(double x, double y);
    /// Puts the pivot in the middle of the bounds.
    void centerPivot();

    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScaleX(double scale) { change(_scale.x, scale); }
    void setScaleY(double scale) { change(_scale.y, scale); }
    void setScale(double scale) { change(_scale, {scale, scale}); }

    /// Clockwise, in radians.
    double rotation() const { return _rotation; }
    void setRotation(double radians) { change(_rotation, radians); }

    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { change(_alpha, std::clamp(alpha, 0.0, 1.0)); }
    bool isVisible() const { return _isVisible; }
    void setVisible(bool isVisible) { change(_isVisible, isVisible); }
    /// Touches pass through an untouchable object and everything in it.
    bool isTouchable() const { return _isTouchable; }
    void setTouchable(bool isTouchable) { _isTouchable = isTouchable; }

    /// The size of `bounds()`. Setting it rescales the object; texts, sliced images and controls resize instead.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// The box around the object and its children, hidden ones too: in its own space, its parent's and the stage's.
    Rect localBounds() const { return boundsUnder({}); }
    Rect bounds() const { return boundsUnder(transform()); }
    Rect stageBounds() const { return boundsUnder(stageTransform()); }
    virtual Rect boundsUnder(const Matrix& transform) const = 0;

    Matrix transform() const;
    Matrix stageTransform() const;
    Point localToGlobal(Point point) const { return stageTransform().apply(point); }
    Point globalToLocal(Point point) const { return stageTransform().inverted().apply(point); }

    Sprite* parent() const { return _parent; }
    /// The stage that the object is on, or null.
    Stage* stage() const;
    void removeFromParent();

    /// The topmost object that a touch at a point of this object's own space lands on, or null.
    virtual DisplayObject* hitTest(Point point);

    /// Draws the object in its own space.
    virtual void render(Painter& painter) = 0;

    /// How many display objects exist, for tracing leaks.
    static int liveCount();

protected:
    /// Call when the looks have changed: a frame in which nothing did is not drawn, and what it drew last time is drawn
    /// again from the object's recording, and its parents'.
    void requestRedraw() const;

    /// For a part drawn outside the display list, such as a mask: whether it has changed since last asked.
    static bool takeChange(const DisplayObject& part) { return std::exchange(part._hasChanged, false); }

    template <class T>
    void change(T& field, const std::type_identity_t<T>& value) {
        if (field == value)
            return;
        field = value;
        requestRedraw();
    }

    /// Runs just before the event of that name is dispatched.
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}

    virtual Stage* asStage() const { return nullptr; }
    EventDispatcher* eventParent() const override;

private:
    friend class Sprite;
    friend class Painter;

    /// Cleared by the parent when it lets go or is destroyed.
    Sprite* _parent = nullptr;
    std::string _name;
    Point _position;
    Point _pivot;
    Point _scale{1, 1};
    double _rotation = 0;
    double _alpha = 1;
    bool _isVisible = true;
    bool _isTouchable = true;
    bool _isDisposed = false;
    bool _isKnownOnStage = false;
    /// Since it was last drawn, it or something in it has changed.
    mutable bool _hasChanged = true;
    /// How many of its last draws in a row, up to two, found that it had changed.
    std::uint8_t _changedDraws = 0;
    std::unique_ptr<PaintRecording> _recording;
};

/// Disposes the object, if there is one, and forgets it.
template <class T>
void disposeAndReset(Ptr<T>& object) {
    if (const auto released = std::exchange(object, nullptr)) {
        releaseLater(released);
        released->dispose();
    }
}

} // namespace boxcar
