#include "game/contentmanager/CenteredPopupContentManager.hpp"

#include "game/layout/MarginLayouts.hpp"
#include "platform/controls/Control.hpp"
#include "platform/display/Stage.hpp"

namespace boxcar {

void CenteredPopupContentManager::layout() {
    if (!_content)
        return;
    // A popup that builds itself when it is first drawn has no size before that.
    if (auto* const control = dynamic_cast<Control*>(_content.get()))
        control->validate();
    if (!_layout)
        _layout = std::make_shared<CenteredLayout>();
    _layout->setRect(Stage::current().stageRect());
    _layout->update(*_content);
}

} // namespace boxcar
