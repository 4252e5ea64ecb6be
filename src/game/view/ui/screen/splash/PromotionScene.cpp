/*
 * Builds the poster from back to front, as each child covers the ones added before it: backdrop,
 * sign with gold and lettering, figures, offers, bar, and last the tap areas of the two halves.
 * Horizontal places are measured from the visible part of the stage and from its middle, so the
 * poster follows the stage's width. The room left between the figures is worked out while they are
 * placed and then limits the width of the offers.
 */
#include "game/view/ui/screen/splash/PromotionScene.hpp"

#include "game/asset/Theme.hpp"
#include "game/view/ui/StandardLabel.hpp"
#include "game/view/ui/screen/MenuButton.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/display/Image.hpp"

namespace boxcar {

namespace {

constexpr Point SHELF_END{216, 115};
constexpr double GOLD_MARGIN = 6;
/// Where the pile rests, in its picture.
constexpr double GOLD_BASE = 150;
constexpr double SIGN_TILT = -0.12;
constexpr double LOGO_TOP = 50;
constexpr double TAGLINE_TOP = 140;
constexpr double TAGLINE_WIDTH = 560;

/// What shows of each figure above the bar.
constexpr double FIGURE_HEIGHT = 375;
// How far each picture hangs over the stage's edge, and how far its figure reaches in from there.
constexpr double COWBOY_OVERHANG = 115;
constexpr double COWBOY_REACH = 205;
constexpr double COWGIRL_OVERHANG = 75;
constexpr double COWGIRL_REACH = 185;

constexpr double LARGE_TEXT = 42;
constexpr double SMALL_TEXT = 32;
constexpr Color CREAM = 0xFFF3D6;
constexpr Color DARK_GLOW = Theme::INK;

/// Between the middle and each offer.
constexpr double OFFER_GAP = 20;
constexpr double SINGLE_PLAYER_TOP = 372;
constexpr double MULTI_PLAYER_TOP = 252;
// Counted upwards from the button: 372 - 46 - 42 * 1.2 = 275.6. The small line then starts at
// 275.6 + 48 = 323.6, above the button's top at 372. On the right the captions go below the button
// instead, at 252 + 80 = 332.
constexpr double LEFT_CAPTIONS_TOP = SINGLE_PLAYER_TOP - 46 - LARGE_TEXT * 1.2;
constexpr double RIGHT_CAPTIONS_TOP = MULTI_PLAYER_TOP + 80;
/// From the large line's top to the small one's.
constexpr double CAPTION_PITCH = 48;

constexpr MenuButton::Style offerStyle(std::string_view skin, std::string_view downSkin) {
    return {{skin, 41, 1}, {downSkin, 41, 1}, LARGE_TEXT, DARK_GLOW, {.left = 28, .right = 28}, 7};
}

Ptr<StandardLabel> createCaption(std::string text, double size, Color color, HAlign align, double width) {
    const std::vector<TextFilter> glow{{.color = DARK_GLOW, .blur = 8, .strength = 3}};
    return create<StandardLabel>(
        std::move(text),
        LabelLook{
            .size = size, .color = color, .font = Theme::font(), .align = align, .filters = glow, .width = width});
}

void addCaptions(Sprite& parent, std::string_view largeKey, std::string_view smallKey, const Rect& column,
                 HAlign align) {
    parent.addChild(createCaption(translate(largeKey), LARGE_TEXT, Theme::YELLOW, align, column.width))
        ->setPosition(column.x, column.y);
    parent.addChild(createCaption(translate(smallKey), SMALL_TEXT, CREAM, align, column.width))
        ->setPosition(column.x, column.y + CAPTION_PITCH);
}

} // namespace

void PromotionScene::buildLogo(std::string barCaption) {
    addBackdrop("upsell_back");
    addSign();
    addOffers(addFigures());
    addBar(std::move(barCaption));
    addHalves();
}

void PromotionScene::addSign() {
    // Only ever widened: the sign painted on it has to stay behind its lettering.
    const auto wood = addPicture("upsell_wood");
    wood->setWidth(std::max(FRAME_WIDTH, _visible.width));
    wood->setX(CENTER - wood->width() / 2);

    // As much gold as fits on what shows of the shelf.
    const auto gold = addPicture("upsell_gold");
    const double goldLeft = _visible.x + GOLD_MARGIN;
    // With the pivot on the pile's base, the gold stands on the shelf at y 115 at whatever scale
    // the next line gives it.
    gold->setPivotY(GOLD_BASE);
    // With the visible left edge at 0 the room is 216 - 6 = 210, so a picture 300 wide is scaled
    // to 0.7. A narrower one than the room keeps its size, and where the shelf lies outside the
    // view the scale stops at 0 instead of turning negative and mirroring the gold.
    gold->setScale(std::clamp((SHELF_END.x - goldLeft) / gold->width(), 0.0, 1.0));
    gold->setPosition(goldLeft, SHELF_END.y);

    const auto letter = [](const Ptr<DisplayObject>& line, double top) {
        // Rotation turns a line about its pivot, so a pivot at half the width keeps the line
        // centered on the poster while it tilts.
        line->setPivotX(line->width() / 2);
        line->setPosition(CENTER, top);
        line->setRotation(SIGN_TILT);
    };
    letter(addPicture("upsell_KOT"), LOGO_TOP);
    letter(_holder->addChild(createCaption(translate("upsellTitle"), SMALL_TEXT, CREAM, HAlign::CENTER, TAGLINE_WIDTH)),
           TAGLINE_TOP);
}

Rect PromotionScene::addFigures() {
    // On a narrow stage the figures step back, to leave room for the offers.
    const double scale = std::min(1.0, _visible.width / FRAME_WIDTH);
    // The figures shrink towards the bar: a stage three quarters of the frame's width gives scale
    // 0.75 and figures 281.25 high, still standing on BAR_TOP.
    const double top = BAR_TOP - FIGURE_HEIGHT * scale;
    addPicture("MM_cowboy", {_visible.x - COWBOY_OVERHANG * scale, top})->setScale(scale);
    const auto cowgirl = addPicture("upsell_cowgirl");
    cowgirl->setScale(scale);
    // The scale has to be set before width() is read, since the picture is placed by its right
    // edge.
    cowgirl->setPosition(_visible.right() + COWGIRL_OVERHANG * scale - cowgirl->width(), top);
    const auto cards = addPicture("upsell_cards");
    cards->setScale(scale);
    cards->setPosition(_visible.right() - cards->width(), BAR_TOP - cards->height());
    // Overhang and reach are scaled alike, so the room keeps matching the figures. At full scale
    // it begins 205 in from the left edge and ends 185 in from the right.
    return Rect::between(_visible.x + COWBOY_REACH * scale, top, _visible.right() - COWGIRL_REACH * scale, BAR_TOP);
}

void PromotionScene::addOffers(const Rect& room) {
    const Rect left = Rect::between(room.x, LEFT_CAPTIONS_TOP, CENTER - OFFER_GAP, BAR_TOP);
    const auto singlePlayer =
        _holder->add<MenuButton>(offerStyle("upsell_button_SP_small", "upsell_button_SP_small_tap"));
    singlePlayer->setCaption(translate("singlePlayer"), left.width);
    // Placed by its right edge, 20 left of the middle. The caption is set first so that the width
    // read here includes its effect.
    singlePlayer->setPosition(left.right() - singlePlayer->width(), SINGLE_PLAYER_TOP);

    const Rect right = Rect::between(CENTER + OFFER_GAP, RIGHT_CAPTIONS_TOP, room.right(), BAR_TOP);
    const auto multiPlayer =
        _holder->add<MenuButton>(offerStyle("upsell_button_MP_small", "upsell_button_MP_small_tap"));
    multiPlayer->setCaption(translate("multiPlayer"), right.width);
    multiPlayer->setPosition(right.x, MULTI_PLAYER_TOP);

    addCaptions(*_holder, "offlinePoker", "offlinePoker2", left, HAlign::RIGHT);
    // Its own heading: the buttons that lead here name the page, not the game beside "offlinePoker".
    addCaptions(*_holder, "onlinePoker", "playAgainst", right, HAlign::LEFT);
}

void PromotionScene::addBar(std::string caption) {
    const auto bar = _holder->addChild(createImage("upsell_bar"));
    bar->setPosition(_visible.x, BAR_TOP);
    bar->setWidth(_visible.width);
    const auto label = _holder->addChild(
        createCaption(std::move(caption), LARGE_TEXT, CREAM, HAlign::CENTER, StandardLabel::NO_LIMIT));
    label->setPosition(toInt(CENTER - label->width() / 2), toInt(BAR_TOP + (BAR_HEIGHT - label->height()) / 2));
}

void PromotionScene::addHalves() {
    // Both areas end at BAR_TOP, which leaves the bar free for a tap area that a derived scene
    // adds there.
    for (const auto& [half, area] : {std::pair{KOT2_AREA, Rect::between(_visible.x, 0, CENTER, BAR_TOP)},
                                     std::pair{KOT3_AREA, Rect::between(CENTER, 0, _visible.right(), BAR_TOP)}})
        addTapArea(half, area, [this, half] { dispatchOnOwner(OFFER_TAPPED, std::string(half)); });
}

// The button gets a size but neither skin nor label, so it only catches taps. The pictures beneath
// it have to show what can be tapped.
void PromotionScene::addTapArea(std::string_view name, const Rect& area, std::function<void()> onTap) {
    const auto button = _holder->add<Button>();
    button->setName(name);
    button->setPosition(area.x, area.y);
    button->setSize(area.width, area.height);
    button->addEventListener(Events::TRIGGERED, this, std::move(onTap));
}

} // namespace boxcar
