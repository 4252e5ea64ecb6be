/*
 * Owns the main menu's scene and passes bottom bar and language calls on to it. `initView` has to
 * run before `init`, which puts the scene it made on the display list.
 */
#include "game/view/ui/screen/mainmenu/MainMenuScreen.hpp"

#include "game/util/StageJuggler.hpp"
#include "game/view/ui/screen/mainmenu/MainMenuScene.hpp"

namespace boxcar {

void MainMenuScreen::initView() {
    // The old scene goes first, so a repeated call leaves one scene, not two.
    disposeAndReset(sceneLayer);
    sceneLayer = create<MainMenuScene>(*this);
}

void MainMenuScreen::init() {
    if (auto* const clock = StageJuggler::find())
        clock->setPokerIsActive(false);
    addChild(sceneLayer);
}

Ptr<MainMenuScene> MainMenuScreen::getScene() const {
    return std::static_pointer_cast<MainMenuScene>(sceneLayer);
}

void MainMenuScreen::showBottomBar() const {
    if (const auto scene = getScene())
        scene->showBottomBar();
}

void MainMenuScreen::hideBottomBar() const {
    if (const auto scene = getScene())
        scene->hideBottomBar();
}

void MainMenuScreen::changedLanguage() const {
    if (const auto scene = getScene())
        scene->changedLanguage();
}

} // namespace boxcar
