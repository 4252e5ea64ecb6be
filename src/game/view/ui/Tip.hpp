#pragma once

#include "game/view/ui/TutorialPopup.hpp"

namespace boxcar {

class ScrollContainer;

/// A tip's speech bubble. Beside its title stands a control that hides all tips.
class Tip : public TutorialPopup {
public:
    /// The event of that control, and its button's name.
    static constexpr std::string_view HIDE_ALL_TIPS = "hideAllTips";

    Tip() {
        TUTORIAL_WIDTH = 0.7;
        _keepsOffTheSideSeats = false;
    }

protected:
    void calculateDimensionsAndPositions() override;

private:
    void addHideAllRow();

    Ptr<ScrollContainer> _scrollContainer;
};

} // namespace boxcar
