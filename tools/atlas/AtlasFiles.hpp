#pragma once

#include "Picture.hpp"

#include <string>

namespace boxcar::atlas {

/// One named picture of an atlas, in pixels.
struct Region {
    std::string name;
    /// The trimmed rectangle on the page.
    Point position;
    Size size;
    /// Where that rectangle lies in the untrimmed picture, which is `fullWidth` by `fullHeight`.
    Point offset;
    double fullWidth = 0;
    double fullHeight = 0;
};

/// Writes "BXTX", the width and height as little-endian uint32, and one zstd frame of premultiplied RGBA.
void writeTexture(const std::filesystem::path& file, const Picture& page);

void writeRegions(const std::filesystem::path& file, const std::vector<Region>& regions, double density);

} // namespace boxcar::atlas
