#pragma once

#include "base/Geometry.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/text/TextLayout.hpp"

#include <string>

namespace boxcar {

/// What an error window says, in one language.
struct ErrorWindowText {
    std::string title;
    /// May hold line breaks; longer lines are wrapped.
    std::string message;
    std::string button;
    /// Such as "ja": it picks the faces.
    std::string languageCode;
};

/// The window's face, drawn with the program's own fonts, so that every script shows whole.
class ErrorWindowFace {
public:
    explicit ErrorWindowFace(const ErrorWindowText& text);

    Size size() const { return _size; }
    Rect button() const { return _button; }
    /// The lines of the message as laid out.
    std::vector<std::string> messageLines() const { return _message.lines(); }
    bool hasAllGlyphs() const;
    /// Opaque, one pixel for each unit.
    Bitmap picture() const;

private:
    TextLayout _title;
    TextLayout _message;
    TextLayout _buttonLabel;
    Point _titleAt;
    Point _messageAt;
    Rect _button;
    Size _size;
};

/// Shows a plain window with a title, a message and an OK button, outside the game's own window, and waits until it is
/// closed. Where it cannot draw the window itself, it falls back on the system's message box, which may draw no more
/// than the letters of English: a message with others is followed there by `plainMessage`, which must have none.
/// Tells whether either could be shown: without a desktop neither can.
bool showErrorWindow(const ErrorWindowText& text, const std::string& plainMessage);

} // namespace boxcar
