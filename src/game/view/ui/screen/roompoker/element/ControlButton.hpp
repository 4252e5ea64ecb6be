#pragma once

#include "platform/controls/Button.hpp"
#include "records/DecisionType.hpp"

namespace boxcar {

/// A large button of the control bar. A long caption gets smaller letters, and then a second line.
class ControlButton final : public Button {
public:
    /// The button is as large as its background.
    ControlButton(Ptr<DisplayObject> background, std::string text);

    const std::string& text() const;
    void setText(std::string text);

    /// The action that a button with a changing caption stands for at the moment.
    DecisionType mode() const { return _mode; }
    void setMode(DecisionType mode, std::string text);

private:
    Ptr<TextField> _caption;
    DecisionType _mode = DecisionType::FOLD;
};

/// Lays a soft shadow under a button or plate of the control bar, beneath everything else in `parent`.
Ptr<DisplayObject> addControlShade(Sprite& parent, const DisplayObject& control);

} // namespace boxcar
