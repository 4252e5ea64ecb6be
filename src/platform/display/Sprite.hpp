#pragma once

#include "platform/display/DisplayObject.hpp"

#include <optional>

namespace boxcar {

/// A display object made of children, which it owns and draws from first to last.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// Disposes the children too.
    void dispose() override;

    /// Puts the child on top, taking it from wherever it was, and hands it back. Throws for null.
    template <class T>
    Ptr<T> addChild(Ptr<T> child) {
        addChildAt(child, numChildren());
        return child;
    }
    void addChildAt(Ptr<DisplayObject> child, int index);

    /// Creates a child on top: `auto image = add<Image>(texture);`
    template <class T, class... Args>
    Ptr<T> add(Args&&... args) {
        return addChild(create<T>(std::forward<Args>(args)...));
    }

    /// Does nothing for an object that is not a child.
    void removeChild(const DisplayObject* child);
    void removeChildren();
    void disposeChildren();

    /// Copy the list before changing the children in a loop over it.
    const std::vector<Ptr<DisplayObject>>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// -1 for an object that is not a child.
    int getChildIndex(const DisplayObject* child) const;
    /// Whether the object is this one or lies somewhere inside it.
    bool contains(const DisplayObject* object) const;

    /// Only what lies in this rectangle of the sprite's own space is drawn, touched and counted in the bounds.
    const std::optional<Rect>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rect> rect) { change(_clipRect, rect); }

    Rect boundsUnder(const Matrix& transform) const override;
    DisplayObject* hitTest(Point point) override;
    void render(Painter& painter) override;

protected:
    virtual void onChildrenChanged() {}

private:
    static void announceStage(DisplayObject& object, bool isOnStage);

    std::vector<Ptr<DisplayObject>> _children;
    std::optional<Rect> _clipRect;
};

} // namespace boxcar
