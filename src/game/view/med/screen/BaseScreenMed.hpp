#pragma once

#include "game/view/med/IDisposable.hpp"
#include "game/view/ui/screen/BaseScreen.hpp"
#include "platform/mvc/Mediator.hpp"

namespace boxcar {

struct AssetZone;

/// The base of screen mediators: it runs a screen's opening, and owns the mediators that belong to the screen.
/// The view must exist once the mediator is registered.
class BaseScreenMed : public Mediator, public IDisposable {
public:
    explicit BaseScreenMed(std::string_view name, Ptr<BaseScreen> viewComponent = nullptr)
        : Mediator(name), _viewComponent(std::move(viewComponent)) {}

    const Ptr<BaseScreen>& viewComponent() const { return _viewComponent; }

    /// Loads the screen's asset zone, builds the scene and ends the screen change. Without a zone, all of that has
    /// happened when it returns.
    void init();

    /// Removes the related mediators, then disposes the view. An override releases its own things first.
    void dispose() override;
    void initListeners() override {}
    void removeListeners() override {}

    /// Registers a mediator that lives as long as the screen. Ignored once the screen is disposed.
    void registerRelatedMediator(const Ptr<Mediator>& mediator);
    void unregisterRelatedMediator(const Ptr<Mediator>& mediator);
    /// Removes them all, in the order they were registered.
    void unRegisterRelatedMediators();

protected:
    void setViewComponent(Ptr<BaseScreen> view) { _viewComponent = std::move(view); }

    /// The view as its own class; throws when there is none.
    template <class Screen>
    Screen& screen() const {
        return require(dynamic_cast<Screen*>(_viewComponent.get()));
    }

    /// A screen with assets of its own creates `_assetZone` here, and adds its atlases.
    virtual void initZone() {}
    void initAtlasOnZone(std::string textureURL, std::string xmlURL);
    void initAtlasOnAtfZone(std::string textureURL, std::string xmlURL);

    virtual void createScene() {}

    Ptr<AssetZone> _assetZone;

private:
    void onZoneReady();

    Ptr<BaseScreen> _viewComponent;
    std::vector<Ptr<Mediator>> _relatedMediatorNameList;
    bool _isDisposed = false;
};

} // namespace boxcar
