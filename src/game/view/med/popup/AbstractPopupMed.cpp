#include "game/view/med/popup/AbstractPopupMed.hpp"

namespace boxcar {

AbstractPopupMed::AbstractPopupMed(std::string_view name, Ptr<AbstractPopupContentManager> popupContentManager)
    : Mediator(name), _popupContentManager(std::move(popupContentManager)) {
    require(_popupContentManager).setCloseOnTapOtherThanContent(true);
}

void AbstractPopupMed::toggle() {
    if (isActive())
        close();
    else
        open();
}

void AbstractPopupMed::releaseView() {
    if (!_viewComponent)
        return;
    removeListeners();
    disposeAndReset(_viewComponent);
}

void AbstractPopupMed::ignoreTaps() {
    _popupContentManager->setCloseOnTap(false);
    _popupContentManager->setCloseOnTapOtherThanContent(false);
}

} // namespace boxcar
