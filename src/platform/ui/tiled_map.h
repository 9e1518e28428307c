#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

namespace gorvane::ui {

struct TiledMapError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct TiledProperties {
    std::map<std::string, std::string, std::less<>> values;

    /// 0 for one that is missing or not a whole number.
    int Int(std::string_view name) const;
};

struct TiledTile {
    std::string type;
    /// For a tile with a picture of its own: its path from the map's folder, and its size in pixels.
    std::string image;
    Vec2 imageSize;
    TiledProperties properties;
};

struct TiledLayer {
    std::string name;
    /// Row by row from the top: 0 for none, else a tile's number.
    std::vector<int> cells;
};

struct TiledObject {
    std::string layer;
    std::string type;
    /// In pixels from the map's top left corner.
    Vec2 position;
    TiledProperties properties;
};

/// A finite map in the TMX format, with its tile sets embedded and its layers written as CSV.
struct TiledMap {
    int columns = 0;
    int rows = 0;
    Vec2 tileSize;
    std::string backgroundColor;
    TiledProperties properties;
    /// By the number that layers use. Only the tiles that the file says something about are here.
    std::map<int, TiledTile> tiles;
    std::vector<TiledLayer> layers;
    std::vector<TiledObject> objects;
};

/// Throws `TiledMapError`. Every layer it returns has exactly `columns` x `rows` cells.
TiledMap ParseTiledMap(std::string_view text);

}  // namespace gorvane::ui
