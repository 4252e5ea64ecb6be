#pragma once

#include "platform/controls/Button.hpp"

namespace boxcar {

/// The small yellow button of the lessons. It grows with its label.
class TutorialButton final : public Button {
public:
    explicit TutorialButton(std::string label) { setLabel(std::move(label)); }

protected:
    void onCreate() override;
};

} // namespace boxcar
