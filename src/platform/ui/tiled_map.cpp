/*
 * Reads the XML text of a TMX map into a `TiledMap`. `ParseTiledMap` checks the XML and the map's
 * size first, because `ReadLayer` holds each layer to columns times rows; tile sets, layers and
 * objects follow. A missing attribute reads as an empty string or 0 rather than as an error, so
 * what gets rejected is broken XML, a map without a size and a layer with bad or miscounted cells.
 */
#include "platform/ui/tiled_map.h"

#include <charconv>
#include <cstdint>

#include <pugixml.hpp>

#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace gorvane::ui {
namespace {

/// The bits above these say how a tile is flipped.
constexpr std::uint32_t kTileNumberMask = 0x0FFFFFFF;

TiledProperties PropertiesOf(pugi::xml_node element) {
    TiledProperties properties;
    for (const pugi::xml_node property : element.child("properties").children("property")) {
        // A name given twice keeps its last value.
        properties.values[property.attribute("name").value()] = property.attribute("value").value();
    }
    return properties;
}

std::string TypeOf(pugi::xml_node element) {
    // `class` counts only where `type` is missing; a `type` that is present but empty still wins.
    return element.attribute("type").as_string(element.attribute("class").value());
}

Vec2 PairOf(pugi::xml_node element, const char* x, const char* y) {
    return {element.attribute(x).as_float(), element.attribute(y).as_float()};
}

void ReadTileSet(pugi::xml_node set, TiledMap& map) {
    for (const pugi::xml_node tile : set.children("tile")) {
        const pugi::xml_node image = tile.child("image");
        // Cells use map-wide numbers: in a set whose `firstgid` is 101, the tile with id 4 is
        // filed under 105. A tile without an `image` element gets an empty path and a zero size.
        map.tiles[SaturatingAdd(set.attribute("firstgid").as_int(), tile.attribute("id").as_int())] = {
            TypeOf(tile), image.attribute("source").value(), PairOf(image, "width", "height"), PropertiesOf(tile)};
    }
}

TiledLayer ReadLayer(pugi::xml_node element, std::int64_t cellCount) {
    TiledLayer layer{element.attribute("name").value(), {}};
    const std::string_view csv = element.child_value("data");
    const char* const end = csv.data() + csv.size();
    for (const char* at = csv.data(); at != end;) {
        // Line ends written as "\r\n" arrive here as '\n', since pugixml converts them by default.
        if (*at == ',' || *at == '\n' || *at == ' ') {
            ++at;
            continue;
        }
        std::uint32_t number = 0;
        // Read as unsigned because a flip bit can lift a number past the range of `int`:
        // 2147483653 is 0x80000005, which the mask turns into tile 5. A minus sign or a number
        // beyond 32 bits ends in the error below.
        const auto [next, error] = std::from_chars(at, end, number);
        if (error != std::errc()) {
            throw TiledMapError(fmt::format("layer \"{}\": cell {} is not a number", layer.name, layer.cells.size()));
        }
        layer.cells.push_back(static_cast<int>(number & kTileNumberMask));
        at = next;
    }
    // Separators are skipped without being counted, so "1,,2" yields two cells and this check is
    // what notices the gap.
    if (std::ssize(layer.cells) != cellCount) {
        throw TiledMapError(
            fmt::format("layer \"{}\" has {} cells, not {}", layer.name, layer.cells.size(), cellCount));
    }
    return layer;
}

}  // namespace

int TiledProperties::Int(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? 0 : ParseInt(found->second).value_or(0);
}

TiledMap ParseTiledMap(std::string_view text) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size()); !parsed) {
        const auto line = 1 + std::ranges::count(text.substr(0, parsed.offset), '\n');
        throw TiledMapError(fmt::format("line {}: {}", line, parsed.description()));
    }
    const pugi::xml_node root = document.child("map");
    TiledMap map;
    map.columns = root.attribute("width").as_int();
    map.rows = root.attribute("height").as_int();
    map.tileSize = PairOf(root, "tilewidth", "tileheight");
    // The comparison is negated so that a NaN tile size is refused too; `< 1` would let it
    // through. XML without a `map` element also ends here, as its sizes read as 0.
    if (map.columns < 1 || map.rows < 1 || !(map.tileSize.x >= 1 && map.tileSize.y >= 1)) {
        throw TiledMapError("the map has no size");
    }
    map.backgroundColor = root.attribute("backgroundcolor").value();
    map.properties = PropertiesOf(root);

    for (const pugi::xml_node set : root.children("tileset")) ReadTileSet(set, map);
    for (const pugi::xml_node layer : root.children("layer")) {
        // Widened before multiplying: 100000 x 100000 cells would overflow a 32-bit `int`.
        map.layers.push_back(ReadLayer(layer, std::int64_t{map.columns} * map.rows));
    }
    for (const pugi::xml_node group : root.children("objectgroup")) {
        for (const pugi::xml_node object : group.children("object")) {
            map.objects.push_back(
                {group.attribute("name").value(), TypeOf(object), PairOf(object, "x", "y"), PropertiesOf(object)});
        }
    }
    return map;
}

}  // namespace gorvane::ui
