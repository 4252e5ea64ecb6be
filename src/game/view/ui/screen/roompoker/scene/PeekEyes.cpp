/*
 * Manages the controls for choosing an opponent's hand to look at. `initializePeek` has to run for
 * a seat first; the calls that open or close an eye ignore seats without an entry. An eye's
 * container and its hit box stay in place between uses, while the picture is made on showing and
 * disposed of on closing. Choices and cancelling leave as events on the scene, so this class
 * doesn't carry out the peek itself.
 */
#include "game/view/ui/screen/roompoker/scene/PeekEyes.hpp"

#include "game/asset/AtlasTextures.hpp"
#include "game/asset/ScreenScaling.hpp"
#include "game/asset/Theme.hpp"
#include "game/view/ui/screen/BaseScreenLayer.hpp"
#include "game/view/ui/screen/roompoker/element/DiamondBox.hpp"
#include "game/view/ui/screen/roompoker/element/PokerPlayer.hpp"
#include "game/view/ui/screen/roompoker/scene/Table.hpp"
#include "game/view/ui/screen/roompoker/scene/TableSeats.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/SlicedImage.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"
#include "platform/mvc/Facade.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {

namespace {

constexpr Size HIT_BOX{64, 50};
constexpr Point EYE_CENTER{34, 22};
constexpr double CANCEL_Y = 450;

Ptr<Texture> texture(std::string_view name) {
    return atlasTexture(name);
}

Ptr<Button> createCancelButton() {
    const auto button = create<Button>();
    button->setDefaultSkin(create<Scale3Image>(texture("MM_button01_yellow"), 27, 11));
    button->setDefaultIcon(create<Image>(texture("peek_eye01")));
    button->setLabelFormat({.font = std::string(Theme::font()), .size = 30, .color = Theme::BROWN, .bold = true});
    button->setLabel(toUpperCase(translate("cancel")));
    button->setLabelOffset({10, 0});
    button->setPadding({.left = 14, .right = 30});
    return button;
}

} // namespace

void PeekEyes::initializePeek(int seat) {
    auto& eye = _eyes[seat];
    // A seat may be set up again, so the old container goes first. The new `Eye` starts with an
    // empty `image`, which makes `showPeekEye` create a fresh picture in the new container.
    disposeAndReset(eye.container);
    eye = {_table.layers().eyes->add<Sprite>()};
    placeAt(*eye.container, _table.layout().cardPositionList.at(seat).cardFirst);
    eye.container->setVisible(false);

    const auto hitBox = eye.container->add<Quad>(HIT_BOX.width, HIT_BOX.height);
    hitBox->setName("peekHitBox_" + std::to_string(seat));
    // Invisible through alpha and not through `setVisible`, so that it still receives touches once
    // the container is shown.
    hitBox->setAlpha(0);
    hitBox->addEventListener(Events::TOUCH, &_table, [this, seat](Event& event) {
        // One tap passes through several phases; reacting to the last alone reports the seat once.
        if (event.data.as<Touch>().phase == TouchPhase::ENDED)
            _table.scene().dispatchEventWith(PEEK_EYE_SELECTED, seat);
    });
}

void PeekEyes::showPeekEye(int seat) {
    if (!_eyes.contains(seat))
        return;
    // The `contains` check comes first because `operator[]` would insert an entry with a null
    // container.
    auto& [container, image] = _eyes[seat];
    if (!image) {
        image = create<Image>(texture("peek_eye02"));
        image->setName("peekImage");
        image->centerPivot();
        image->setPosition(EYE_CENTER);
        // Index 0 puts the picture beneath the hit box, which therefore stays on top for the
        // touch.
        container->addChildAt(image, 0);
    }
    container->setVisible(true);
    // Locks the figures of all used seats, whereas `closePeekEye` unlocks just its own seat's
    // figure. The others stay locked until their eyes are closed too.
    for (const int other : _seats.usedSeats())
        if (const auto figure = _seats.figure(other))
            figure->lockHitBox();
}

void PeekEyes::closePeekEye(int seat) {
    if (!_eyes.contains(seat))
        return;
    disposeAndReset(_eyes[seat].image);
    _eyes[seat].container->setVisible(false);
    if (const auto figure = _seats.figure(seat))
        figure->unlockHitBox();
}

void PeekEyes::closeOtherPeekEyes(int seat) {
    // `closePeekEye` changes entries but erases none, so the iteration stays valid. `NO_SEAT` as
    // the argument spares no real seat, and that is how `closeAllPeekEyes` works.
    for (const auto& [other, eye] : _eyes)
        if (other != seat)
            closePeekEye(other);
}

void PeekEyes::showCancelPeek() {
    // Repeated calls keep the button that is already there instead of stacking another on it.
    if (_cancelHolder)
        return;
    _cancelHolder = _table.scene().add<Sprite>();
    _cancelHolder->addChild(createCancelButton())->addEventListener(Events::TRIGGERED, &_table, [this] {
        handleCancelConsumeTap();
    });
    const double scale = ScreenScaling::current().contentScaling;
    // Scaled before `width` is read, so the centring counts the size on screen. At a scale of 1.5
    // the button stands at y 675.
    _cancelHolder->setScale(scale);
    _cancelHolder->setPosition((Stage::current().stageWidth() - _cancelHolder->width()) / 2, CANCEL_Y * scale);
}

void PeekEyes::handleCancelConsumeTap() {
    // The holder is cleared before the event goes out, so a listener that calls `showCancelPeek`
    // gets a new button and not the early return.
    removeDiamondCancelButton();
    _table.scene().dispatchEventWith(CANCEL_PEEK_EYE);
}

void PeekEyes::removeDiamondCancelButton() {
    disposeAndReset(_cancelHolder);
}

void PeekEyes::setDiamondIndicator(int total) {
    // Removes an earlier box first, so at most one count is on the scene.
    hideDiamondIndicator();
    _diamonds = _table.scene().add<DiamondBox>(total);
}

void PeekEyes::updateDiamondIndicator(int total) {
    if (_diamonds)
        _diamonds->setTotal(total);
}

void PeekEyes::hideDiamondIndicator() {
    disposeAndReset(_diamonds);
}

} // namespace boxcar
