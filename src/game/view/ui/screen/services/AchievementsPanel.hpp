#pragma once

#include "game/view/ui/screen/BasePopupMenu.hpp"
#include "platform/services/GamesService.hpp"

namespace boxcar {

/// Lists the local profile's achievements with their progress. Both of its buttons dispatch `Events::CLOSE`.
class AchievementsPanel final : public BasePopupMenu {
public:
    struct Row {
        std::string name;
        Achievement achievement;
    };

    AchievementsPanel() : BasePopupMenu(Events::CLOSE) {}

    void init(const std::vector<Row>& rows);

private:
    void addRow(const Row& row, double y);
    void addBadge(Sprite& plate, bool isUnlocked) const;
};

} // namespace boxcar
