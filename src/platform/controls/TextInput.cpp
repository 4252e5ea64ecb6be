/*
 * Edits a text field from the runtime's keyboard events, which it listens to only while it has the
 * focus. Typed text passes the character filter and the length limit in `type`, and Backspace goes
 * to `erase`; both hand the whole new text to `edit`, which sets it and dispatches the change. The
 * caret is drawn after the field itself.
 */
#include "platform/controls/TextInput.hpp"

#include "platform/display/Painter.hpp"
#include "platform/display/Touch.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {

namespace {

constexpr double CARET_WIDTH = 1.5;

} // namespace

TextInput::TextInput(TextFormat format, Size size, std::string allowedCharacters, int maxCharacters)
    : TextField("", std::move(format)), _allowedCharacters(std::move(allowedCharacters)),
      _maxCharacters(maxCharacters) {
    setSize(size.width, size.height);
    setVAlign(VAlign::CENTER);
    addEventListener(Events::TOUCH, this, [this](Event& event) {
        if (event.data.as<Touch>().phase == TouchPhase::ENDED)
            setFocus(true);
    });
}

void TextInput::setFocus(bool hasFocus) {
    // Without this, a second tap would add the keyboard listeners again and each key would count
    // twice.
    if (hasFocus == _hasFocus)
        return;
    change(_hasFocus, hasFocus);

    auto& runtime = Runtime::instance();
    if (!hasFocus)
        return runtime.removeEventListeners(this);
    runtime.addEventListener(Runtime::TEXT_INPUT, this, [this](Event& event) { type(event.data.as<std::string>()); });
    runtime.addEventListener(Runtime::KEY_DOWN, this, [this](Event& event) {
        if (event.data.as<Key>() == Key::BACKSPACE)
            erase();
        else if (event.data.as<Key>() == Key::ENTER)
            setFocus(false);
    });
    dispatchEventWith(FOCUS_IN);
}

void TextInput::type(std::string_view typed) {
    // Text is taken character by character: one that is not allowed is skipped and the rest still
    // go in, until the limit is reached. The length is counted anew each time, as `edit` has just
    // changed it.
    for (const auto& character : splitCharacters(typed))
        if (_allowedCharacters.find(character) != std::string::npos &&
            std::ssize(splitCharacters(text())) < _maxCharacters)
            edit(text() + character);
}

void TextInput::erase() {
    // Cuts off all bytes of the last character: when it takes two of three bytes, one byte is
    // left.
    if (!text().empty())
        edit(text().substr(0, text().size() - splitCharacters(text()).back().size()));
}

void TextInput::edit(std::string text) {
    setText(std::move(text));
    dispatchEventWith(Events::CHANGE);
}

void TextInput::render(Painter& painter) {
    TextField::render(painter);
    // The gap before the caret equals its width, so text ending at 50 has it from 51.5 to 53.
    if (const Rect text = textBounds(); _hasFocus)
        painter.fillRect({text.right() + CARET_WIDTH, text.y, CARET_WIDTH, text.height}, format().color);
}

} // namespace boxcar
