#pragma once

#include "game/view/ui/screen/AutoDisposingContainer.hpp"

namespace boxcar {

/// Covers the stage in black. When the wait drags on it adds a board with a strip of cards that fills as things load.
class LoadingPopup final : public AutoDisposingContainer {
public:
    /// Only the first call counts.
    void init();
    /// In percent.
    void updateLoadingProgress(double loaded);

private:
    /// Only when it is revealed.
    void drawBoard();
    void revealBoard();

    Ptr<Sprite> _masterContainer;
    Ptr<Sprite> _loadingImage;
    Size _stripSize;
    int _currLoadingProgress = 0;
    /// In percent, as last reported.
    double _loaded = 0;
};

} // namespace boxcar
