#pragma once

#include "platform/text/TextFormat.hpp"

#include <functional>

using cairo_t = struct _cairo;

namespace boxcar {

class Canvas;

/// Paints the glyphs that `show` shows, in the canvas's colour. They come from Cairo's cache, which is many times
/// quicker than filling their outlines.
void stampGlyphs(Canvas& canvas, const std::function<void(cairo_t*)>& show);

/// How far beyond the letters the filter draws.
double reachOf(const TextFilter& filter);

/// Applies the filter to what the canvas shows. The canvas's path is the outline of the letters, and stays so.
void applyFilter(Canvas& canvas, const TextFilter& filter, double pixelsPerUnit);

} // namespace boxcar
