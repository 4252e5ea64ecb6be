#pragma once

#include "game/view/ui/screen/BaseScreenLayer.hpp"
#include "game/view/ui/screen/roompoker/element/HouseSelector.hpp"
#include "records/DecisionType.hpp"
#include "records/PokerGameSpeed.hpp"
#include "records/UserActionDataVO.hpp"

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
    /// The engine's offer for this turn, as it stands: the captions of the check/call and bet buttons, and the ends
    /// of the slider, which starts at the smallest bet. The whole stack is all in.
    void showOffer(const UserActionDataVO& offer);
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

    /// The offer's range, moved up by the houses that are staked with the chips.
    void setBetConstraints(Chips houses);
    void setMode(ControlButton& button, DecisionType mode) const;
    void updateBetButton();
    void handleCallTap() const;
    void handleBetTap() const;
    void handleHouseSelection();
    void considerPeekHint(bool facesBigRaise);

    const Ptr<UIHelper> _UIHelper;
    /// In the language of the moment the room was entered.
    const std::map<DecisionType, std::string> _captions;
    /// The engine's, kept for the slider's moves until the next turn.
    UserActionDataVO _offer;
    PokerGameSpeed _speed = PokerGameSpeed::NORMAL;

    Ptr<Sprite> _buttonRow;
    Ptr<ControlButton> _callButton;
    Ptr<ControlButton> _betButton;
    Ptr<DisplayObject> _betButtonShade;
    Ptr<BetControl> _betControl;
    Ptr<HouseSelector> _houseSelector;
    Ptr<ShowHideCards> _showHideCards;
    Ptr<PokerRoomMenu> _menu;
    Ptr<Button> _speedButton;
    Ptr<DiamondBox> _diamondBox;
    Ptr<DisplayObject> _peekButton;
};

} // namespace boxcar
