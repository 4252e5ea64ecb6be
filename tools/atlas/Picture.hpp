#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace boxcar::atlas {

struct Point {
    int x = 0;
    int y = 0;
};

struct Size {
    int width = 0;
    int height = 0;

    int area() const { return width * height; }
    auto operator<=>(const Size&) const = default;
};

struct Drawing;

/// Premultiplied 0xAARRGGBB pixels, top row first.
class Picture {
public:
    /// A transparent picture.
    explicit Picture(Size size) : _size(size), _pixels(size.area()) {}

    /// Draws an SVG file with `density` pixels for each unit of its width and height.
    static Drawing render(const std::filesystem::path& file, double density);

    Size size() const { return _size; }
    const std::vector<std::uint32_t>& pixels() const { return _pixels; }

    /// Cuts the empty border off and returns where the rest lay.
    Point trim();

    /// Copies `source` to `position`, and repeats its edge pixels `padding` times around it.
    void paste(const Picture& source, Point position, int padding);

    auto operator<=>(const Picture&) const = default;

private:
    std::uint32_t& at(int x, int y) { return _pixels[y * _size.width + x]; }
    std::uint32_t at(int x, int y) const { return _pixels[y * _size.width + x]; }

    Size _size;
    std::vector<std::uint32_t> _pixels;
};

/// A picture of whole pixels, and the size in pixels that the file's width and height come to, which at a density of
/// 1.5 may end half way through the last pixel.
struct Drawing {
    Picture picture;
    double width = 0;
    double height = 0;
};

} // namespace boxcar::atlas
