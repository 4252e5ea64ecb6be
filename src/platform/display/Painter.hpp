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
    void submit(const TexturePage* target) const;
    /// Keeps of the target only what the alpha of the list's quads covers, where they lie.
    void submitAsMask(const TexturePage& target) const;

    std::size_t batchCount() const { return _batches.size(); }

private:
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

    struct Batch {
        Ptr<TexturePage> page;
        std::optional<Rect> clip;
        int vertexCount = 0;
    };

    void drawBatches(int blendMode) const;

    State _state;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
};

} // namespace boxcar
