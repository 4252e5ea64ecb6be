/*
 * Sizes the small popup frame, then gives it a title, a brown message label and the black overlay.
 * Button creation and the closing update() are left to the subclass.
 */
#include "game/view/ui/screen/interactive/MessagePopup.hpp"

#include "game/asset/Theme.hpp"
#include "game/view/ui/MultilineLabel.hpp"

namespace boxcar {

namespace {

constexpr double MESSAGE_SIZE = 25;
// Spans 26 to 404 across and 62 to 136 down in the holder; the label gets the same width and
// height as its limits.
constexpr Rect MESSAGE_BOX{26, 62, 378, 74};

} // namespace

void MessagePopup::showMessage(std::string title, std::string message) {
    setBgWidth(SMALL_POPUP_WIDTH);
    setBgHeight(SMALL_POPUP_HEIGHT);
    setTitle(std::move(title));
    const auto label = _holder->add<MultilineLabel>(std::move(message), LabelLook{.size = MESSAGE_SIZE,
                                                                                  .color = Theme::BROWN,
                                                                                  .font = Theme::font(),
                                                                                  .width = MESSAGE_BOX.width,
                                                                                  .height = MESSAGE_BOX.height});
    label->setPosition(MESSAGE_BOX.x, MESSAGE_BOX.y);
    createBlackOverlay();
}

} // namespace boxcar
