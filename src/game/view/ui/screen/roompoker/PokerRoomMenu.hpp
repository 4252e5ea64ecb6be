#pragma once

#include "game/view/ui/screen/MenuAbstract.hpp"

namespace boxcar {

class BaseScreen;

/// The drop-down menu at the top left of the table. An entry only dispatches its event on the room's screen: it is
/// for the listener to close the menu.
class PokerRoomMenu final : public MenuAbstract {
public:
    // An entry's button is named after its event.
    static constexpr std::string_view OPTIONS_TAP = "optionsTap";
    static constexpr std::string_view UPSELL_TAP = "upsellTap";
    static constexpr std::string_view EXIT_TAP = "exitTap";
    // The menu of this game has no entry for these.
    static constexpr std::string_view LEAVE_TABLE_TAP = "leaveTableTap";
    static constexpr std::string_view INSTRUCTIONS = "instrucsfisitions";
    static constexpr std::string_view TROPHY_ROOM = "trophyRoom";

    /// The menu is placed this far beyond the left edge of the stage.
    static constexpr double OVERHANG = 10;

    explicit PokerRoomMenu(BaseScreen& screen);

    void handleOptionsTap() const { dispatchOnScreen(OPTIONS_TAP); }
    void handleUpsellTap() const { dispatchOnScreen(UPSELL_TAP); }
    void handleExit() const { dispatchOnScreen(EXIT_TAP); }
    void handleLeaveTableTap() const { dispatchOnScreen(LEAVE_TABLE_TAP); }
    void handleInstruction() const { dispatchOnScreen(INSTRUCTIONS); }
    void handleThropyRoom() const { dispatchOnScreen(TROPHY_ROOM); }

    void dispose() override;

protected:
    void initInitialValues() override;
    void buildMenu() override;

private:
    void buildButtonGroups();
    Ptr<DisplayObject> createButton(std::string_view textKey, std::string_view name, std::function<void()> onTap);
    void dispatchOnScreen(std::string_view type) const;

    std::weak_ptr<BaseScreen> _screen;
    /// Where the next button goes.
    double _y = 0;
};

} // namespace boxcar
