#pragma once

#include "platform/text/TextFormat.hpp"

namespace boxcar {

class Canvas;

/// How far beyond the letters the filter draws.
double reachOf(const TextFilter& filter);

/// Applies the filter to what the canvas shows. The canvas's path is the outline of the letters, and stays so.
void applyFilter(Canvas& canvas, const TextFilter& filter, double pixelsPerUnit);

} // namespace boxcar
