#include "LessonGame.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/Repainter.hpp"
#include "platform/runtime/Window.hpp"

namespace boxcar::test {
namespace {

constexpr int CHANNEL_TOLERANCE = 2;
/// Software OpenGL may round a few pixels of an edge differently when drawing through a smaller scissor. A missed
/// change leaves whole areas behind instead, frame after frame.
constexpr int MOST_DIFFERENT_PIXELS = 10;
/// Only one frame in so many is read back twice, which is slow; every frame is repainted.
constexpr int COMPARED_EVERY = 6;

/// Draws every changed frame as the window does, by parts, and compares some with the same frame drawn whole.
class RepaintedGame final : public LessonGame {
public:
    int framesCompared = 0;
    int partialFrames = 0;
    int mostDifferentPixels = 0;

private:
    void passTime(double seconds) override {
        GameDriver::passTime(seconds);
        if (!Stage::current().hasChanged())
            return;
        const Painter painter = Stage::current().paint();
        const auto areas = _repainter.draw(painter);
        const bool isPartial =
            areas.empty() || areas.size() > 1 || areas.front() != Rect::of(runtime().window().screenSize());
        partialFrames += isPartial;
        // A frame that moved nothing by a whole pixel was left undrawn on purpose.
        if (!isPartial || areas.empty() || ++_changedFrames % COMPARED_EVERY != 0)
            return;

        _repainter.show();
        const Bitmap kept = runtime().window().readPixels();
        painter.submit(nullptr);
        mostDifferentPixels = std::max(mostDifferentPixels, countDifferences(kept, runtime().window().readPixels()));
        ++framesCompared;
    }

    static int countDifferences(const Bitmap& kept, const Bitmap& whole) {
        int count = 0;
        for (std::size_t at = 0; at < kept.pixels.size(); at += 4)
            for (std::size_t channel = 0; channel < 3; ++channel)
                if (std::abs(kept.pixels[at + channel] - whole.pixels[at + channel]) > CHANNEL_TOLERANCE) {
                    ++count;
                    break;
                }
        return count;
    }

    Repainter _repainter;
    int _changedFrames = 0;
};

TEST(Repainting, KeepsThePictureOfAWholeRepaintThroughALesson) {
    RepaintedGame game;
    game.student.choose(TutorialId::BASICS);
    game.student.playToEnd();

    EXPECT_GT(game.partialFrames, 100);
    EXPECT_GT(game.framesCompared, 20);
    EXPECT_LE(game.mostDifferentPixels, MOST_DIFFERENT_PIXELS);
}

} // namespace
} // namespace boxcar::test
