#pragma once

#include "game/view/ui/TutorialPopupDataVO.hpp"
#include "platform/display/Sprite.hpp"

namespace boxcar {

class Button;
class Image;
class MultilineLabel;
class PointingTutorialArrow;
class Scale9Image;
class StandardLabel;
struct Touch;
class UIHelper;

/// A speech bubble: a panel with a text, and as its request says a title, a row of buttons and an arrow at a spot
/// of the table. It builds itself when it is added to the stage, and keeps itself inside it.
///
/// Its parts are measured in design units and lie in `_backgroundSprite`, which is scaled and placed as a whole.
class TutorialPopup : public Sprite {
public:
    /// The event of the OK button, and that button's name.
    static constexpr std::string_view OK_BUTTON = "okButton";

    TutorialPopup();

    /// Call it before the bubble is added to the stage.
    void setParams(TutorialPopupDataVO params) { _tutorialParams = std::move(params); }
    const TutorialPopupDataVO& params() const { return _tutorialParams; }

    /// What the panel and its buttons cover of the stage.
    Rect panelBounds() const;
    /// Where on the stage the arrow points; nothing without one.
    std::optional<Point> arrowTip() const;
    /// A later click of a series whose first click came before this bubble showed: the first one answered the
    /// bubble before, and the rest must not answer this one unread.
    bool isLeftOverClick(const Touch& touch) const;

protected:
    void onAddedToStage() override;

    /// Builds the bubble. An override prepares its own parts or the request, then calls this.
    virtual void init();
    virtual void buildBackground();
    /// An override still calls `createHeader`.
    virtual void createText();
    virtual void createHeader();
    /// Fills `_buttons` by `createScaleButton`. Runs only when the request asks for a button.
    virtual void createButton();
    /// Sizes the panel and places the parts in it, then calls `calculatePosition`. It runs again if that changes
    /// the text's width.
    virtual void calculateDimensionsAndPositions();
    virtual void calculatePosition();
    /// Brings a bubble that covers `extent` inside the stage. Where a move would take its arrow off the target, the
    /// text is first wrapped anew: narrower beside the target, wider above or below it. Without a `region` it only
    /// moves. A bubble without a point that would rise onto the pot is first wrapped at its widest.
    virtual void checkStageLimit(const Rect& extent, std::optional<ArrowDirection> region);

    /// Adds a button to the row, at its left end. A tap dispatches `eventType` on the bubble.
    Ptr<Button> createScaleButton(std::string label, std::string_view eventType);
    /// Sizes the background and its paper.
    void setPanelSize(Size panel);
    /// Brings `textWidth` up to date.
    void updateTextWidth();

    TutorialPopupDataVO _tutorialParams;
    const Ptr<UIHelper> _UIHelper;
    Ptr<Sprite> _backgroundSprite;
    Ptr<Scale9Image> _background;
    Ptr<MultilineLabel> _text;
    /// Null without a title.
    Ptr<StandardLabel> _header;
    /// Null without a button.
    Ptr<Sprite> _buttons;
    /// Null without a point.
    Ptr<PointingTutorialArrow> _pointingArrow;
    bool _titleRequested = false;

    int textWidth = 0;
    /// The text's share of the width of all that is on the stage.
    double TUTORIAL_WIDTH = 0.75;
    /// Holds instead of that share, unless it is 0.
    double EXPLICIT_TEXT_WIDTH = 0;
    /// The text is never narrower, so that its lines hold enough of its characters to break where a reader would.
    double _leastTextWidth = 0;
    /// A lesson's bubble may speak of any seat's cards, and keeps off those beside the user's too; a tip does not.
    bool _keepsOffTheSideSeats = true;

private:
    void drawArrow();
    void rewrap(double width);
    void shiftBy(Point shift);
    void noteTouch(const Touch& touch);
    /// Where the panel may lie. One over the control bar stays beside the pot, whose amount its step may be about;
    /// one at the bottom stays clear of the speed button.
    Rect allowedArea() const;
    int widestText() const;

    /// In stage units.
    Point _target;

    Ptr<Image> _paperWash;
    bool _hasHeardAFirstClick = false;
    /// Of the touch on now.
    bool _isLeftOverTouch = false;
};

} // namespace boxcar
