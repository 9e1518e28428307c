#include "services/widgets/country_map.h"

#include "platform/ui/tiled_map.h"

namespace gorvane {

CountryMap::CountryMap(Game& owner, ui::Ref<> picture) : Presenter(owner, std::move(picture)) {
    marker->Hide();
    try {
        const ui::TiledMap map =
            ui::ParseTiledMap(Join(game.dataFiles.SafeReadAllLines(game.dataFiles.PathOf("Maps/MainMap.tmx")), "\n"));
        const Vec2 extent = Cell{map.columns, map.rows}.Centre() * map.tileSize;
        for (const ui::TiledObject& object : map.objects) {
            const Vec2 place{object.position.x / extent.x, object.position.y / extent.y};
            if (object.type == "CastleTile") castles.emplace(object.properties.Int("shiro_id"), place);
            if (object.type == "TownTile") towns.emplace(object.properties.Int("town_id"), place);
        }
    } catch (const std::runtime_error& error) {
        log::Error("[CountryMap] {}", error.what());
    }
}

std::optional<Vec2> CountryMap::PointOf(const Places& places, int id) const {
    const auto found = places.find(id);
    if (found == places.end()) return std::nullopt;
    return found->second * root->Size();
}

void CountryMap::Mark(std::optional<Vec2> point) {
    marker->SetShown(point.has_value());
    if (point) marker->SetPosition(*point);
}

}  // namespace gorvane
