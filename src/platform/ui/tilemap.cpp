/*
 * Works out which tiles of a layer touch an area, either to list their pictures or to draw them. A
 * tile reaches right and up from its cell, so one whose cell is out of view may still show;
 * `SetLayer` therefore measures the largest tile and `Draw` widens its search by that much. The
 * world's y points up and the brush's points down, hence the changed signs in `Draw`.
 */
#include "platform/ui/tilemap.h"

#include "platform/base/numbers.h"
#include "platform/ui/stage.h"

namespace gorvane::ui {

std::vector<std::string> TileLayer::PicturesWithin(const Rect& area) const {
    std::vector<bool> seen(tiles.size());
    std::vector<std::string> pictures;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // `cells` must hold columns x rows numbers, none above `tiles.size()`, as nothing here
            // checks the index.
            const std::size_t number = cells[row * columns + column];
            if (number == 0 || seen[number - 1]) continue;
            const Tile& tile = tiles[number - 1];
            if (Rect::At((bottomLeft + Cell{column, row}).Centre() - Vec2{0.5f, 0.5f}, tile.cells).Overlaps(area)) {
                seen[number - 1] = true;
                pictures.push_back(tile.picture);
            }
        }
    }
    return pictures;
}

void Tilemap::SetLayer(std::shared_ptr<const TileLayer> newLayer) {
    layer = std::move(newLayer);
    // Reset first, so that the reach of the previous layer's tiles does not linger.
    largestTile = {};
    if (!layer) return;
    for (const TileLayer::Tile& tile : layer->tiles) {
        largestTile = {std::max(largestTile.x, tile.cells.x), std::max(largestTile.y, tile.cells.y)};
    }
}

bool Tilemap::Apply(const Attribute& a) {
    if (!a.Is("unit")) return Node::Apply(a);
    // The lower limit keeps `Draw` from dividing by zero.
    unit = std::max(a.Number(), 0.01f);
    // It has no extent of its own, which would get it culled: it is the point where the world's origin lies.
    SetSize({});
    return Node::Apply({"anchor", "center"});
}

void Tilemap::Draw(const Brush& brush) {
    if (!layer) return;
    const Rect view = brush.VisibleArea();
    const Vec2 corner = layer->bottomLeft.Centre() - Vec2{0.5f, 0.5f};
    // With a unit of 50, a view starting at 500, a corner at -0.5 and tiles up to 3 wide, this
    // gives floor(10 + 0.5 - 3) = 7. Column 8 spans 7.5 to 10.5 with such a tile, so it does reach
    // into view.
    const int firstColumn = std::max(FloorToInt(view.x / unit - corner.x - largestTile.x), 0);
    const int lastColumn = std::min(FloorToInt(view.Right() / unit - corner.x), layer->columns - 1);
    const int firstRow = std::max(FloorToInt(-view.Bottom() / unit - corner.y - largestTile.y), 0);
    const int lastRow = std::min(FloorToInt(-view.y / unit - corner.y), layer->rows - 1);

    // Upper rows go first, so a tall tile covers what stands in the rows above its own.
    for (int row = lastRow; row >= firstRow; --row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const std::size_t number = layer->cells[row * layer->columns + column];
            if (number == 0) continue;
            const TileLayer::Tile& tile = layer->tiles[number - 1];
            const Vec2 foot = corner + Cell{column, row}.Centre();
            // The top edge is the negated upper end: a tile 2 high with its foot at 1.5 runs from
            // -3.5 to -1.5, times the unit.
            const Rect target = Rect::At(Vec2{foot.x, -foot.y - tile.cells.y} * unit, tile.cells * unit);
            const Picture* picture = target.Overlaps(view) ? OwnStage()->pictures.Load(tile.picture) : nullptr;
            if (picture) brush.Draw(*picture, Rect::At({}, *picture->size), target);
        }
    }
}

}  // namespace gorvane::ui
