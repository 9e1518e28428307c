#pragma once

#include <cmath>
#include <limits>

#include "platform/base/geometry.h"

namespace gorvane {

/// A point on the country map, in world units.
struct MapPosition {
    float x = 0;
    float y = 0;
    float z = 0;

    /// "No position": negative infinity in every component.
    static constexpr MapPosition None() {
        constexpr float kNowhere = -std::numeric_limits<float>::infinity();
        return {kNowhere, kNowhere, kNowhere};
    }
    static constexpr MapPosition At(Vec2 point) { return {point.x, point.y, 0}; }

    constexpr Vec2 Point() const { return {x, y}; }
    bool IsSet() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    bool operator==(const MapPosition&) const = default;
};

}  // namespace gorvane
