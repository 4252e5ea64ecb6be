#include "support/Looks.hpp"

#include "game/view/ui/screen/roompoker/element/PokerCard.hpp"
#include "platform/controls/Button.hpp"
#include "platform/text/TextField.hpp"

#include <gtest/gtest.h>

namespace boxcar::test {

namespace {

/// In stage units.
constexpr double MIN_LINE_HEIGHT = 9.9;
/// The share of their natural width to which letters may be squeezed.
constexpr double MIN_WIDTH_SHARE = 0.7;
/// The share of a line's height that is air above its letters, and again below them.
constexpr double LINE_AIR = 0.125;

Rect stageArea() {
    return Stage::current().stageRect().inflated(0.5, 0.5);
}

/// Neither a blank, a dotted rule nor the value of a card, which other cards may cover.
bool isWording(const TextField& field) {
    for (const Sprite* parent = field.parent(); parent; parent = parent->parent())
        if (dynamic_cast<const PokerCard*>(parent))
            return false;
    return field.text().find_first_not_of(". ") != std::string::npos;
}

Rect lettersOnStage(const TextField& field) {
    const Rect lines = field.textBounds();
    return field.stageTransform().apply(lines.inflated(0, -LINE_AIR * lines.height / field.lineCount()));
}

void expectLegible(const TextField& field) {
    const Point origin = field.localToGlobal({0, 0});
    const auto lengthOnStage = [&](Point step) {
        const Point moved = field.localToGlobal(step) - origin;
        return std::hypot(moved.x, moved.y);
    };
    const double lineHeight = lengthOnStage({0, field.textSize().height / field.lineCount()});
    const double widthShare = lengthOnStage({1, 0}) / lengthOnStage({0, 1});
    EXPECT_GE(lineHeight, MIN_LINE_HEIGHT) << field.text();
    EXPECT_GE(widthShare, MIN_WIDTH_SHARE) << field.text();
}

} // namespace

void expectReadable(const Driver& driver, const Sprite& view) {
    std::vector<std::pair<std::string, Rect>> texts;
    for (const auto& field : driver.findAll<TextField>()) {
        if (!view.contains(field.get()) || !isWording(*field))
            continue;
        const std::string& text = field->text();
        const Rect area = lettersOnStage(*field);
        EXPECT_TRUE(stageArea().contains(area)) << text << " leaves the stage";
        EXPECT_TRUE(field->stageBounds().inflated(1, 1).contains(area)) << text << " leaves its box";
        expectLegible(*field);
        // A text that lies on itself is a shadow.
        for (const auto& [other, otherArea] : texts)
            EXPECT_TRUE(other == text || area.intersected(otherArea).isEmpty()) << text << " overlaps " << other;
        texts.emplace_back(text, area);
    }
    EXPECT_FALSE(texts.empty()) << "The view shows no text";
}

void expectButtonsInReach(const Driver& driver, const Sprite& view) {
    for (const auto& button : driver.findAll<Button>()) {
        if (view.contains(button.get()) && !button->name().empty()) {
            EXPECT_TRUE(stageArea().contains(button->stageBounds()) && driver.canTouch(*button)) << button->name();
        }
    }
}

} // namespace boxcar::test
