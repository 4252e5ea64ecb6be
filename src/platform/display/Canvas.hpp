#pragma once

#include "base/Geometry.hpp"
#include "platform/display/Bitmap.hpp"

using cairo_t = struct _cairo;

namespace boxcar {

/// A transparent surface for vector drawing.
class Canvas {
public:
    /// Covers `area` of the drawing's space, rounded up to whole pixels.
    Canvas(const Rect& area, Point pixelsPerUnit);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    void fillRoundedRect(const Rect& rect, double radius, Color color, double alpha = 1);
    void drawLine(Point from, Point to, double thickness, Color color, double alpha = 1);

    Bitmap toBitmap() const;

    // For the text renderer.
    void setColor(Color color, double alpha);
    cairo_t* cairo() const { return _cairo; }

private:
    cairo_t* _cairo;
};

} // namespace boxcar
