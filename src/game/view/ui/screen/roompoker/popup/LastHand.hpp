#pragma once

#include "game/view/ui/screen/AutoDisposingContainer.hpp"

namespace boxcar {

struct CardDataVO;
struct LastHandDataVO;
struct LastHandPlayerDataVO;

/// The sheet with the result of the last hand. It slides up from below the stage, as far as its rows need.
class LastHand final : public AutoDisposingContainer {
public:
    static constexpr std::string_view CLOSE_TWEEN_ENDED = "closeTweenEnded";

    /// Draws the hand and starts the slide. Only the first call counts.
    void init(const LastHandDataVO& lastPlayedHand);
    /// Slides down, then dispatches `CLOSE_TWEEN_ENDED`.
    void closeTween();

    /// The part that shows when the sheet is at rest, wherever its slide has got to.
    Rect boundsUnder(const Matrix& transform) const override;

private:
    void drawTitle();
    void drawBoard(const std::vector<CardDataVO>& cards);
    void drawRow(const LastHandPlayerDataVO& player, double y);
    void drawPrize(Sprite& row, int cashWon);

    Ptr<Sprite> _masterContainer;
    double _shownHeight = 0;
};

} // namespace boxcar
