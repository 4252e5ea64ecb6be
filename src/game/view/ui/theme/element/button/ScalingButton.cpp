/*
 * Puts a three-slice image and its label into one sprite and makes that the button's icon, once,
 * when the button first reaches the stage. Until then the width is read from the uncut texture.
 */
#include "game/view/ui/theme/element/button/ScalingButton.hpp"

#include "game/view/ui/Placement.hpp"
#include "game/view/ui/theme/UIHelper.hpp"
#include "platform/controls/SlicedImage.hpp"

namespace boxcar {

namespace {

constexpr double LABEL_SIZE = 18;
constexpr double LABEL_MAX_WIDTH = 80;
constexpr double LABEL_SQUEEZE_STEP = 0.03;
constexpr Point LABEL_TOP_CENTER{46.8, 2.5};

} // namespace

double ScalingButton::width() const {
    return _image ? _image->width() : require(_textures.texture).width();
}

void ScalingButton::onAddedToStage() {
    Button::onAddedToStage();
    if (!_image)
        build();
}

void ScalingButton::build() {
    const auto icon = create<Sprite>();
    _image = icon->add<Scale3Image>(_textures.texture, _textures.firstRegion, _textures.secondRegion);
    _labelField = create<UIHelper>()->createText(_text, {.parent = icon, .fontSize = LABEL_SIZE});
    squeezeToWidth(*_labelField, LABEL_MAX_WIDTH, LABEL_SQUEEZE_STEP);
    // Centred after the squeeze, as the width must be final by then: a label 80 wide starts at
    // 46.8 - 40 = 6.8.
    _labelField->setPosition(LABEL_TOP_CENTER.x - _labelField->width() / 2, LABEL_TOP_CENTER.y);
    setDefaultIcon(icon);
    validate();
}

} // namespace boxcar
