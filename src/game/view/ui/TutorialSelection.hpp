#pragma once

#include "game/view/ui/screen/BasePopupMenu.hpp"

namespace boxcar {

/// The menu of chapters: a tile for each, named by its id and ticked once it has been completed.
class TutorialSelection final : public BasePopupMenu {
public:
    static constexpr std::string_view EXIT_BUTTON = "exitButton";
    /// Its data is a `TutorialId`.
    static constexpr std::string_view TUTORIAL_REQUESTED = "tutorialRequested";
    static constexpr std::string_view PLAY_POKER = "playPoker";

    // The size of a tile.
    static constexpr double COMPONENT_WIDTH = 210;
    static constexpr double COMPONENT_HEIGHT = 190;

    /// `finished` holds the ids of the chapters that have been completed.
    explicit TutorialSelection(std::vector<std::string_view> finished)
        : BasePopupMenu(EXIT_BUTTON), _finished(std::move(finished)) {}

protected:
    void onCreate() override;

private:
    /// Chapters count from 1.
    void addRow(int firstChapter, int lastChapter, double y);
    Ptr<Sprite> createTile(int chapter);
    Ptr<Sprite> createTileFace(int chapter) const;

    const std::vector<std::string_view> _finished;
};

} // namespace boxcar
