#pragma once

#include "base/Geometry.hpp"
#include "platform/display/Bitmap.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace boxcar {

class PagePixels;
class TexturePage;

/// Where a painter's quads become pixels: the GPU's renderer, or the processor where the only OpenGL is software. One
/// is chosen when the window opens, and every page and frame goes through it.
class PaintBackend {
public:
    /// A corner of a quad's triangles: where it lies in the target's pixels, where in its page (0 to 1), and its
    /// premultiplied colour, by which the page's texel is multiplied.
    struct Vertex {
        float x, y, u, v;
        std::uint8_t color[4];
    };

    /// Whole pixels of the target.
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;

        bool isEmpty() const { return width <= 0 || height <= 0; }
        /// With its edges rounded to whole pixels.
        static Box rounded(const Rect& rect);
        Box intersected(const Box& other) const;
    };

    enum class Blend {
        /// Premultiplied alpha over what lies beneath.
        OVER,
        /// The target keeps only what the quads' alpha covers.
        KEEP_COVERED,
    };

    /// A page's pixels, as the back end keeps them.
    class Store {
    public:
        virtual ~Store() = default;
    };

    virtual ~PaintBackend() = default;

    /// For the log.
    virtual const char* name() const = 0;
    virtual bool isOnProcessor() const = 0;

    /// Pixels undefined; a target can be drawn into.
    virtual std::unique_ptr<Store> makeStore(int width, int height, bool isTarget) = 0;
    /// Rows of premultiplied RGBA, from `top` down, whole rows of the page.
    virtual void write(Store& store, int top, int rows, std::span<const std::uint8_t> pixels) = 0;
    /// A store of unpacked pixels, taken over where they can be kept as they are.
    virtual std::unique_ptr<Store> adopt(PagePixels pixels) = 0;

    /// Null: the window. It stays the target until another is set.
    virtual void setTarget(Store* target) = 0;
    /// Of the target, in pixels.
    virtual Size targetSize() const = 0;
    /// Replaces the pixels of the box, or of the whole target without one, by the colour (0xAARRGGBB, premultiplied).
    virtual void fill(std::uint32_t argb, const std::optional<Box>& box = std::nullopt) = 0;
    /// Replaces the pixels of the box by those of the same box of `from`, a target of the same size.
    virtual void copy(Store& from, const Box& box) = 0;
    /// Quads of six corners; `page` null draws their colour alone. Nothing outside `clip`, where there is one.
    virtual void drawQuads(std::span<const Vertex> corners, Store* page, const std::optional<Box>& clip,
                           Blend blend) = 0;
    /// All of the target, as premultiplied RGBA; the window's is opaque.
    virtual Bitmap readTarget() = 0;
    /// Before the window is shown: what was drawn is in it.
    virtual void finish() {}
};

} // namespace boxcar
