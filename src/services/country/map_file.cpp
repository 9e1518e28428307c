/*
 * Turns the XML of a tile map into a `WorldMap`, all or nothing: a fault in the content throws,
 * and no half-read map comes back. `LoadWorldMap` gets the text and turns a failure into a log
 * entry, `ParseWorldMap` checks that the text is XML with a map in it, and `MapParser` walks the
 * elements. The parser keeps what it has read so far as shared state, so bounds, tile sets, layers
 * and places have to be read in that order. The file counts rows from the top and `WorldMap` from
 * the bottom, so cells are turned over on the way in.
 */
#include "services/country/map_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>

#include <pugixml.hpp>

#include "core/masterdata/data_files.h"
#include "core/masterdata/find_row.h"
#include "core/masterdata/table.h"
#include "platform/base/file_system.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace gorvane {
namespace {

using Xml = pugi::xml_node;

/// Keeps a damaged number from asking for all the memory there is.
constexpr int kLongestSide = 4096;

// Ties an object's type name in the file to a `PlaceKind` and to the property that holds its id.
// The property names differ from type to type, so `ReadPlace` takes them from here.
struct PlaceType {
    std::string_view name;
    PlaceKind kind;
    const char* idProperty;
};

constexpr std::array kPlaceTypes{
    PlaceType{"CastleTile", PlaceKind::Castle, "shiro_id"},
    PlaceType{"TownTile", PlaceKind::Town, "town_id"},
    PlaceType{"MeishoTile", PlaceKind::Landmark, "meishoId"},
    PlaceType{"DungeonTile", PlaceKind::Dungeon, "dungeonID"},
};

// Names the element by its `name`, or by its `id` if it has no such attribute, as in "<object 12>
// is not on the map".
[[noreturn]] void Reject(Xml element, std::string_view fault) {
    const std::string_view label = element.attribute("name").as_string(element.attribute("id").value());
    throw DataError(fmt::format("<{}{}{}> {}", element.name(), label.empty() ? "" : " ", label, fault));
}

// Both bounds are allowed values. pugixml gives empty text for an attribute that is not there, so
// a missing number goes through the same check as a malformed one.
int Integer(Xml element, std::string_view name, std::string_view text, int min, int max) {
    const std::optional<int> value = ParseInt(text);
    if (value && *value >= min && *value <= max) return *value;
    Reject(element, fmt::format("has {} \"{}\", which is not an integer from {} to {}", name, text, min, max));
}

int IntAttribute(Xml element, const char* name, int min, int max = INT_MAX) {
    return Integer(element, name, element.attribute(name).value(), min, max);
}

// The result is a null node if either step finds nothing. pugixml lets a null node be queried
// further, so callers can ask for its `value` without a test.
Xml Property(Xml element, const char* name) {
    return element.child("properties").find_child_by_attribute("property", "name", name);
}

int IntProperty(Xml element, const char* name, int min = 0, int max = INT_MAX) {
    return Integer(element, name, Property(element, name).attribute("value").value(), min, max);
}

/// "../Images/Map/town.png" gives "Images/Map/town".
std::string ResourcePath(Xml image) {
    // The source is relative to the map's own folder: "Maps/../Images/Map/town.png" normalises to
    // "Images/Map/town.png". An absolute source replaces the folder when joined, and one that
    // climbs too far keeps a leading "..", so the next line can tell both.
    const Path path = (Path(kMapFile).parent_path() / image.attribute("source").value()).lexically_normal();
    if (path.is_absolute() || *path.begin() == "..") Reject(image, "names a picture outside the data folder");
    return (path.parent_path() / path.stem()).generic_string();
}

// Good for one map: `Parse` can only be called on an rvalue, since it moves the finished map out.
class MapParser {
public:
    explicit MapParser(Xml mapElement) : root(mapElement) {}

