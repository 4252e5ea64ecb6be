#pragma once

#include "base/Geometry.hpp"
#include "base/Object.hpp"
#include "platform/display/Bitmap.hpp"

#include <optional>

namespace boxcar {

class DisplayObject;
class TexturePage;

/// Turns display objects into a list of batched quads, and hands that list to the GPU.
class Painter {
public:
    /// Of a quad's two triangles.
    static constexpr int CORNER_COUNT = 6;
    /// Rasterising and filtering stay within a pixel of the corners; one more keeps rounding harmless.
    static constexpr double REACH_MARGIN = 2;

    /// `transform` leads to the pixels of the target.
    explicit Painter(const Matrix& transform = {}) : _state{transform} {}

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
    /// Keeps of the target only what the alpha of the list's quads covers, where they lie.
    void submitAsMask(TexturePage& target) const;

    std::size_t batchCount() const { return _batches.size(); }

private:
    friend class Repainter;

    struct State {
        Matrix transform;
        double alpha = 1;
        double brightness = 1;
        std::optional<Rect> clip;
    };

    struct Vertex {
        float x, y, u, v;
        std::uint8_t color[4];
    };

    /// What the quad of those six corners can touch.
    static Rect reachOf(const Vertex* corners);

    struct Batch {
        Ptr<TexturePage> page;
        std::optional<Rect> clip;
        int vertexCount = 0;
    };

    /// Only within `area`, where there is one.
    void drawBatches(int blendMode, const std::optional<Rect>& area = std::nullopt) const;

    State _state;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
};

} // namespace boxcar
