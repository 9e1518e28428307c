/*
 * Gives the value types for points, grid cells and rectangles. A Rect stores its corner and size
 * and derives its far edges, which lie outside it, so rectangles that only touch share no point.
 * Intersection may return a negative size, and Overlaps relies on Empty to recognise it.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace gorvane {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    // Multiplies component by component; this is not the dot product.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    bool operator==(const Vec2&) const = default;
};

// `t` is held to 0 through 1, so 1.5 gives the same point as 1 and nothing overshoots.
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

/// A place on a grid.
struct Cell {
    int x = 0;
    int y = 0;

    constexpr Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
    // The centre of cell (2, 3) is the point (2, 3), so whole coordinates mark the middles of
    // cells and not their corners.
    constexpr Vec2 Centre() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    // Orders by x and then by y.
    auto operator<=>(const Cell&) const = default;
};

/// On the screen, (x, y) is the top left corner and y points down.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect At(Vec2 origin, Vec2 size) { return {origin.x, origin.y, size.x, size.y}; }

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Vec2 Origin() const { return {x, y}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Centre() const { return Origin() + Size() / 2; }
    // Negative sizes are empty, and so are NaN ones, because the comparison is made first and then
    // negated.
    constexpr bool Empty() const { return !(width > 0 && height > 0); }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
    // A negative `by` shrinks the rectangle, and may leave it empty.
    constexpr Rect Grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

    constexpr Rect Intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        // Spans 0 to 10 and 15 to 20 give left 15 and width -5, which Empty reports.
        return {left, top, std::min(Right(), other.Right()) - left, std::min(Bottom(), other.Bottom()) - top};
    }
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }

    bool operator==(const Rect&) const = default;
};

}  // namespace gorvane
