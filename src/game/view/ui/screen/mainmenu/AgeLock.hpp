#pragma once

#include "game/view/ui/screen/BasePopupMenu.hpp"

namespace boxcar {

class AgeLockTextInput;
class TextField;

/// Asks for the user's age, or shows how long it is until the next try. It has no way out of its own.
class AgeLock final : public BasePopupMenu {
public:
    /// Its data is the typed age, an int.
    static constexpr std::string_view OK_BTN = "ok_button";

    AgeLock() : BasePopupMenu({}, false, "prompt_ivory") {}

    /// Builds the question. Only the first call counts.
    void init();
    /// Tells the user off, and asks again.
    void showIncorrect();
    void showLock(std::string timeText);
    void updateTimeOut(std::string timeText);
    /// Back to the question.
    void reset();

private:
    Ptr<TextField> addLine(double fontSize);
    void showTooYoung();
    void showBottomLine(std::string_view key, double top, double alpha = 1);
    /// The empty input, or else the countdown.
    void setAsking(bool isAsking);

    Ptr<TextField> _topLine;
    Ptr<TextField> _bottomLine;
    Ptr<TextField> _countdown;
    Ptr<Scale3Image> _inputFrame;
    Ptr<AgeLockTextInput> _input;
};

} // namespace boxcar
