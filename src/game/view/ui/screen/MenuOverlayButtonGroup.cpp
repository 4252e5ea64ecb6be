#include "game/view/ui/screen/MenuOverlayButtonGroup.hpp"

#include "game/asset/AssetProxy.hpp"

namespace boxcar {

MenuOverlayButton::MenuOverlayButton() {
    setLabelFormat({.font = std::string(AssetProxy::BASE_FONT()), .size = 20, .color = AssetProxy::BASE_COLOR});
}

Ptr<MenuOverlayButton> MenuOverlayButtonGroup::addButton(std::string label) {
    auto button = _buttonFactory();
    button->setLabel(std::move(label));
    button->setWidth(_buttonWidth);
    button->setY(children().empty() ? 0 : localBounds().bottom() + _gap);
    return addChild(std::move(button));
}

} // namespace boxcar
