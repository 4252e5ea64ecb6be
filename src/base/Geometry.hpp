/*
 * Plain value types for points, sizes, rectangles and affine transforms, all in doubles.
 * Rectangles are stored as a corner and a size, and those computed from edges go through
 * Rect::between, which keeps sizes from becoming negative.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace boxcar {

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point left, Point right) { return {left.x + right.x, left.y + right.y}; }
    friend Point operator-(Point left, Point right) { return {left.x - right.x, left.y - right.y}; }
    friend Point operator*(Point point, double factor) { return {point.x * factor, point.y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect of(Size size) { return {0, 0, size.width, size.height}; }
    // Edges in the wrong order give size 0, not a negative one: left 5 and right 3 give x 5 and
    // width 0.
    static Rect between(double left, double top, double right, double bottom) {
        return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    Size size() const { return {width, height}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    // The right and bottom edges are outside, so a point on the border between two adjoining
    // rectangles belongs to just one. The overload for rectangles includes all edges, so a
    // rectangle contains itself.
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    bool contains(const Rect& other) const {
        return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
    }

    // Negative amounts shrink the rectangle, and the size is not clamped: width 4 with dx -3
    // becomes -2, which isEmpty reports as empty.
    Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    /// The whole pixels that it touches.
    Rect onWholePixels() const {
        // For example, x 0.5 and width 1 reach from 0.5 to 1.5 and become x 0 and width 2.
        return between(std::floor(x), std::floor(y), std::ceil(right()), std::ceil(bottom()));
    }
    // An empty rectangle still counts with its position: {0, 0, 0, 0} united with {10, 10, 5, 5}
    // gives {0, 0, 15, 15}.
    Rect united(const Rect& other) const {
        return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                       std::max(bottom(), other.bottom()));
    }
    // Rectangles that do not meet give an empty one, as between clamps the size to 0.
    Rect intersected(const Rect& other) const {
        return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                       std::min(bottom(), other.bottom()));
    }

    bool operator==(const Rect&) const = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const {
        // These are the four corners' offsets from the transformed origin. A quarter turn with b =
        // 1, c = -1 and a = d = 0 takes {0, 0, 4, 2} to x offsets from -2 to 0 and y offsets from
        // 0 to 4, so the box is {-2, 0, 2, 4}.
        const auto [left, right] =
            std::minmax({0.0, a * rect.width, c * rect.height, a * rect.width + c * rect.height});
        const auto [top, bottom] =
            std::minmax({0.0, b * rect.width, d * rect.height, b * rect.width + d * rect.height});
        const Point origin = apply(Point{rect.x, rect.y});
        return {origin.x + left, origin.y + top, right - left, bottom - top};
    }

    double determinant() const { return a * d - b * c; }

    /// A transform that flattens everything has no inverse; what comes back for it lies in no rectangle.
    Matrix inverted() const {
        const double det = determinant();
        // With a = d = 2 and tx = 10, det is 4 and the result has scale 0.5 and tx -5: x = 3 goes
        // to 16 and back to 3.
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    /// `inner` first, then `outer`.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner) {
        // The inner shift passes through outer like a point: a shift by 5 inside a scale of 2
        // becomes tx 10.
        const Point origin = outer.apply(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

} // namespace boxcar
