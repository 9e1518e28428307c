/*
 * Answers questions about the loaded country by cell or by world point. Lookups in `ground` go
 * through `IndexOf`, which also decides what is off the map, so callers may pass cells beyond the
 * edge.
 */
#include "services/country/world_map.h"

#include <algorithm>
#include <cstdint>

#include "core/masterdata/find_row.h"

namespace gorvane {

std::optional<std::size_t> WorldMap::IndexOf(Cell cell) const {
    // Widened first, because the difference of two extreme `int` values would overflow.
    const std::int64_t column = std::int64_t{cell.x} - bottomLeft.x;
    const std::int64_t row = std::int64_t{cell.y} - bottomLeft.y;
    if (column < 0 || column >= columns || row < 0 || row >= rows) return std::nullopt;
    return static_cast<std::size_t>(row * columns + column);
}

bool WorldMap::IsWalkable(Cell cell) const {
    const auto index = IndexOf(cell);
    return index && !ground[*index].blocked;
}

int WorldMap::RegionAt(Cell cell) const {
    const auto index = IndexOf(cell);
    return index ? ground[*index].region : 0;
}

const Place* WorldMap::PlaceAt(Cell cell) const {
    return FindRow(places, &Place::cell, cell);
}

const Place* WorldMap::Find(PlaceKind kind, int id) const {
    const auto found =
        std::ranges::find_if(places, [&](const Place& place) { return place.kind == kind && place.id == id; });
    return found == places.end() ? nullptr : &*found;
}

Vec2 WorldMap::Centre() const {
    return bottomLeft.Centre() + Cell{columns - 1, rows - 1}.Centre() / 2;
}

Vec2 WorldMap::PictureFraction(Vec2 point) const {
    // An empty country has no columns or rows to divide by.
    if (ground.empty()) return {};
    const Vec2 fromCentre = point - Centre();
    // The y term is subtracted because world y points up and picture y down. On 10 columns, a
    // point 5 to the right of the centre gives x = 1.
    return {0.5f + fromCentre.x / static_cast<float>(columns), 0.5f - fromCentre.y / static_cast<float>(rows)};
}

}  // namespace gorvane
