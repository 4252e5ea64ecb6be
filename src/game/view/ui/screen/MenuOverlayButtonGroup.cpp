/*
 * Stacks buttons made by a factory, each placed by the bounds of those before it.
 */
#include "game/view/ui/screen/MenuOverlayButtonGroup.hpp"

#include "game/asset/Theme.hpp"

namespace boxcar {

MenuOverlayButton::MenuOverlayButton() {
    setLabelFormat({.font = std::string(Theme::font()), .size = 20, .color = Theme::BASE_COLOR});
}

Ptr<MenuOverlayButton> MenuOverlayButtonGroup::addButton(std::string label) {
    auto button = _buttonFactory();
    button->setLabel(std::move(label));
    button->setWidth(_buttonWidth);
    // The first lies at 0; below one that ends at 30, a gap of 5 gives 35.
    button->setY(children().empty() ? 0 : localBounds().bottom() + _gap);
    return addChild(std::move(button));
}

} // namespace boxcar
