// Renders SVG files and packs them into one atlas. Each picture is named after its file.

#include "AtlasFiles.hpp"
#include "Layout.hpp"

#include <charconv>
#include <iostream>
#include <map>
#include <span>

namespace boxcar::atlas {

namespace {

namespace fs = std::filesystem;

/// Keeps filtering from mixing neighbours.
constexpr int PADDING = 2;

using Sources = std::map<std::string, fs::path>;

struct Atlas {
    Picture page;
    std::vector<Region> regions;
};

// The extension filter applies to folder entries only; a file given directly is taken whatever its
// extension. The key is the stem, so a/run.svg and b/run.svg clash, and the map's sorting makes
// the folder's listing order irrelevant.
void addSource(Sources& sources, const fs::path& path) {
    if (fs::is_directory(path)) {
        for (const auto& entry : fs::directory_iterator(path))
            if (entry.path().extension() == ".svg")
                addSource(sources, entry);
    } else if (!sources.emplace(path.stem(), path).second) {
        throw std::runtime_error("two pictures are named " + path.stem().string());
    }
}

// Trims before comparing, so drawings that differ only in where they lie on their canvas also
// share pixels; each region keeps its own offset and full size.
Atlas pack(const Sources& sources, double density) {
    // Equal pictures, such as the held frames of an animation, share their pixels.
    std::map<Picture, std::vector<Region>> pictures;
    for (const auto& [name, file] : sources) {
        auto [picture, fullWidth, fullHeight] = Picture::render(file, density);
        Region region{.name = name, .fullWidth = fullWidth, .fullHeight = fullHeight};
        region.offset = picture.trim();
        region.size = picture.size();
        // The size has to be read before this line, which moves the picture away when its key is
        // new.
        pictures[std::move(picture)].push_back(region);
    }

    std::vector<Size> boxes;
    for (const auto& [picture, regions] : pictures)
        boxes.push_back({picture.size().width + 2 * PADDING, picture.size().height + 2 * PADDING});
    const Layout layout = layOut(boxes);

    Atlas atlas{Picture(layout.page)};
    auto box = layout.positions.begin();
    // Walks the map in the same order as the loop that filled `boxes`, which is what matches each
    // position to its picture. A box at 10,20 puts the picture at 12,22.
    for (auto& [picture, regions] : pictures) {
        const Point position{box->x + PADDING, box->y + PADDING};
        ++box;
        atlas.page.paste(picture, position, PADDING);
        for (Region& region : regions) {
            region.position = position;
            atlas.regions.push_back(region);
        }
    }
    return atlas;
}

void run(std::span<char*> arguments) {
    if (arguments.size() < 3)
        throw std::runtime_error("usage: atlas-packer DENSITY TEXTURE REGIONS [SVG file or folder]...");
    const std::string_view given = arguments[0];
    double density = 0;
    const char* const last = given.data() + given.size();
    // Rejects trailing text such as "1.5x". The negated comparison also turns away NaN, which
    // `density <= 0` would let through.
    if (const auto [end, error] = std::from_chars(given.data(), last, density);
        error != std::errc{} || end != last || !(density > 0))
        throw std::runtime_error("not a density: " + std::string(given));
    Sources sources;
    for (const char* path : arguments.subspan(3))
        addSource(sources, path);

    // Packing finishes before either output is written, so a drawing that fails to render leaves
    // both files untouched.
    const Atlas atlas = pack(sources, density);
    writeTexture(arguments[1], atlas.page);
    writeRegions(arguments[2], atlas.regions, density);
}

} // namespace

} // namespace boxcar::atlas

int main(int count, char** arguments) {
    try {
        // Drops the program name, so the density is argument 0 in `run`.
        boxcar::atlas::run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        std::cerr << "atlas-packer: " << error.what() << '\n';
        return 1;
    }
}
