/*
 * Supplies the building blocks that paper sheets share: scaling to the stage, fitted text, dotted
 * lines, small hats and the geometry of a card's face.
 */
#include "game/view/ui/screen/roompoker/popup/SheetParts.hpp"

#include "game/asset/Theme.hpp"
#include "game/util/MathUtil.hpp"
#include "game/view/ui/theme/UIHelper.hpp"
#include "platform/display/Canvas.hpp"
#include "platform/display/Stage.hpp"

namespace boxcar {

namespace {

constexpr double DOT_SIZE = 2.6;
constexpr double DOT_PITCH = 8;
constexpr double DOT_ALPHA = 0.7;

/// The paper in a card's picture, and how far a card moves that picture when it shows its face.
constexpr Rect FACE_IN_ART{2.5, 10.3, 68, 92};
constexpr Point FACE_OFFSET{3, -4};

} // namespace

void fitSheetToStage(DisplayObject& sheet) {
    const Rect stage = Stage::current().stageRect();
    const Rect full = sheet.localBounds();
    // The width is held to the shorter side of the stage, the height to the stage's height, and
    // 1.0 prevents enlarging. A sheet of 460 by 255 on a stage of 800 by 400 gets 400 / 460, about
    // 0.87.
    sheet.setScale(std::min({1.0, std::min(stage.width, stage.height) / full.width, stage.height / full.height}));
}

Ptr<TextField> addSheetText(Sprite& parent, std::string text, const Rect& area, double size, Color color, HAlign align,
                            bool isBold) {
    auto field = parent.add<TextField>(
        std::move(text),
        TextFormat{.font = std::string(Theme::font()), .size = size, .color = color, .bold = isBold, .align = align});
    field->fitInto(area);
    field->setTouchable(false);
    return field;
}

Ptr<DisplayObject> addDottedLine(Sprite& parent, Point center, double length) {
    // Only whole dots are drawn, so the line can differ a little from `length`: 354 gives 44 dots
    // and a width of 352.
    const int count = toInt(length / DOT_PITCH);
    const Size size{count * DOT_PITCH, DOT_PITCH};
    // The dots are painted into one texture, so the line costs a single display object however
    // long it is.
    auto line = create<Image>(Texture::fromDrawing(size, [count](Canvas& canvas) {
        constexpr double MARGIN = (DOT_PITCH - DOT_SIZE) / 2;
        for (int i = 0; i < count; ++i)
            canvas.fillRoundedRect({i * DOT_PITCH + MARGIN, MARGIN, DOT_SIZE, DOT_SIZE}, DOT_SIZE / 2,
                                   Theme::BASE_COLOR, DOT_ALPHA);
    }));
    line->setPosition(center - Point{size.width, size.height} * 0.5);
    return parent.addChild(std::move(line));
}

void addMiniHat(UIHelper& helper, Sprite& parent, int hatId, Point left) {
    // A null image means that there is no such hat, and the parent is left as it was.
    if (const auto hat = helper.createImage("minihat." + MathUtil::convertToDigit(std::to_string(hatId), 3)))
        parent.addChild(hat)->setPosition(left.x, left.y - hat->height() / 2);
}

Rect cardFaceArea(double sizeRatio) {
    // The offset isn't scaled with the card. At ratio 0.5 the face starts at 1.25 + 3 = 4.25 and
    // 5.15 - 4 = 1.15 and measures 34 by 46.
    return Matrix{sizeRatio, 0, 0, sizeRatio, FACE_OFFSET.x, FACE_OFFSET.y}.apply(FACE_IN_ART);
}

} // namespace boxcar
