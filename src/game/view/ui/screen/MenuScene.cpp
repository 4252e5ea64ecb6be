#include "game/view/ui/screen/MenuScene.hpp"

#include "game/asset/AssetProxy.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar {

namespace {

constexpr double STRIP_HEIGHT = 100;

/// Screens of few pixels get a closer view.
double lowScreenZoom(double stageWidth, double ratio) {
    const double screenWidth = Runtime::instance().screenSize().width;
    return screenWidth * ratio < stageWidth ? 1 + (stageWidth / screenWidth - ratio) : 1;
}

} // namespace

void MenuScene::onAddedToStage() {
    BaseScreenLayer::onAddedToStage();
    if (_holder || isDisposed())
        return;
    const double ratio = stage()->stageHeight() / FRAME_HEIGHT;
    const double visibleWidth = stage()->stageWidth() / ratio;
    _visible = {CENTER - visibleWidth / 2, 0, visibleWidth, FRAME_HEIGHT};
    _holder = add<Sprite>();
    _holder->setScale(ratio);
    _holder->setX(-_visible.x * ratio);
    build();
}

Ptr<Texture> MenuScene::texture(std::string_view name) const {
    auto found = _assetProxy.searchAndGetTextureFromAtlases(name);
    require(found, name);
    return found;
}

Ptr<Image> MenuScene::addPicture(std::string_view textureName, Point position) {
    auto picture = _holder->add<Image>(texture(textureName));
    picture->setPosition(position);
    picture->setTouchable(false);
    return picture;
}

Ptr<Image> MenuScene::addBackdrop(std::string_view textureName) {
    auto backdrop = addPicture(textureName);
    backdrop->setScale(
        std::max({1.0, lowScreenZoom(stage()->stageWidth(), _holder->scaleX()), _visible.width / FRAME_WIDTH}));
    backdrop->setX(CENTER - backdrop->width() / 2);
    return backdrop;
}

Ptr<DisplayObject> MenuScene::createBarStrip() const {
    auto strip = create<Quad>(_visible.width, STRIP_HEIGHT, 0x000000);
    strip->setX(_visible.x);
    return strip;
}

} // namespace boxcar
