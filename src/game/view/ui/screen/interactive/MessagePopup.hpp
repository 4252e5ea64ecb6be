#pragma once

#include "game/view/ui/screen/BasePopupMenu.hpp"

namespace boxcar {

/// The small frame around a title and a few lines of text. A subclass adds the buttons.
class MessagePopup : public BasePopupMenu {
public:
    using BasePopupMenu::BasePopupMenu;

protected:
    void showMessage(std::string title, std::string message);
};

} // namespace boxcar
