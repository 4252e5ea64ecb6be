/*
 * Wraps each popup in a layer of its own, placed on the stage just below the stage's overlay. The
 * popup's parent thus tells whether it is shown as a popup, and no list is kept. When the popup
 * leaves its layer, the layer disposes itself.
 */
#include "platform/controls/PopupManager.hpp"

#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"

namespace boxcar {

namespace {

/// Holds one popup over its overlay, and leaves the stage when the popup does.
class PopupLayer final : public Sprite {
public:
    PopupLayer(const Ptr<DisplayObject>& popup, bool isModal) {
        if (isModal)
            add<Quad>(Stage::current().stageWidth(), Stage::current().stageHeight())->setAlpha(0);
        // Set only after the child is in: until then `onChildrenChanged` sees null and does
        // nothing.
        _popup = addChild(popup).get();
    }

    const DisplayObject* popup() const { return _popup; }

protected:
    void onChildrenChanged() override {
        if (_popup && getChildIndex(_popup) < 0) {
            // Cleared first, so that child changes during `dispose` do not enter here again.
            _popup = nullptr;
            dispose();
        }
    }

private:
    const DisplayObject* _popup = nullptr;
};

} // namespace

void PopupManager::addPopup(const Ptr<DisplayObject>& popup, bool isModal) {
    const auto layer = create<PopupLayer>(popup, isModal);
    Stage& stage = Stage::current();
    stage.addChildAt(layer, stage.getChildIndex(&stage.overlay()));
}

void PopupManager::removePopup(const DisplayObject* popup) {
    if (isPopup(popup))
        popup->parent()->removeChild(popup);
}

bool PopupManager::isPopup(const DisplayObject* object) {
    const auto* layer = object ? dynamic_cast<const PopupLayer*>(object->parent()) : nullptr;
    return layer && layer->popup() == object;
}

} // namespace boxcar
