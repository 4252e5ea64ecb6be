/*
 * Creates the room's two layers, the table below and the control bar above, and hands them out
 * under their own types.
 */
#include "game/view/ui/screen/roompoker/PokerRoomScreen.hpp"

#include "game/view/ui/screen/roompoker/PokerRoomScene.hpp"
#include "game/view/ui/screen/roompoker/TutorialPokerRoomHud.hpp"

namespace boxcar {

void PokerRoomScreen::init(const PokerRoomHud::Setup& hud) {
    sceneLayer = create<TutorialPokerRoomScene>(*this);
    hudLayer = create<TutorialPokerRoomHud>(*this);
    // `init` is virtual, so this runs the lesson's version. `roomHud` throws until `hudLayer` is
    // set.
    roomHud().init(hud);
    addChild(sceneLayer);
    addChild(hudLayer);
}

PokerRoomScene& PokerRoomScreen::roomScene() const {
    return static_cast<PokerRoomScene&>(require(sceneLayer, "the table"));
}

PokerRoomHud& PokerRoomScreen::roomHud() const {
    return static_cast<PokerRoomHud&>(require(hudLayer, "the control bar"));
}

} // namespace boxcar
