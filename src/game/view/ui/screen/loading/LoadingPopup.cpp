/*
 * Blacks out the stage at once and starts a timer; the board is drawn and shown only if progress
 * is still low when the timer fires. Progress can be reported before or after that, since the
 * value is kept and drawing the board applies it. The strip is two pictures on the same spot, the
 * upper one clipped to the reported share.
 */
#include "game/view/ui/screen/loading/LoadingPopup.hpp"

#include "game/asset/ScreenScaling.hpp"
#include "game/asset/Theme.hpp"
#include "game/view/ui/StandardLabel.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/display/Stage.hpp"

namespace boxcar {

namespace {

constexpr double DESIGN_WIDTH = 800;
constexpr double STRIP_TOP = 170;
constexpr double LABEL_TOP = 264;
constexpr double LABEL_SIZE = 42;
constexpr TextFilter LABEL_SHADOW{.blur = 2, .distance = 2};

constexpr double REVEAL_DELAY = 0.6;
/// So near the end, the board would only flash by.
constexpr int NEARLY_DONE = 80;

} // namespace

void LoadingPopup::init() {
    if (_masterContainer)
        return;
    const Stage& stage = Stage::current();
    add<Quad>(stage.stageWidth(), stage.stageHeight(), Theme::BLACK);

    const double ratio = stage.stageHeight() / ScreenScaling::DESIGN_HEIGHT;
    _masterContainer = add<Sprite>();
    _masterContainer->setScale(ratio);
    // Keeps the middle of the 800 wide board at x = 400 at whatever scale: with a ratio of 0.5 it
    // is 400 wide and starts at 200.
    _masterContainer->setX(toInt(DESIGN_WIDTH * (1 - ratio) / 2));
    _masterContainer->setVisible(false);
    // Most waits are over before the board would show, and a screen change that opens this one is not kept waiting
    // for a board that nobody sees.
    ticker().delayCall(this, REVEAL_DELAY, [this] { revealBoard(); });
}

void LoadingPopup::drawBoard() {
    const auto addCentered = [this](const Ptr<DisplayObject>& part, double y) {
        // The context can be lost before the board's atlas has been loaded.
        if (part)
            UIHelper::quickAddChild(part, (DESIGN_WIDTH - part->width()) / 2, y, _masterContainer);
    };
    addCentered(_UIHelper->createImage("loader_wood03"), 0);
    addCentered(_UIHelper->createImage("Loader_cards02"), STRIP_TOP);

    _loadingImage = create<Sprite>();
    _UIHelper->createImage("Loader_cards01", 0, 0, _loadingImage);
    // Measured before the first clipping, so that percentages are taken of the full strip.
    _stripSize = _loadingImage->localBounds().size();
    addCentered(_loadingImage, STRIP_TOP);
    updateLoadingProgress(_loaded);

    addCentered(create<StandardLabel>(translate("loading"), LabelLook{.size = LABEL_SIZE,
                                                                      .color = Theme::WHITE,
                                                                      .font = Theme::font(),
                                                                      .filters = std::vector{LABEL_SHADOW},
                                                                      .width = _stripSize.width}),
                LABEL_TOP);
}

void LoadingPopup::revealBoard() {
    // Checked once, when the delay is over: at 79 the board is drawn, at 80 the stage stays plain
    // black.
    if (_currLoadingProgress >= NEARLY_DONE)
        return;
    drawBoard();
    _masterContainer->setVisible(true);
}

void LoadingPopup::updateLoadingProgress(double loaded) {
    // A report that arrives after the popup is gone is dropped.
    if (isDisposed())
        return;
    // Reports outside the range are pinned to 0 or 100. On a strip 600 wide, 25 percent shows 600
    // / 100 * 25 = 150 units from the left.
    _loaded = std::clamp(loaded, 0.0, 100.0);
    _currLoadingProgress = toInt(_loaded);
    if (_loadingImage)
        _loadingImage->setClipRect(Rect{0, 0, _stripSize.width / 100 * _loaded, _stripSize.height});
}

} // namespace boxcar
