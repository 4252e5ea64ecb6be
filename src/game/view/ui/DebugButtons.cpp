/*
 * Builds a row of amber buttons and sorts their taps by id. The cheat switch, the hiding of the
 * row and the log are dealt with here; other ids go out as `OPTION_TAPPED` for a listener to act
 * on. An id travels as its button's name, and `_buttons` lets one button hide the rest.
 */
#include "game/view/ui/DebugButtons.hpp"

#include "game/GameConfig.hpp"
#include "game/asset/Theme.hpp"
#include "log/Logger.hpp"
#include "platform/controls/Button.hpp"
#include "platform/display/Image.hpp"

namespace boxcar {

namespace {

constexpr Point FIRST_BUTTON{115, 10};
// From left edge to left edge: with buttons 60 wide this leaves gaps of 6, and the six buttons
// start at 115, 181, 247 and so on up to 445.
constexpr double BUTTON_PITCH = 66;
constexpr Size BUTTON_SIZE{60, 26};
constexpr Color AMBER = 0xFFBF00;

std::string cheatLabel() {
    return GameConfig::instance().CHEAT_MODE ? "Cheat ON" : "Cheat OFF";
}

} // namespace

DebugButtons::DebugButtons() {
    // The cheat button's label changes with the mode, so the ids are kept apart from the labels.
    const std::pair<std::string, std::string> labelsAndIds[] = {
        {"hide", "hide"},           {cheatLabel(), "cheat"},      {"heyzap", "heyzap"},
        {"win poker", "win poker"}, {"trace char", "trace char"}, {"hidelog", "hidelog"}};
    for (double x = FIRST_BUTTON.x; const auto& [label, id] : labelsAndIds) {
        showDebugOption(label, id, x, FIRST_BUTTON.y);
        x += BUTTON_PITCH;
    }
}

void DebugButtons::showDebugOption(std::string label, std::string id, double x, double y) {
    const auto skin = create<Quad>(BUTTON_SIZE.width, BUTTON_SIZE.height, AMBER);
    skin->setAlpha(0.8);
    const auto button = _buttons.emplace_back(add<Button>());
    button->setName(id);
    button->setDefaultSkin(skin);
    button->setWidth(BUTTON_SIZE.width);
    button->setLabel(std::move(label));
    button->setLabelFormat({.font = std::string(Theme::font()), .size = 12, .color = Theme::BROWN});
    button->setPosition(x, y);
    // `_buttons` keeps the button alive, so the listener makes do with a plain pointer.
    button->addEventListener(Events::TRIGGERED, this, [this, tapped = button.get()] { handleTap(*tapped); });
}

void DebugButtons::handleTap(Button& button) {
    const std::string& id = button.name();
    if (id == "cheat") {
        GameConfig::instance().CHEAT_MODE = !GameConfig::instance().CHEAT_MODE;
        button.setLabel(cheatLabel());
    } else if (id == "hide") {
        toggleOthers(button);
    } else if (id == "hidelog") {
        Logger::toggleLog();
    } else {
        dispatchEventWith(OPTION_TAPPED, id);
    }
}

void DebugButtons::toggleOthers(Button& hideButton) const {
    // Buttons are told apart by label here, not by id. Visibility is flipped, not set, so a second
    // tap undoes the first.
    for (const auto& button : _buttons)
        if (button->label() != hideButton.label())
            button->setVisible(!button->isVisible());
    // Transparent, not hidden: it has to take the tap that brings the row back.
    hideButton.setAlpha(1 - hideButton.alpha());
}

} // namespace boxcar
