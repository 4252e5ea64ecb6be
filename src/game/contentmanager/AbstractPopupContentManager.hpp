#pragma once

#include "platform/display/DisplayObject.hpp"

namespace boxcar {

class AbstractLayout;

/// Presents one popup at a time and closes it by its tap rules; it leaves the popup where it stands.
/// It dispatches `Events::CLOSE` once per opening, when the popup has left the stage and another may be opened.
class AbstractPopupContentManager : public EventDispatcher {
public:
    /// A touch began outside the popup, whether or not that closes it.
    static constexpr std::string_view TOUCH_OUTSIDE_CONTENT = "touchOutsideContent";

    /// Ignored while a popup is shown.
    virtual void open(Ptr<DisplayObject> content);
    /// Does not dispose the popup.
    virtual void close();
    /// Drops the layout and closes. The presenter can be opened again.
    virtual void dispose();

    /// Whether a popup is shown.
    bool isActive() const { return _content != nullptr; }
    /// Always true: ask `isActive`.
    bool isOpen() const { return true; }

    /// Applies from the next opening. On by default.
    void setIsModal(bool isModal) { _isModal = isModal; }
    bool isModal() const { return _isModal; }
    /// Any touch closes the popup, also one on its buttons. On by default.
    void setCloseOnTap(bool closes) { _allowCloseOnTap = closes; }
    void setCloseOnTapOtherThanContent(bool closes) { _allowCloseOnTapOtherThanContent = closes; }
    /// Keeps a touch from the stage's later listeners.
    void setUseStopImmidiatePropagationAfterTouch(bool stops) { _useStopImmidiatePropagationAfterTouch = stops; }
    bool useStopImmidiatePropagationAfterTouch() const { return _useStopImmidiatePropagationAfterTouch; }
    /// Only stored: the back key belongs to the exit question.
    void setKeyInputEnabled(bool isEnabled) { _keyInputEnabled = isEnabled; }

    /// Lasts until `dispose`, which a closing touch calls too.
    void setLayout(Ptr<AbstractLayout> layout) { _layout = std::move(layout); }

protected:
    virtual void addToPopupManager();
    virtual void remove();
    /// Runs on opening and on every resize of the stage.
    virtual void layout() {}

    virtual void stage_touchHandler(Event& event);
    virtual void stage_resizeHandler() { layout(); }
    /// For a subclass that wants the back key to close its popup; nothing here attaches it.
    virtual void stage_keyDownHandler(Event& event);

    Ptr<AbstractLayout> _layout;
    Ptr<DisplayObject> _content;

private:
    bool _allowCloseOnTap = true;
    bool _allowCloseOnTapOtherThanContent = false;
    bool _isModal = true;
    bool _keyInputEnabled = false;
    bool _useStopImmidiatePropagationAfterTouch = false;
};

} // namespace boxcar
