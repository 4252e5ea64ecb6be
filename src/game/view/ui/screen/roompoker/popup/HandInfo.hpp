#pragma once

#include "game/view/ui/screen/roompoker/popup/HandRanking.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Sprite.hpp"

namespace boxcar {

class Image;
class PokerCard;
class UIHelper;

/// The sheet that ranks the ten poker hands, with the user's own marked. A subclass may lay the same rows out without
/// the paper.
class HandInfo : public Sprite {
public:
    struct Row {
        CardHandType hand;
        std::string name;
        /// Five: the faces that make the hand, then backs.
        std::vector<Ptr<PokerCard>> cards;
    };

    static constexpr double CARD_RATIO = 0.35;
    static constexpr Color TEXT_COLOR = 0x64432D;
    static constexpr Color FOUND_TEXT_COLOR = 0x1D4673;

    HandInfo();

    /// A row that shows `faces` as the hand, in card views of that deck and size.
    static Row createRow(CardHandType hand, const std::vector<CardDataVO>& faces, int cardDeckId,
                         double sizeRatio = CARD_RATIO);

    /// Replaces the list. Each row stands at the place of its hand.
    virtual void drawList(const std::vector<Row>& rows, std::optional<CardHandType> foundHand);

    void dispose() override;

protected:
    void onCreate() override { init(); }

    /// Draws the empty sheet.
    virtual void init();
    virtual Ptr<DisplayObject> createSpacer(double y);
    /// Of the paper; without one, nearly the stage's height.
    virtual double getWidth() const;
    /// Replaces `_mainContainer` with an empty one.
    void clearList();

    const Ptr<UIHelper> _UIHelper;
    Ptr<Image> _popupBackground;
    /// Holds the rows.
    Ptr<Sprite> _mainContainer;

private:
    void drawRow(const Row& row, bool isFound);
};

} // namespace boxcar