    WorldMap Parse() && {
        ReadBounds();
        // All tile sets come before the first layer, because layers look up their regions and
        // pictures by tile number.
        for (const Xml tileSet : root.children("tileset")) ReadTileSet(tileSet);
        for (const Xml layer : root.children("layer")) ReadLayer(layer);
        for (const Xml group : root.children("objectgroup")) {
            for (const Xml object : group.children("object")) ReadPlace(object);
        }
        // `CellOf` has let in only cells on the map and `ReadPlace` only one place per cell, so
        // each place has an index and no two are equal.
        std::ranges::sort(map.places, {}, [&](const Place& place) { return map.IndexOf(place.cell); });
        return std::move(map);
    }

private:
    void ReadBounds() {
        if (root.attribute("infinite").as_bool()) Reject(root, "is infinite");
        map.columns = IntAttribute(root, "width", 1, kLongestSide);
        map.rows = IntAttribute(root, "height", 1, kLongestSide);
        cellPixels = Cell{IntAttribute(root, "tilewidth", 1), IntAttribute(root, "tileheight", 1)}.Centre();
        // `originRow` counts from the top. With 10 rows, `originColumn` 3 and `originRow` 4, the
        // bottom left cell is (-3, 4 - 9) = (-3, -5), and the origin, 5 rows above the bottom,
        // comes out as y = 0.
        map.bottomLeft = {-IntProperty(root, "originColumn", -kLongestSide, kLongestSide),
                          IntProperty(root, "originRow", -kLongestSide, kLongestSide) - (map.rows - 1)};
        map.ground.resize(static_cast<std::size_t>(map.columns) * map.rows);
    }

    void ReadTileSet(Xml tileSet) {
        if (tileSet.attribute("source")) Reject(tileSet, "is not embedded in the map");
        // Starting at 1 or more keeps 0 free, which in a layer means an empty cell.
        const int first = IntAttribute(tileSet, "firstgid", 1);
        for (const Xml tile : tileSet.children("tile")) {
            // A tile's `id` counts within its set, while layers use numbers that run across all
            // sets: id 4 in a set whose `firstgid` is 101 is tile 105.
            const int number = SaturatingAdd(first, IntAttribute(tile, "id", 0));
            if (Property(tile, "region_id")) regions[number] = IntProperty(tile, "region_id");
            if (const Xml image = tile.child("image")) {
                // The size is kept in cells, not pixels: a picture of 32 by 64 on cells of 32 by
                // 32 becomes 1 by 2.
                const Vec2 pixels = Cell{IntAttribute(image, "width", 1), IntAttribute(image, "height", 1)}.Centre();
                pictures[number] = {ResourcePath(image), {pixels.x / cellPixels.x, pixels.y / cellPixels.y}};
            }
        }
    }

    /// A layer's tile numbers, in the order of `WorldMap::ground`.
    std::vector<int> TileNumbers(Xml layer) const {
        const Xml data = layer.child("data");
        if (std::string_view(data.attribute("encoding").value()) != "csv") Reject(layer, "is not encoded as CSV");
        const std::vector<std::string_view> cells = Split(data.child_value(), ",");
        // With exactly one number for each cell, the index worked out below stays within
        // `numbers`.
        if (cells.size() != map.ground.size()) {
            Reject(layer, fmt::format("has {} cells in place of {}", cells.size(), map.ground.size()));
        }
        std::vector<int> numbers(cells.size());
        for (int i = 0; i < Count(cells); ++i) {
            // The first number is the top left cell. On a map of 3 columns and 2 rows, number 4 is
            // in the second row from the top, so `rowFromBottom` is 0 and it lands at index 1.
            const int rowFromBottom = map.rows - 1 - i / map.columns;
            numbers[rowFromBottom * map.columns + i % map.columns] = Integer(layer, "a cell", cells[i], 0, INT_MAX);
        }
        return numbers;
    }

