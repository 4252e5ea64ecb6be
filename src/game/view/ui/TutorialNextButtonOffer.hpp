#pragma once

#include "game/view/ui/TutorialPopup.hpp"

namespace boxcar {

/// The bubble at the end of a chapter: it offers the next one, or the chapter menu.
class TutorialNextButtonOffer final : public TutorialPopup {
public:
    // Its events, and the names of their buttons.
    static constexpr std::string_view NEXT_BUTTON = "nextButton";
    static constexpr std::string_view GO_TO_MENU_BUTTON = "goToMenuButton";

    /// `chapter` is the number, as in the text keys, of the chapter just played: each ends the same way every time,
    /// so its offer may say how. A chapter whose hand goes otherwise when the user is all in tells that under its
    /// own key, ending in "AllIn".
    explicit TutorialNextButtonOffer(int chapter = 1, bool userAllIn = false)
        : _chapter(chapter), _userAllIn(userAllIn) {}

protected:
    void init() override;
    void createButton() override;

private:
    int _chapter;
    bool _userAllIn;
};

} // namespace boxcar
