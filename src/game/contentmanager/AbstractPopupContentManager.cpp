/*
 * Shows one popup at a time through PopupManager and listens to the stage while it is up. Opening
 * stores the content, adds it, lays it out and then attaches the touch and resize listeners. A
 * touch may end in dispose, which drops the layout and closes. Closing detaches the listeners
 * before the popup is removed, and a non-null _content is what marks the popup as open throughout.
 */
#include "game/contentmanager/AbstractPopupContentManager.hpp"

#include "game/layout/AbstractLayout.hpp"
#include "platform/controls/PopupManager.hpp"
#include "platform/display/Stage.hpp"

namespace boxcar {

namespace {

// Content that is not a Sprite has only itself as its inside.
bool isWithin(const DisplayObject* object, const DisplayObject* content) {
    const auto* const sprite = dynamic_cast<const Sprite*>(content);
    return sprite ? sprite->contains(object) : object == content;
}

} // namespace

void AbstractPopupContentManager::open(Ptr<DisplayObject> content) {
    if (_content)
        return;
    require(content, "popup");
    _content = std::move(content);
    addToPopupManager();
    layout();

    Stage& stage = Stage::current();
    stage.addEventListener(Events::TOUCH, this, [this](Event& event) { stage_touchHandler(event); });
    stage.addEventListener(Stage::RESIZE, this, [this] { stage_resizeHandler(); });
}

void AbstractPopupContentManager::addToPopupManager() {
    PopupManager::addPopup(_content, _isModal);
}

void AbstractPopupContentManager::close() {
    if (!_content)
        return;
    Stage::current().removeEventListeners(this);
    remove();
}

void AbstractPopupContentManager::remove() {
    // _content is already null when CLOSE goes out, so a listener may open the next popup from its
    // handler.
    PopupManager::removePopup(std::exchange(_content, nullptr).get());
    dispatchEventWith(Events::CLOSE);
}

void AbstractPopupContentManager::dispose() {
    if (const auto layout = std::exchange(_layout, nullptr))
        layout->dispose();
    // With no popup shown this returns early, so disposing twice sends no second CLOSE.
    close();
}

void AbstractPopupContentManager::stage_touchHandler(Event& event) {
    const auto& touch = event.data.as<Touch>();
    if (touch.phase != TouchPhase::BEGAN)
        return;

    const bool isOutside = !isWithin(touch.target.get(), _content.get());
    if (isOutside)
        dispatchEventWith(TOUCH_OUTSIDE_CONTENT, touch);
    if (_allowCloseOnTap || (_allowCloseOnTapOtherThanContent && isOutside))
        dispose();
    if (_useStopImmidiatePropagationAfterTouch)
        event.stopPropagation();
}

void AbstractPopupContentManager::stage_keyDownHandler(Event& event) {
    if (event.data.as<Key>() != Key::BACK)
        return;
    event.preventDefault();
    event.stopPropagation();
    close();
}

} // namespace boxcar
