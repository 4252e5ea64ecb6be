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
    /// so its offer may say how.
    explicit TutorialNextButtonOffer(int chapter = 1) : _chapter(chapter) {}

protected:
    void init() override;
    void createButton() override;

private:
    int _chapter;
};

} // namespace boxcar
