#pragma once

#include "game/view/med/popup/AbstractPopupMed.hpp"
#include "records/PlayerDataVO.hpp"

namespace boxcar {

class Overview;

/// Toggles the sheet with the standings. It shows them as they were when it was filled; any touch closes it.
class OverviewMed final : public AbstractPopupMed {
public:
    static constexpr std::string_view NAME = "OverviewMed";

    OverviewMed();

    /// Null while there is no sheet.
    Ptr<Overview> medData() const;

    void toggle() override;
    void initListeners() override;
    void dispose() override;

    /// Fills the sheet, without opening it, unless it has been filled already.
    void draw(ConstPlayerList players);

private:
    void init();
    void initPlayers();
    void initializeAnimations();
    static Chips getWinnerPrizeForTournament(int place);

    bool _isDrawed = false;
};

} // namespace boxcar
