#pragma once

#include "platform/display/Painter.hpp"

#include <array>
#include <deque>
#include <optional>
#include <vector>

namespace boxcar {

class TexturePage;

/// Shows frames in the window, and keeps the last one: a new frame is compared with it quad by quad, and only the
/// pixels under quads that came, went or changed are drawn again. What it cannot follow, it draws whole. A quad that
/// moved by less than a pixel waits, shown where it was, until it has moved further or meets what is drawn anyway; a
/// frame in which nothing else changed is not drawn at all.
///
/// Where the window's back buffer keeps the frame, or the system tells what it still holds, the frame is kept there,
/// and only the areas drawn are presented where the system allows. Elsewhere it is kept in a texture of its own, which
/// is copied whole into the window for every frame.
class Repainter {
public:
    /// Over this share of the screen, one pass over everything costs less than several over parts.
    static constexpr double MOST_PARTIAL_SHARE = 0.6;
    /// Separate areas are joined beyond this many.
    static constexpr std::size_t MOST_AREAS = 8;
    /// Back buffers older than this many frames are drawn whole.
    static constexpr std::size_t MOST_AGE = 4;

    /// Brings the kept frame up to date, and returns the areas drawn, in pixels: none when nothing visible changed, the
    /// whole window when all did.
    std::vector<Rect> draw(const Painter& painter);
    /// Whether `draw` would draw some of the window but not all of it. Changes nothing.
    bool wouldDrawPart(const Painter& painter);
    /// Shows the kept frame in the window: only the areas last drawn, where the window's presenter can.
    void present() const;
    /// The next frame is drawn whole: the window, its context or its back buffer has changed.
    void forget();
    /// Where the last `draw` left quads that moved by less than a pixel as they were, in pixels.
    const std::vector<Rect>& waitingAreas() const { return _waiting; }
    /// How far, in pixels, the last `draw` or `wouldDrawPart` found a quad moved from where the kept frame shows it:
    /// the largest distance of a corner, among the quads that kept their picture.
    double largestMove() const { return _largestMove; }

private:
    /// One quad of a list, as it was drawn. It keeps no page alive.
    struct Quad {
        /// The page's, or 0 for a plain colour.
        long content;
        std::optional<Rect> clip;
        std::array<Painter::Vertex, Painter::CORNER_COUNT> corners;

        bool operator==(const Quad& other) const;
        /// The same but for corners less than a pixel away.
        bool isNudgeOf(const Quad& other) const;
        /// How far its corners are from the other's, or 0 where it shows another picture.
        double moveFrom(const Quad& other) const;
        /// What the quad can touch, on whole pixels.
        Rect pixels() const;
    };

    /// A quad of the new list that moved by less than a pixel from where the kept frame shows it.
    struct Nudge {
        std::size_t index;
        Quad shown;
        /// Where it was and is.
        Rect pixels;
    };

    /// What the list draws beneath the quads that change, kept where the processor draws into the window: while only
    /// quads above it change, each frame copies it rather than drawing again what lies beneath them.
    struct Beneath {
        /// Of the window's size, on the processor: never drawn from but copied.
        std::unique_ptr<PaintBackend::Store> store;
        Size size;
        /// The first quads of the list, which it holds.
        std::vector<Quad> quads;
        /// Where it holds them: what the areas drawn have needed, a little more each way.
        std::vector<Rect> areas;
    };

    static std::vector<Quad> quadsOf(const Painter& painter);
    /// How many quads from the first two lists have in common.
    static std::size_t sharedStart(const std::vector<Quad>& some, const std::vector<Quad>& others);
    /// Whether the first quads of the new list are still those `_beneath` holds.
    bool isBeneathCurrent(const std::vector<Quad>& quads, Size output) const;
    /// A new `_beneath` for the first `count` quads of the list, as the painter draws them, where they are enough:
    /// only what stayed for two frames in a row, at rest the lowest of what sways by turns.
    void startBeneath(const std::vector<Quad>& quads, std::size_t count, Size output);
    /// Makes `_beneath` hold what lies within the areas, or drops it where it would grow too scattered.
    void holdBeneath(const Painter& painter, const std::vector<Rect>& areas, Size output);
    /// Adds the nudged quads that meet the areas, which are then drawn where they are now; the others are kept in the
    /// list as the frame shows them.
    std::vector<Rect> withNudgesMet(std::vector<Rect> areas, std::vector<Quad>& quads, Size output);
    /// Null when it is all, or not worth telling apart.
    std::optional<std::vector<Rect>> changedAreas(const std::vector<Quad>& quads, Size output);
    /// Within the screen, joined, and null when they cover most of it.
    static std::optional<std::vector<Rect>> tidied(std::vector<Rect> areas, Size output);
    /// With the areas changed since a back buffer of that age was drawn.
    std::optional<std::vector<Rect>> withEarlierDamage(std::vector<Rect> areas, int age) const;
    bool isCanvasCurrent(Size output) const;

    Ptr<TexturePage> _canvas;
    std::optional<Beneath> _beneath;
    /// How many first quads stayed from the frame before the last one to the last one, as the painter drew them.
    std::size_t _lastUnchanged = 0;
    std::optional<std::vector<Quad>> _last;
    /// The areas drawn for the frames last presented, the latest first.
    std::deque<std::vector<Rect>> _history;
    /// By the last `draw`.
    std::vector<Rect> _drawn;
    /// Found by the last `changedAreas`.
    std::vector<Nudge> _nudges;
    std::vector<Rect> _waiting;
    Size _output;
    bool _isInWindow = false;
    /// The kept frame stands for an older list than the last one, which moved nothing by a whole pixel.
    bool _isBehind = false;
    double _largestMove = 0;
};

} // namespace boxcar
