#include "game/view/ui/screen/services/Notice.hpp"

#include "game/asset/ScreenScaling.hpp"
#include "game/asset/Theme.hpp"
#include "game/view/ui/RoundedCornerRect.hpp"
#include "game/view/ui/StandardLabel.hpp"
#include "platform/animation/Juggler.hpp"
#include "platform/controls/Button.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>
#include <functional>

namespace boxcar {

namespace {

constexpr double TEXT_SIZE = 28;
constexpr double MAX_TEXT_WIDTH = 680;
constexpr double SIDE_PADDING = 28;
constexpr double VERTICAL_PADDING = 14;
constexpr double PLAQUE_HEIGHT = 62;
constexpr double ROUNDING = 26;
constexpr double RIM = 3;
constexpr Color PLAQUE_COLOR = Theme::DARK_WOOD;

constexpr double READING_SECONDS = 2.2;
constexpr double FADE_SECONDS = 0.3;

/// How far apart, in stage units, the places are that it tries, and how far it keeps from the stage's edges.
constexpr double PLACE_STEP = 2;
constexpr double EDGE_MARGIN = 4;
/// Room left between it and a button, so that it does not seem to lie on it.
constexpr double BUTTON_GAP = 4;

bool isShown(const DisplayObject& object) {
    return object.isVisible() && object.alpha() > 0;
}

/// A picture or a text: something that draws itself.
bool isDrawn(const DisplayObject& object) {
    if (const auto* const field = dynamic_cast<const TextField*>(&object))
        return !field->text().empty();
    return dynamic_cast<const Sprite*>(&object) == nullptr;
}

/// What lies beneath the notice, in the order it is drawn: everything before the notice itself.
struct Beneath {
    const DisplayObject& notice;
    bool isReached = false;

    /// Visits each shown object beneath, parents before their children, until `visit` returns false.
    void walk(const DisplayObject& object, const std::function<bool(const DisplayObject&)>& visit) {
        isReached |= &object == &notice;
        if (isReached || !isShown(object) || !visit(object))
            return;
        if (const auto* const sprite = dynamic_cast<const Sprite*>(&object))
            for (const auto& child : sprite->children())
                walk(*child, visit);
    }
};

std::vector<Rect> drawnIn(const DisplayObject& object, const DisplayObject& notice) {
    std::vector<Rect> drawn;
    Beneath{notice}.walk(object, [&](const DisplayObject& each) {
        if (isDrawn(each))
            drawn.push_back(each.stageBounds());
        return true;
    });
    return drawn;
}

/// What the player sees of each button beneath the notice: the button itself where it draws a face, and where it is a
/// bare tap area, such as a bar or a poster's half, what is drawn wholly inside it.
std::vector<Rect> buttonFaces(const Stage& stage, const DisplayObject& notice) {
    std::vector<const Button*> buttons;
    Beneath{notice}.walk(stage, [&](const DisplayObject& each) {
        const auto* const button = dynamic_cast<const Button*>(&each);
        if (button)
            buttons.push_back(button);
        return button == nullptr;
    });
    const auto everythingDrawn = drawnIn(stage, notice);
    std::vector<Rect> faces;
    for (const auto* const button : buttons) {
        const Rect area = button->stageBounds();
        if (!drawnIn(*button, notice).empty())
            faces.push_back(area);
        else
            std::ranges::copy_if(everythingDrawn, std::back_inserter(faces),
                                 [&](const Rect& drawn) { return area.contains(drawn); });
    }
    for (auto& face : faces)
        face = face.inflated(BUTTON_GAP, BUTTON_GAP);
    return faces;
}

double overlap(const Rect& place, const std::vector<Rect>& faces) {
    double covered = 0;
    for (const auto& face : faces) {
        const Rect both = place.intersected(face);
        covered += both.isEmpty() ? 0 : both.width * both.height;
    }
    return covered;
}

/// The height for the plaque nearest the stage's middle at which it hides no button; where every height hides some, the
/// one that hides least.
double clearestY(const Rect& plaque, const std::vector<Rect>& faces, double stageHeight) {
    const double middle = stageHeight / 2;
    const double highest = plaque.height / 2 + EDGE_MARGIN, lowest = stageHeight - plaque.height / 2 - EDGE_MARGIN;
    const auto hiddenAt = [&](double y) {
        return overlap({plaque.x, y - plaque.height / 2, plaque.width, plaque.height}, faces);
    };
    double best = plaque.center().y, leastHidden = hiddenAt(best);
    for (double away = 0; middle - away >= highest || middle + away <= lowest; away += PLACE_STEP)
        for (const double y : {middle - away, middle + away}) {
            if (y < highest || y > lowest)
                continue;
            if (const double hidden = hiddenAt(y); hidden < leastHidden)
                std::tie(best, leastHidden) = std::pair(y, hidden);
            if (leastHidden == 0)
                return best;
        }
    return best;
}

} // namespace

void Notice::init(std::string message) {
    const auto label = create<StandardLabel>(
        std::move(message),
        LabelLook{.size = TEXT_SIZE, .color = Theme::LIGHT_YELLOW, .font = Theme::font(), .width = MAX_TEXT_WIDTH});
    const double width = label->textWidth() + 2 * SIDE_PADDING;
    // A long message takes a second line.
    const double height = std::max(PLAQUE_HEIGHT, label->textHeight() + 2 * VERTICAL_PADDING);
    add<RoundedCornerRect>(width + 2 * RIM, height + 2 * RIM, ROUNDING + 2 * RIM, Theme::YELLOW);
    add<RoundedCornerRect>(width, height, ROUNDING, PLAQUE_COLOR);
    addChild(label);
    for (const auto& child : children())
        child->centerPivot();

    Stage& stage = Stage::current();
    setScale(stage.stageHeight() / ScreenScaling::DESIGN_HEIGHT);
    setPosition(stage.stageRect().center());
    setTouchable(false);
    keepClearOfButtons();
    stage.addEventListener(Stage::ENTER_FRAME, this, [this] { keepClearOfButtons(); });
    ticker().tween(this, share(this), FADE_SECONDS,
                   {.alpha = 0, .delay = READING_SECONDS, .onComplete = [this] { dispose(); }});
}

void Notice::keepClearOfButtons() {
    const Stage* const stage = this->stage();
    if (!stage)
        return;
    const auto faces = buttonFaces(*stage, *this);
    if (const Rect here = stageBounds(); overlap(here, faces) > 0)
        setY(clearestY(here, faces, stage->stageHeight()));
}

} // namespace boxcar
