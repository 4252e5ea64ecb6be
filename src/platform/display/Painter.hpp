#pragma once

#include "base/Geometry.hpp"
#include "base/Object.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/PaintBackend.hpp"

#include <memory>
#include <optional>

namespace boxcar {

class DisplayObject;
class TexturePage;

/// Turns display objects into a list of batched quads, and hands that list to the window's back end.
///
/// A painter that keeps recordings lets each object it draws keep its part of the list: an object that has not changed
/// since, drawn under the same transform, alpha, brightness and clip, hands that part over without drawing again.
class Painter {
public:
    /// Of a quad's two triangles.
    static constexpr int CORNER_COUNT = 6;
    /// Rasterising and filtering stay within a pixel of the corners; one more keeps rounding harmless.
    static constexpr double REACH_MARGIN = 2;

    /// `transform` leads to the pixels of the target.
    explicit Painter(const Matrix& transform = {}, bool keepsRecordings = false)
        : _state{transform}, _keepsRecordings(keepsRecordings) {}

    /// The recordings kept so far stand for nothing: the pages or the context they name have been replaced.
    static void forgetRecordings();

    /// Draws the object with its own transform and alpha on top of the current ones.
    void draw(DisplayObject& object);

    // For `DisplayObject::render`, in the space of the object. The last two hold for the rest of that object.
    void drawPage(const Ptr<TexturePage>& page, const Rect& uv, const Rect& target, Color tint = 0xFFFFFF);
    void fillRect(const Rect& target, Color color) { drawPage(nullptr, {}, target, color); }
    void clipTo(const Rect& rect);
    void dim(double brightness) { _state.brightness *= brightness; }

    const Matrix& transform() const { return _state.transform; }
    Point pixelsPerUnit() const;

    /// Clears the target (null: the window) and draws the list into it.
    void submit(TexturePage* target) const;
    /// Clears and draws only the areas of the target (null: the window), which lie on whole pixels, and keeps the rest.
    void submitWithin(TexturePage* target, const std::vector<Rect>& areas) const;
    /// What the first `count` quads draw, over the window's clear colour, into `target` within the area: the part of
    /// a frame that stays while what lies over it moves.
    void submitBeneath(PaintBackend::Store& target, std::size_t count, const Rect& area) const;
    /// Into the window, within each area, `beneath` as `submitBeneath` drew it, and over it the quads from `count` on.
    void submitOver(PaintBackend::Store& beneath, std::size_t count, const std::vector<Rect>& areas) const;
    /// Keeps of the target only what the alpha of the list's quads covers, where they lie.
    void submitAsMask(TexturePage& target) const;

    std::size_t batchCount() const { return _batches.size(); }

private:
    friend class Repainter;
    friend struct PaintRecording;

    struct State {
        Matrix transform;
        double alpha = 1;
        double brightness = 1;
        std::optional<Rect> clip;
    };

    using Vertex = PaintBackend::Vertex;

    /// What the quad of those six corners can touch.
    static Rect reachOf(const Vertex* corners);

    struct Batch {
        Ptr<TexturePage> page;
        std::optional<Rect> clip;
        int vertexCount = 0;
    };

    /// A quad in the list: its batch, and its first corner within that batch's.
    struct Place {
        std::size_t batch;
        int vertex;

        auto operator<=>(const Place&) const = default;
    };

    /// Only within `area`, where there is one, and only from `from` on, up to `until`.
    void drawBatches(PaintBackend& backend, PaintBackend::Blend blend, const std::optional<Rect>& area = std::nullopt,
                     Place from = {0, 0}, std::optional<Place> until = std::nullopt) const;
    /// Where the quad of that number lies, counted over all batches.
    Place placeOf(std::size_t quad) const;
    /// The last quad that hides all of the area, on whole pixels, whatever lies beneath it.
    std::optional<Place> lastHiding(const Rect& area) const;
    static bool hides(const Batch& batch, const Vertex* corners, const Rect& area);

    /// Of a page, all included.
    struct Texels {
        int left, top, right, bottom;
    };

    /// Whether the quad lies along the rows and columns, and its picture too.
    static bool isUpright(const Vertex* corners);
    /// Where an upright quad lies.
    static Rect boxOf(const Vertex* corners);
    /// What the filter reads of the page to draw the part of the area that the quad covers; null where it is not
    /// upright, or misses the area.
    static std::optional<Texels> texelsWithin(const Vertex* corners, const Rect& area, const TexturePage& page);

    /// Adds the object's part as it was recorded, if that still holds.
    bool replay(const DisplayObject& object);
    void record(DisplayObject& object, const State& entry, std::size_t firstVertex, std::size_t firstBatch,
                int mergedVertices);

    State _state;
    bool _keepsRecordings = false;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
};

/// What an object added to a painter's list the last time it was drawn, and under what.
struct PaintRecording {
    struct Run {
        Ptr<TexturePage> page;
        /// The page's content when recorded.
        long stamp = 0;
        std::optional<Rect> clip;
        int vertexCount = 0;
    };

    /// Of `Painter::forgetRecordings`.
    long epoch = 0;
    Painter::State entry;
    std::vector<Painter::Vertex> vertices;
    /// Batches, in order; the first may join the one before.
    std::vector<Run> runs;
};

} // namespace boxcar
