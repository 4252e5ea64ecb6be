#include "game/view/ui/screen/MenuScene.hpp"

#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar {

namespace {

/// How much of a backdrop's excess is cut off at the left and at the top: the locomotive and the moon are on the right.
constexpr Point CROP_SHARE{0.93, 0.6};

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

Ptr<Image> MenuScene::addPicture(std::string_view textureName, Point position) {
    auto picture = _holder->addChild(createImage(textureName));
    picture->setPosition(position);
    picture->setTouchable(false);
    return picture;
}

Ptr<Image> MenuScene::addBackdrop(std::string_view textureName) {
    auto backdrop = addPicture(textureName);
    backdrop->setScale(
        std::max({1.0, lowScreenZoom(stage()->stageWidth(), _holder->scaleX()), _visible.width / FRAME_WIDTH}));
    backdrop->setPosition(_visible.x - (backdrop->width() - _visible.width) * CROP_SHARE.x,
                          -(backdrop->height() - FRAME_HEIGHT) * CROP_SHARE.y);
    return backdrop;
}

} // namespace boxcar