    void ReadLayer(Xml layer) {
        const std::string_view name = layer.attribute("name").value();
        // The two data layers are recognised by name before visibility is looked at, so hiding
        // them in the editor does not change the rules of the map.
        if (name == "obstacle") {
            const std::vector<int> numbers = TileNumbers(layer);
            for (std::size_t i = 0; i < numbers.size(); ++i) map.ground[i].blocked = numbers[i] != 0;
        } else if (name == "enemyField") {
            const std::vector<int> numbers = TileNumbers(layer);
            // The lookup adds a 0 for a number it doesn't know, so empty cells and tiles without a
            // `region_id` both end up with region 0.
            for (std::size_t i = 0; i < numbers.size(); ++i) map.ground[i].region = regions[numbers[i]];
        } else if (layer.attribute("visible").as_bool(true)) {
            map.layers.push_back(std::make_shared<ui::TileLayer>(DrawnLayer(layer)));
        }
    }

    ui::TileLayer DrawnLayer(Xml layer) const {
        // Positions start at 1, so 65535 pictures are the most that a 16-bit cell can tell apart.
        if (pictures.size() > std::numeric_limits<std::uint16_t>::max()) Reject(root, "has too many pictures");
        ui::TileLayer drawn{map.bottomLeft, map.columns, map.rows, {}, {}};
        // Cells hold a position in `tiles` plus one, with 0 for nothing to draw. If the pictures
        // belong to tiles 5 and 9, a cell with 5 stores 1 and a cell with 9 stores 2.
        std::map<int, std::uint16_t> positions{{0, 0}};
        for (const auto& [number, tile] : pictures) {
            drawn.tiles.push_back(tile);
            positions[number] = static_cast<std::uint16_t>(drawn.tiles.size());
        }
        for (const int number : TileNumbers(layer)) {
            const auto position = positions.find(number);
            if (position == positions.end()) Reject(layer, fmt::format("shows tile {}, which has no picture", number));
            drawn.cells.push_back(position->second);
        }
        return drawn;
    }

    void ReadPlace(Xml object) {
        // Some versions of the editor call the type a class.
        const std::string_view typeName = object.attribute("type").as_string(object.attribute("class").value());
        const PlaceType* type = FindRow(kPlaceTypes, &PlaceType::name, typeName);
        if (!type) Reject(object, fmt::format("has the unknown type \"{}\"", typeName));

        Place place{type->kind, CellOf(object), IntProperty(object, type->idProperty)};
        if (place.kind == PlaceKind::Landmark) place.shiroRefId = IntProperty(object, "shiroRefId");
        // Checked before the place is added, or it would find itself.
        if (map.PlaceAt(place.cell)) Reject(object, "shares its cell with another place");
        map.places.push_back(place);
    }

    Cell CellOf(Xml object) const {
        // A missing or unreadable coordinate becomes -1, which falls in column or row -1 and is
        // refused below. With cells of 32 pixels, x = 70 is in column 2.
        const int column = FloorToInt(ParseFloat(object.attribute("x").value()).value_or(-1) / cellPixels.x);
        const int row = FloorToInt(ParseFloat(object.attribute("y").value()).value_or(-1) / cellPixels.y);
        if (column < 0 || column >= map.columns || row < 0 || row >= map.rows) Reject(object, "is not on the map");
        return map.bottomLeft + Cell{column, map.rows - 1 - row};
    }

    Xml root;
    WorldMap map;
    Vec2 cellPixels;
    // By tile number
    std::map<int, int> regions;
    std::map<int, ui::TileLayer::Tile> pictures;
};

}  // namespace

WorldMap ParseWorldMap(std::string_view text) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
        // The offset is where parsing stopped, so the line is one more than the number of line
        // breaks before it.
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw DataError(fmt::format("line {}: {}", line, result.description()));
    }
    if (!document.child("map")) throw DataError("there is no <map>");
    // The parser's nodes are handles into `document`, which has to stay alive until `Parse`
    // returns.
    return MapParser(document.child("map")).Parse();
}

WorldMap LoadWorldMap(const DataFiles& files) {
    const std::string path = files.PathOf(kMapFile);
    try {
        if (!files.DataFileExists(path)) throw DataError("not found");
        // Joining with line breaks lets the line number in a parse error match the file.
        return ParseWorldMap(Join(files.SafeReadAllLines(path), "\n"));
    } catch (const std::runtime_error& error) {
        log::Error("[Map] {}: {}", kMapFile, error.what());
        return {};
    }
}

}  // namespace gorvane
