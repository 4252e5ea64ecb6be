/*
 * Builds a panel that lists achievements, one row each, with a badge, a name and a status. The
 * init method sets the size from the number of rows, then adds the title, subtitle, rows and close
 * button. Each row is a sprite of its own, so the boxes for its parts are measured from the row's
 * corner, not the panel's. The status is a word or a step count with a bar, depending on the
 * achievement.
 */
#include "game/view/ui/screen/services/AchievementsPanel.hpp"

#include "game/asset/AtlasTextures.hpp"
#include "game/asset/Theme.hpp"
#include "game/view/ui/RoundedCornerRect.hpp"
#include "game/view/ui/StandardLabel.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/display/Image.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {

namespace {

constexpr int PANEL_WIDTH = 600;
constexpr Rect SUBTITLE{22, 58, PANEL_WIDTH - 44, 38};
constexpr double ROWS_TOP = 100;
constexpr double FOOTER_HEIGHT = 44;

constexpr double ROW_MARGIN = 22;
// Rows are 51 high, so a pitch of 58 leaves 7 between them.
constexpr double ROW_PITCH = 58;
constexpr Size ROW{PANEL_WIDTH - 2 * ROW_MARGIN, 51};
constexpr double ROW_ROUNDING = 20;
constexpr double UNLOCKED_PLATE_ALPHA = 0.8;
constexpr double LOCKED_PLATE_ALPHA = 0.14;

// Within a row.
constexpr Rect BADGE{9, 5.5, 40, 40};
constexpr Rect NAME{56, 0, 340, ROW.height};
// The name ends at 396 and the status starts at 406. It ends at 540, which leaves 16 to the right
// edge of the 556 wide row.
constexpr Rect STATUS{406, 0, 134, ROW.height};
constexpr Rect STEP_COUNT{STATUS.x, 4, STATUS.width, 28};
constexpr Rect STEP_BAR{STATUS.x, 33, STATUS.width, 10};
constexpr double STEP_GAP = 3;
constexpr double NAME_SIZE = 28;
constexpr double STATUS_SIZE = 22;

constexpr Color EARNED_GREEN = 0x1A5C3B;
constexpr double EMPTY_SLOT_ALPHA = 0.25;

// Centres the text vertically in the box: a label 31 high in a box of 51 starts at 10.
void addLabel(Sprite& plate, std::string text, double size, Color color, HAlign align, const Rect& box) {
    const auto label = plate.add<StandardLabel>(
        std::move(text),
        LabelLook{.size = size, .color = color, .font = Theme::font(), .align = align, .width = box.width});
    label->setX(box.x);
    // Its height is the fitted one already, so the label need not allow for having shrunk.
    label->TextField::setY(box.center().y - label->height() / 2);
}

void addPill(Sprite& plate, const Rect& box, bool isEarned) {
    plate
        .add<RoundedCornerRect>(box.width, box.height, box.height, isEarned ? EARNED_GREEN : Theme::BROWN,
                                isEarned ? 1 : EMPTY_SLOT_ALPHA)
        ->setPosition(box.x, box.y);
}

void addSteps(Sprite& plate, const Achievement& achievement) {
    addLabel(plate, std::to_string(achievement.currentSteps) + " / " + std::to_string(achievement.totalSteps),
             STATUS_SIZE, Theme::BROWN, HAlign::RIGHT, STEP_COUNT);
    // One gap is added to the width because the last pill has none after it. Five steps give a
    // pitch of 27.4 and pills 24.4 wide, the last ending exactly at the bar's end, 540. The gap is
    // fixed, so pills keep a positive width up to 45 steps.
    const double pitch = (STEP_BAR.width + STEP_GAP) / achievement.totalSteps;
    for (int step = 0; step < achievement.totalSteps; ++step)
        addPill(plate, {STEP_BAR.x + step * pitch, STEP_BAR.y, pitch - STEP_GAP, STEP_BAR.height},
                step < achievement.currentSteps);
}

// Unlocked is tested first, so a finished achievement with many steps shows the word and not a
// full bar. A single step has no progress worth counting and shows as locked.
void addStatus(Sprite& plate, const Achievement& achievement) {
    if (achievement.isUnlocked())
        addLabel(plate, translate("desktop_unlocked"), STATUS_SIZE, EARNED_GREEN, HAlign::RIGHT, STATUS);
    else if (achievement.totalSteps == 1)
        addLabel(plate, translate("desktop_locked"), STATUS_SIZE, Theme::BROWN, HAlign::RIGHT, STATUS);
    else
        addSteps(plate, achievement);
}

} // namespace

void AchievementsPanel::init(const std::vector<Row>& rows) {
    setBgWidth(PANEL_WIDTH);
    // Three rows make 100 + 174 + 44 = 318. Without rows the header and footer still stand, at
    // 144.
    setBgHeight(toInt(ROWS_TOP + static_cast<double>(rows.size()) * ROW_PITCH + FOOTER_HEIGHT));
    setTitle(toUpperCase(translate("desktop_achievements")));
    addLabel(*_holder, translate("desktop_localProfile"), STATUS_SIZE, Theme::BROWN, HAlign::CENTER, SUBTITLE);
    for (double y = ROWS_TOP; const auto& row : rows) {
        addRow(row, y);
        y += ROW_PITCH;
    }
    // The button only announces the wish to close. Taking the panel away is up to whoever listens.
    createBottomButton(translate("close"), [this] { dispatchEventWith(Events::CLOSE); });
    createBlackOverlay(true);
    update();
}

void AchievementsPanel::addRow(const Row& row, double y) {
    const bool isUnlocked = row.achievement.isUnlocked();
    const auto plate = _holder->add<Sprite>();
    plate->setPosition(ROW_MARGIN, y);
    // Added first, so that badge, name and status are drawn over it.
    plate->add<RoundedCornerRect>(ROW.width, ROW.height, ROW_ROUNDING, isUnlocked ? Theme::YELLOW : Theme::BROWN,
                                  isUnlocked ? UNLOCKED_PLATE_ALPHA : LOCKED_PLATE_ALPHA);
    addBadge(*plate, isUnlocked);
    addLabel(*plate, row.name, NAME_SIZE, Theme::BROWN, HAlign::LEFT, NAME);
    addStatus(*plate, row.achievement);
}

void AchievementsPanel::addBadge(Sprite& plate, bool isUnlocked) const {
    const auto badge = plate.add<Image>(atlasTexture(isUnlocked ? "achievement_earned" : "achievement_locked"));
    // A fixed size keeps the row's layout the same whichever of the two textures is used.
    badge->setSize(BADGE.width, BADGE.height);
    badge->setPosition(BADGE.x, BADGE.y);
}

} // namespace boxcar
