#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/ui/tilemap.h"

namespace gorvane {

enum class PlaceKind { Castle, Town, Landmark, Dungeon };

/// A cell that does something when the hero steps on it.
struct Place {
    PlaceKind kind = PlaceKind::Castle;
    Cell cell;
    /// Its `shiro_id`, `town_id`, `meishoId` or `dungeonID`.
    int id = 0;
    /// For a landmark, the castle-table row that holds its picture and text.
    int shiroRefId = 0;
};

/// The country as its map file draws it. Cell (x, y) has its centre at world point (x, y), and y points up.
struct WorldMap {
    struct Ground {
        bool blocked = false;
        int region = 0;
    };

    Cell bottomLeft;
    int columns = 0;
    int rows = 0;
    /// Row by row from the bottom.
    std::vector<Ground> ground;
    /// In the same order.
    std::vector<Place> places;
    /// What is drawn, back to front.
    std::vector<std::shared_ptr<const ui::TileLayer>> layers;

    /// False beyond the edge.
    bool IsWalkable(Cell cell) const;
    /// The encounter region; 0 for none.
    int RegionAt(Cell cell) const;
    /// Null when there is none.
    const Place* PlaceAt(Cell cell) const;
    const Place* Find(PlaceKind kind, int id) const;

    /// The world point in the middle of the map.
    Vec2 Centre() const;
    /// Where a world point lies on a picture of the whole map: (0, 0) top left, (1, 1) bottom right.
    Vec2 PictureFraction(Vec2 point) const;

    /// The position in `ground`; none beyond the edge.
    std::optional<std::size_t> IndexOf(Cell cell) const;
};

}  // namespace gorvane
