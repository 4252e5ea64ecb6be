#pragma once

#include "platform/text/TextField.hpp"

namespace boxcar {

/// A one-line field that the keyboard edits at its end. A tap gives it the focus and Enter takes that away.
/// It dispatches `Events::CHANGE` after every edit.
class TextInput : public TextField {
public:
    static constexpr std::string_view FOCUS_IN = "focusIn";

    /// Only `allowedCharacters` can be typed, and at most `maxCharacters` of them.
    TextInput(TextFormat format, Size size, std::string allowedCharacters, int maxCharacters);

    bool hasFocus() const { return _hasFocus; }
    void setFocus(bool hasFocus);

    void render(Painter& painter) override;

protected:
    void onRemovedFromStage() override { setFocus(false); }

private:
    void type(std::string_view typed);
    void erase();
    void edit(std::string text);

    std::string _allowedCharacters;
    int _maxCharacters;
    bool _hasFocus = false;
};

} // namespace boxcar
