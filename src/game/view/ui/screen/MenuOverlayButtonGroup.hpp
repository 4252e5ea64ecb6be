#pragma once

#include "platform/controls/Button.hpp"

namespace boxcar {

/// A line of text in an overlay menu that can be tapped.
class MenuOverlayButton : public Button {
public:
    MenuOverlayButton();
};

/// A column of equally wide menu buttons.
class MenuOverlayButtonGroup : public Sprite {
public:
    using ButtonFactory = std::function<Ptr<MenuOverlayButton>()>;

    MenuOverlayButtonGroup(ButtonFactory buttonFactory, double gap, double buttonWidth)
        : _buttonFactory(std::move(buttonFactory)), _gap(gap), _buttonWidth(buttonWidth) {}

    /// Adds a button below the others.
    Ptr<MenuOverlayButton> addButton(std::string label);

private:
    ButtonFactory _buttonFactory;
    double _gap;
    double _buttonWidth;
};

} // namespace boxcar
