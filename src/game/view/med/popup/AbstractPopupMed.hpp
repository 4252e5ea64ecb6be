#pragma once

#include "game/contentmanager/AbstractPopupContentManager.hpp"
#include "game/view/med/IDisposable.hpp"
#include "platform/mvc/Mediator.hpp"

namespace boxcar {

/// The base of popup mediators. A subclass builds a fresh view for each showing (`buildView`), opens it, and lets
/// it go when it has closed (`releaseView`); so having a view is its guard against a second request.
class AbstractPopupMed : public Mediator, public IDisposable {
public:
    /// Has the presenter close the popup on a touch outside it; a subclass then sets the tap rules it needs.
    AbstractPopupMed(std::string_view name, Ptr<AbstractPopupContentManager> popupContentManager);

    /// Throws without a view.
    virtual void open() { _popupContentManager->open(_viewComponent); }
    virtual void close() { _popupContentManager->close(); }
    virtual void toggle();

    void initListeners() override {}
    /// Those on the presenter. The ones on the view end with it.
    void removeListeners() override { _popupContentManager->removeEventListeners(this); }
    void dispose() override {}

    bool isActive() const { return _popupContentManager->isActive(); }

    /// Null while no view is built.
    const Ptr<DisplayObject>& viewComponent() const { return _viewComponent; }

protected:
    void setViewComponent(Ptr<DisplayObject> view) { _viewComponent = std::move(view); }

    /// Creates the view and makes it the view component.
    template <class View, class... Args>
    Ptr<View> buildView(Args&&... args) {
        auto view = create<View>(std::forward<Args>(args)...);
        setViewComponent(view);
        return view;
    }

    /// The view as its own class, or null.
    template <class View>
    Ptr<View> viewAs() const {
        return std::dynamic_pointer_cast<View>(_viewComponent);
    }

    /// Calls `removeListeners`, then disposes and forgets the view. Does nothing without one. Close the popup first.
    void releaseView();

    /// Closes the popup without this mediator hearing of it, and releases the view. Tells whether there was one.
    bool closeAndReleaseView();
    /// Has a screen change or the opening of another popup call `dispose`. For the constructor.
    void disposeWhenAnotherPopupOpens();
    /// From now on no touch closes the popup; only its own controls do.
    void ignoreTaps();

    const Ptr<AbstractPopupContentManager> _popupContentManager;

private:
    Ptr<DisplayObject> _viewComponent;
};

/// The base of the popups that wait for an answer.
class BaseInteractivePopupMed : public AbstractPopupMed {
public:
    using AbstractPopupMed::AbstractPopupMed;
};

} // namespace boxcar
