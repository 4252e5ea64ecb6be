#pragma once

#include "game/view/ui/screen/MenuScene.hpp"

namespace boxcar {

/// The poster of the splash and upsell screens: the single-player sibling game on the left and the multiplayer one on
/// the right, over a black bar. A tap on a half asks its screen's mediator to open that game's store page.
class PromotionScene : public MenuScene {
public:
    /// The names of the two halves.
    static constexpr std::string_view KOT2_AREA = "singlePlayerHalf";
    static constexpr std::string_view KOT3_AREA = "multiPlayerHalf";
    /// A half was tapped; the event's data is the half's name.
    static constexpr std::string_view OFFER_TAPPED = "offerTapped";

    using MenuScene::MenuScene;

protected:
    void buildLogo(std::string barCaption);
    void addTapArea(std::string_view name, const Rect& area, std::function<void()> onTap);

private:
    void addSign();
    /// Returns the room between the two figures.
    Rect addFigures();
    void addOffers(const Rect& room);
    void addBar(std::string caption);
    void addHalves();
};

} // namespace boxcar
