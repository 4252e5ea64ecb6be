#pragma once

#include "game/view/ui/screen/BaseScreenLayer.hpp"
#include "game/view/ui/screen/roompoker/element/HouseSelector.hpp"
#include "records/DecisionType.hpp"

#include <map>

namespace boxcar {

class BetControl;
class Button;
class ControlButton;
class DiamondBox;
class PokerRoomMenu;
class ShowHideCards;
class UIHelper;

/// The controls of the poker room: the action buttons and the bet slider, and along the edges the menu, the speed
/// button and the tabs that open the sheets. Taps become events of the screen (see `PokerRoomScreen`).
/// A control that a lesson may gate is named after its `ControlledTriggerList` tag.
class PokerRoomHud : public BaseScreenLayer {
public:
    static constexpr std::string_view SPEED_BUTTON_NAME = "speedButton";

    explicit PokerRoomHud(BaseScreen& owner);

    /// Builds the controls, and asks the screen for their gates.
    virtual void init();
    void dispose() override;

    // The user's turn

    /// The action buttons, the bet slider and the house selector.
    void setPokerControllersVisible(bool show);
    /// Check or call, and bet or raise.
    void changeButtonStates(bool isCheck, bool isBet);
    /// The slider starts at `value` and runs up to `max`.
    void setBetConstraints(Chips max, Chips value);
    void askShowHideCards();

    /// The smallest bet and the user's stack on this turn, without houses.
    Chips minimalBetAmount = 0;
    Chips maximumBetAmount = 0;

    // The other controls. What concerns one that this bar does not have does nothing.

    void closeMenuPopup();
    void updateGameSpeed();
    void enableLastHandbutton();
    void setDiamondIndicator();
    void setUserHouses(const HouseList& houses);
    void lockConsumeButton();
    void unlockConsumeButton();
    /// Pulses the peek button, while it is the user's turn.
    void bringAttentionToTheAllSeeingEye();

    /// These throw before `init`.
    PokerRoomMenu& pokerRoomMenu() const;
    HouseSelector& getHouseSelector() const;

protected:
    void draw() override;

    // The steps of `init`.
    void createSheetTabs();
    void createPokerSpeedButton();
    void createShowHideCards();
    void lockLastHandButton();
    void createMenu();
    void createBottomBar();
    void createHouseSelector();

    Ptr<DisplayObject> _lastHandButton;

private:
    Ptr<DisplayObject> createTab(std::string_view texture, double y);
    void createPeekButton();
    void createButtonRow(Sprite& bar);
    void createBetControl(Sprite& bar);
    Ptr<ControlButton> createControlButton(std::string text, std::string_view skin, Point position);
    void dispatchWhenTouched(DisplayObject& tab, std::string_view type);
    void requestGate(std::string_view tag, const Ptr<DisplayObject>& control);

    void setMode(ControlButton& button, DecisionType mode) const;
    void updateBetButton();
    void handleCallTap() const;
    void handleBetTap() const;
    void handleHouseSelection();
    void considerPeekHint();

    const Ptr<UIHelper> _UIHelper;
    /// In the language of the moment the room was entered.
    const std::map<DecisionType, std::string> _captions;
    /// What the bet button stands for short of an all-in.
    DecisionType _currentBetState = DecisionType::BET;

    Ptr<Sprite> _buttonRow;
    Ptr<ControlButton> _callButton;
    Ptr<ControlButton> _betButton;
    Ptr<BetControl> _betControl;
    Ptr<HouseSelector> _houseSelector;
    Ptr<ShowHideCards> _showHideCards;
    Ptr<PokerRoomMenu> _menu;
    Ptr<Button> _speedButton;
    Ptr<DiamondBox> _diamondBox;
    Ptr<DisplayObject> _peekButton;
};

} // namespace boxcar
