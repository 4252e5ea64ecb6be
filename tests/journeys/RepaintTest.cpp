#include "game/tutorial/TutorialId.hpp"
#include "journeys/support/Desktop.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/Repainter.hpp"
#include "platform/display/TexturePage.hpp"
#include "platform/runtime/Window.hpp"
#include "support/LessonPlayer.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

constexpr int CHANNEL_TOLERANCE = 2;
/// Software OpenGL may round a few pixels of an edge differently when drawing through a smaller scissor. A missed
/// change leaves whole areas behind instead, frame after frame.
constexpr int MOST_DIFFERENT_PIXELS = 10;
/// Only one frame in so many is read back twice, which is slow; every frame is repainted and presented, and none is
/// drawn whole in between.
constexpr int COMPARED_EVERY = 3;

using Path = Presenter::Path;

struct Way {
    const char* name;
    Path path;
    /// In a window of an X server of its own, through EGL or GLX.
    bool isOnDesktop = true;
    bool usesEgl = false;
    /// The back end, as `Window::PAINTER_VARIABLE` forces it.
    const char* painter = "gpu";
};

/// Every way of presenting that the game can take on this machine, with either back end.
constexpr Way WAYS[] = {
    {"OffScreen", Path::SINGLE_BUFFER, false},
    {"Rectangles", Path::COPIED_RECTANGLES},
    {"WholeCopy", Path::WHOLE_COPY},
    {"PreservedSwap", Path::PRESERVED_SWAP, true, true},
    {"ProcessorOffScreen", Path::SHARED_FRAMEBUFFER, false, false, "cpu"},
    {"ProcessorInAWindow", Path::SHARED_FRAMEBUFFER, true, false, "cpu"},
};

/// Draws and presents every changed frame by parts, as the window does, and compares some of what the window shows
/// with the same frame drawn whole into a picture of its own.
class RepaintedGame final : public GameDriver {
public:
    RepaintedGame(const Way& way, Size screen, Desktop* desktop)
        : GameDriver(options(way, screen, desktop)), _desktop(desktop), _whole(create<TexturePage>()) {
        if (_desktop)
            _desktop->adoptWindow(Descriptor::read().name);
        toIdleMainMenu();
        student.enterTable();
    }

    LessonPlayer student{*this};
    int framesCompared = 0;
    int partialFrames = 0;
    int mostDifferentPixels = 0;
    int tornFrames = 0;

private:
    static DriverOptions options(const Way& way, Size screen, Desktop* desktop) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, way.usesEgl ? "1" : "0");
        setenv(Window::PAINTER_VARIABLE, way.painter, 1);
        DriverOptions options;
        options.screen = screen;
        options.desktop = desktop ? desktop->name() : "";
        options.copiesWholeFrames = way.path == Path::WHOLE_COPY;
        return options;
    }

    void passTime(double seconds) override {
        GameDriver::passTime(seconds);
        if (!Stage::current().hasChanged())
            return;
        const Painter painter = Stage::current().paint();
        // A text coming to rest at a new scale asks for another frame, and is drawn sharp at the next paint: a second
        // paint of this frame would then differ from the first.
        const bool isSettling = Stage::current().hasChanged();
        const auto areas = _repainter.draw(painter);
        const Size screen = runtime().window().screenSize();
        // A frame that moved nothing by a whole pixel is left undrawn on purpose.
        if (areas.empty())
            return;
        _repainter.present();
        // A quad drawn in part would be torn between where it was and where it is.
        for (const Rect& waiting : _repainter.waitingAreas())
            tornFrames +=
                std::ranges::any_of(areas, [&](const Rect& drawn) { return !drawn.intersected(waiting).isEmpty(); });
        const bool isPartial = areas.size() > 1 || areas.front() != Rect::of(screen);
        partialFrames += isPartial;
        if (!isPartial || isSettling || ++_changedFrames % COMPARED_EVERY != 0)
            return;

        const Bitmap shown = shownPicture(screen);
        _whole->makeTarget(toInt(screen.width), toInt(screen.height));
        // Drawn anew: kept parts of the list that no longer hold would otherwise be in both pictures.
        Stage::current().paint(true).submit(_whole.get());
        mostDifferentPixels =
            std::max(mostDifferentPixels, countDifferences(shown, _whole->read(), _repainter.waitingAreas(), areas));
        ++framesCompared;
    }

    /// What the player sees: the X server's picture of the window, or off screen the window's only buffer.
    Bitmap shownPicture(Size screen) {
        if (!_desktop)
            return runtime().window().readPixels();
        SDL_SysWMinfo system;
        SDL_VERSION(&system.version);
        SDL_GetWindowWMInfo(runtime().window().handle(), &system);
        XSync(system.info.x11.display, False);
        return _desktop->picture(screen);
    }

    /// Outside the areas where quads that moved by less than a pixel are left as they were, on purpose; within what
    /// was drawn, such a quad would be torn, and counts.
    static int countDifferences(const Bitmap& shown, const Bitmap& whole, const std::vector<Rect>& waiting,
                                const std::vector<Rect>& drawn) {
        const auto isIn = [](const std::vector<Rect>& areas, Point pixel) {
            return std::ranges::any_of(areas, [&](const Rect& area) { return area.contains(pixel); });
        };
        int count = 0;
        for (std::size_t at = 0; at < shown.pixels.size(); at += 4) {
            const Point pixel{0.5 + static_cast<double>(at / 4 % shown.width),
                              0.5 + static_cast<double>(at / 4 / shown.width)};
            if (isIn(waiting, pixel) && !isIn(drawn, pixel))
                continue;
            for (std::size_t channel = 0; channel < 3; ++channel)
                if (std::abs(shown.pixels[at + channel] - whole.pixels[at + channel]) > CHANNEL_TOLERANCE) {
                    ++count;
                    break;
                }
        }
        return count;
    }

    Desktop* _desktop;
    Repainter _repainter;
    Ptr<TexturePage> _whole;
    int _changedFrames = 0;
};

