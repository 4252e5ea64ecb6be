#pragma once

#include "game/view/ui/screen/BaseScreenLayer.hpp"
#include "game/view/ui/screen/roompoker/element/HouseSelector.hpp"
#include "records/DecisionType.hpp"
#include "records/PokerGameSpeed.hpp"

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

    /// What the bar shows of the game when it is built.
    struct Setup {
        PokerGameSpeed speed = PokerGameSpeed::NORMAL;
        int diamonds = 0;
        bool isCashGame = false;
        /// Whether the peek button shows: only a game with a buy-in sells peeks.
        bool offersPeeks = false;
    };

    explicit PokerRoomHud(BaseScreen& owner);

    /// Builds the controls, and asks the screen for their gates.
    virtual void init(const Setup& setup);
    void dispose() override;

    // The user's turn

    /// The action buttons, the bet slider and the house selector. A user who faces a big raise is now and then
    /// reminded that a peek is for sale.
    void setPokerControllersVisible(bool show, bool facesBigRaise = false);
    /// Check or call, and bet or raise.
    void changeButtonStates(bool isCheck, bool isBet);
    /// The smallest bet and the user's stack on this turn, without houses. The slider starts at the one and runs up
    /// to the other.
    void setBetLimits(Chips smallest, Chips stack);
    void askShowHideCards();

    // The other controls. What concerns one that this bar does not have does nothing.

    void closeMenuPopup();
    void updateGameSpeed(PokerGameSpeed speed);
    void enableLastHandbutton();
    void setDiamondIndicator(int total);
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
    void createPokerSpeedButton(PokerGameSpeed speed);
    void createShowHideCards();
    void lockLastHandButton();
    void createMenu();
    void createBottomBar();
    void createHouseSelector();

    Ptr<DisplayObject> _lastHandButton;

private:
    Ptr<DisplayObject> createTab(std::string_view texture, double y);
    void createPeekButton(bool isVisible);
    void createButtonRow(Sprite& bar);
    void createBetControl(Sprite& bar);
    Ptr<ControlButton> createControlButton(std::string text, std::string_view skin, Point position);
    void dispatchWhenTouched(DisplayObject& tab, std::string_view type);
    void requestGate(std::string_view tag, const Ptr<DisplayObject>& control);

    /// The slider starts at `value`, at least at the smallest bet, and runs up to `max`.
    void setBetConstraints(Chips max, Chips value);
    void setMode(ControlButton& button, DecisionType mode) const;
    void updateBetButton();
    void handleCallTap() const;
    void handleBetTap() const;
    void handleHouseSelection();
    void considerPeekHint(bool facesBigRaise);

    const Ptr<UIHelper> _UIHelper;
    /// In the language of the moment the room was entered.
    const std::map<DecisionType, std::string> _captions;
    /// What the bet button stands for short of an all-in.
    DecisionType _currentBetState = DecisionType::BET;
    PokerGameSpeed _speed = PokerGameSpeed::NORMAL;
    Chips _smallestBet = 0;
    Chips _stack = 0;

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
