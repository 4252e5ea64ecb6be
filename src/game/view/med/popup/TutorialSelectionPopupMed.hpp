#pragma once

#include "game/view/med/popup/AbstractPopupMed.hpp"

namespace boxcar {

/// Shows the menu of chapters at the table. It ends in a chapter, the main menu or the upsell screen.
class TutorialSelectionPopupMed final : public AbstractPopupMed {
public:
    static constexpr std::string_view NAME = "TutorialSelectionPopupMed";

    TutorialSelectionPopupMed();

    void open() override;
    void close() override;

    void initListeners() override;

private:
    void startChapter(const std::string& chapterId);
    void playPoker();
    void leaveTableFor(std::string_view screenName);
};

} // namespace boxcar
