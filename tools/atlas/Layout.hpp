#pragma once

#include "Picture.hpp"

namespace boxcar::atlas {

/// Boxes placed on one page without overlap.
struct Layout {
    Size page;
    /// The top left corner of each box, in the order they were given.
    std::vector<Point> positions;
};

/// Finds a small page for the boxes. Throws if they do not fit the largest page that every GPU takes.
Layout layOut(const std::vector<Size>& boxes);

} // namespace boxcar::atlas