class Repainting : public testing::TestWithParam<std::tuple<Way, std::string_view, Size>> {};

TEST_P(Repainting, ShowsWhatAWholeRepaintShows) {
    const auto& [way, chapter, screen] = GetParam();
    const auto desktop = way.isOnDesktop ? std::make_unique<Desktop>() : nullptr;
    RepaintedGame game(way, screen, desktop.get());
    ASSERT_EQ(game.runtime().window().presenter().path(), way.path)
        << game.runtime().window().presenter().description();

    game.student.choose(chapter);
    game.student.playToEnd();

    EXPECT_GT(game.partialFrames, 100);
    EXPECT_GT(game.framesCompared, 20);
    EXPECT_LE(game.mostDifferentPixels, MOST_DIFFERENT_PIXELS);
    EXPECT_EQ(game.tornFrames, 0);
}

std::string nameOf(const testing::TestParamInfo<Repainting::ParamType>& info) {
    const auto& [way, chapter, screen] = info.param;
    return std::string(way.name) + (chapter == TutorialId::BASICS ? "ThroughALesson" : "ThroughTheRealDeal") +
           (screen == Size{1280, 720} ? "" : "At" + std::to_string(toInt(screen.width)));
}

// The first lesson, and the real deal's chips, showdowns and next hands.
INSTANTIATE_TEST_SUITE_P(, Repainting,
                         testing::Combine(testing::ValuesIn(WAYS),
                                          testing::Values(TutorialId::BASICS, TutorialId::REAL_DEAL),
                                          testing::Values(Size{1280, 720})),
                         nameOf);
// Where a unit of the stage is a pixel, many edges fall on the middle of a pixel, which the window and a texture give
// to neighbouring rows; only a frame kept in a texture can then be compared with the whole repaint.
INSTANTIATE_TEST_SUITE_P(OnePixelAUnit, Repainting,
                         testing::Combine(testing::Values(WAYS[2]), testing::Values(TutorialId::REAL_DEAL),
                                          testing::Values(Size{800, 450})),
                         nameOf);

struct PaintedQuad final : Quad {
    using Quad::Quad;
    void render(Painter& painter) override {
        ++paints;
        Quad::render(painter);
    }
    int paints = 0;
};

TEST(WholeCopies, ShowSmallChangesAtTheirOwnRateAndWholeOnesAtOnce) {
    // Only the GPU's window forgets its frames.
    setenv(Window::PAINTER_VARIABLE, "gpu", 1);
    const Desktop desktop;
    DriverOptions options;
    options.desktop = desktop.name();
    options.copiesWholeFrames = true;
    GameDriver game(options);
    game.toIdleMainMenu();
    ASSERT_EQ(game.runtime().window().presenter().path(), Path::WHOLE_COPY);
    Stage& stage = Stage::current();
    const auto mote = stage.overlay().add<PaintedQuad>(8, 8, 0xFF0000);
    const auto frames = [&] { return game.runtime().window().frameCount(); };
    stage.drawIfChanged();

    // A small move every turn, for a second.
    const long before = frames();
    for (int turn = 0; turn < 60; ++turn) {
        mote->setX(mote->x() + 1);
        game.step(1.0 / 60);
        stage.drawIfChanged();
    }
    const long shown = frames() - before;
    EXPECT_GE(shown, 1 / Stage::WHOLE_COPY_INTERVAL - 1);
    EXPECT_LE(shown, 1 / Stage::WHOLE_COPY_INTERVAL + 1);
    // Once a frame is held back, it is not painted again until its time: only to be thrown away.
    EXPECT_LE(mote->paints, 2 * shown + 2);

    // A held move is shown when its time comes, with nothing else changed.
    const double scale = game.runtime().window().outputSize().width / stage.stageWidth();
    const double heldMove = (Stage::WHOLE_COPY_LARGEST_HELD_MOVE - 0.5) / scale;
    mote->setX(mote->x() + heldMove);
    EXPECT_FALSE(stage.drawIfChanged());
    game.step(Stage::WHOLE_COPY_INTERVAL);
    EXPECT_TRUE(stage.drawIfChanged());
    EXPECT_EQ(game.runtime().window().readPixels().colorAt(toInt((mote->x() + 4) * scale), toInt(4 * scale)) & 0xFFFFFF,
              0xFF0000);

    // A larger move does not wait: a quick sway would jump.
    mote->setX(mote->x() + (Stage::WHOLE_COPY_LARGEST_HELD_MOVE + 0.5) / scale);
    EXPECT_TRUE(stage.drawIfChanged());

    // A change over the whole window does not wait.
    stage.overlay().add<Quad>(stage.stageWidth(), stage.stageHeight(), 0x0000FF);
    EXPECT_TRUE(stage.drawIfChanged());
}

} // namespace
} // namespace boxcar::test
