/*
 * Keeps an age as plain text, in which the dashes stand for no answer yet.
 */
#include "game/view/ui/AgeLockTextInput.hpp"

#include "game/asset/Theme.hpp"

namespace boxcar {

namespace {

constexpr std::string_view PLACEHOLDER = "--";

TextFormat ageFormat() {
    return {.font = std::string(Theme::font()), .size = 29, .color = Theme::DARK_BLUE, .align = HAlign::CENTER};
}

} // namespace

AgeLockTextInput::AgeLockTextInput() : TextInput(ageFormat(), SIZE, "1234567890", 2) {
    reset();
    addEventListener(FOCUS_IN, this, [this] {
        setText("");
        // Tells listeners that the age is gone, since the field was emptied by code and not by
        // typing.
        dispatchEventWith(Events::CHANGE);
    });
}

void AgeLockTextInput::reset() {
    setFocus(false);
    setText(std::string(PLACEHOLDER));
}

std::optional<int> AgeLockTextInput::age() const {
    // The dashes are real text, and `stoi` would throw on them as it does on an empty string.
    if (text().empty() || text() == PLACEHOLDER)
        return {};
    return std::stoi(text());
}

} // namespace boxcar
