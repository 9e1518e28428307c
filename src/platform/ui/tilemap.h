#pragma once

#include <cstdint>

#include "platform/ui/node.h"

namespace gorvane::ui {

/// A grid of pictures. Cell (x, y) has its centre at world point (x, y).
struct TileLayer {
    /// A picture that covers `cells`, reaching right and up from the cell it is placed in.
    struct Tile {
        std::string picture;
        Vec2 cells{1, 1};
    };

    Cell bottomLeft;
    int columns = 0;
    int rows = 0;
    std::vector<Tile> tiles;
    /// Row by row from the bottom: 0 for none, else 1 + an index into `tiles`.
    std::vector<std::uint16_t> cells;

    /// The pictures of the tiles that reach into an area of the world, each once. The area's (x, y) is its lowest
    /// corner, as y points up in the world.
    std::vector<std::string> PicturesWithin(const Rect& area) const;
};

/// Draws the cells in view of a tile layer. In a layout it is a child of a `Camera`, with the same `unit`.
class Tilemap : public Node {
public:
    void SetLayer(std::shared_ptr<const TileLayer> newLayer);

protected:
    bool Apply(const Attribute& attribute) override;
    void Draw(const Brush& brush) override;

private:
    std::shared_ptr<const TileLayer> layer;
    Vec2 largestTile;
    float unit = 1;
};

}  // namespace gorvane::ui
