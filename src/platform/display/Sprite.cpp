/*
 * Keeps the list of children and each child's pointer back to its parent in step, and passes stage
 * news, bounds, hit tests and drawing down the tree. Stage news goes through `announceStage`,
 * which marks in each object what it was last told. Listeners run in the middle of these
 * operations and may change the tree, so loops that call them go over a copy of the list.
 */
#include "platform/display/Sprite.hpp"

#include "platform/display/Painter.hpp"

namespace boxcar {

// Children that others still hold outlive the sprite, and their plain pointer to it would dangle.
Sprite::~Sprite() {
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void Sprite::dispose() {
    DisplayObject::dispose();
    disposeChildren();
}

void Sprite::addChildAt(Ptr<DisplayObject> child, int index) {
    // Checked before anything is touched, so a refused call leaves both trees as they were.
    const auto* childSprite = dynamic_cast<const Sprite*>(&require(child, "child"));
    if (childSprite && childSprite->contains(this))
        throw std::invalid_argument("A display object cannot contain itself");

    if (child->_parent == this)
        std::erase(_children, child);
    else
        child->removeFromParent();
    // The index counts in the list without the child. `addChild` for a child already here passes
    // the old count: with three children it passes 3, two are left after the erase, and 3 is
    // clamped to 2, the top.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), child);
    child->_parent = this;

    requestRedraw();
    onChildrenChanged();
    if (child->stage())
        announceStage(*child, true);
}

void Sprite::removeChild(const DisplayObject* child) {
    const int index = getChildIndex(child);
    if (index < 0)
        return;
    const auto removed = _children[index];
    releaseLater(removed);

    // Listeners still find the object on the stage, and may remove it themselves.
    announceStage(*removed, false);
    // A listener that removed or moved the child has already updated this list through a nested
    // call. Going on would clear the pointer to its new parent.
    if (removed->_parent != this)
        return;
    // Erased by value, as listeners may have shifted the index.
    std::erase(_children, removed);
    removed->_parent = nullptr;
    requestRedraw();
    onChildrenChanged();
}

void Sprite::removeChildren() {
    for (const auto children = _children; const auto& child : children)
        removeChild(child.get());
}

void Sprite::disposeChildren() {
    for (const auto children = _children; const auto& child : children) {
        if (!child->isDisposed())
            child->dispose();
        removeChild(child.get());
    }
}

void Sprite::announceStage(DisplayObject& object, bool isOnStage) {
    if (object._isKnownOnStage == isOnStage)
        return;
    // Marked before listeners run: a nested call with the same news returns at once, and one with
    // the opposite news ends the walk over the children below.
    object._isKnownOnStage = isOnStage;
    if (isOnStage)
        object.onAddedToStage();
    else
        object.onRemovedFromStage();
    object.dispatchEventWith(isOnStage ? Events::ADDED_TO_STAGE : Events::REMOVED_FROM_STAGE);

    if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        for (const auto children = sprite->_children; const auto& child : children)
            if (child->_parent == sprite && object._isKnownOnStage == isOnStage)
                announceStage(*child, isOnStage);
}

int Sprite::getChildIndex(const DisplayObject* child) const {
    const auto found = std::ranges::find(_children, child, &Ptr<DisplayObject>::get);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

bool Sprite::contains(const DisplayObject* object) const {
    while (object && object != this)
        object = object->parent();
    return object != nullptr;
}

Rect Sprite::boundsUnder(const Matrix& transform) const {
    std::optional<Rect> box;
    for (const auto& child : _children) {
        const Rect childBox = child->boundsUnder(transform * child->transform());
        box = box ? box->united(childBox) : childBox;
    }
    if (!box)
        return transform.apply(Rect{});
    return _clipRect ? box->intersected(transform.apply(*_clipRect)) : *box;
}

DisplayObject* Sprite::hitTest(Point point) {
    if (!isVisible() || !isTouchable() || (_clipRect && !_clipRect->contains(point)))
        return nullptr;
    // Last to first, so that the child drawn on top wins. The sprite never returns itself: a point
    // between its children is a miss.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child)
        if (auto* hit = (*child)->hitTest((*child)->transform().inverted().apply(point)))
            return hit;
    return nullptr;
}

void Sprite::render(Painter& painter) {
    if (_clipRect)
        painter.clipTo(*_clipRect);
    for (const auto& child : _children)
        painter.draw(*child);
}

} // namespace boxcar
