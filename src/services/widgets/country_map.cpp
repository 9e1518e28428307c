/*
 * Puts a marker on one place in a picture of the country, or hides it when the place is not found.
 */
#include "services/widgets/country_map.h"

namespace gorvane {

CountryMap::CountryMap(Game& owner, ui::Ref<> picture) : Presenter(owner, std::move(picture)) {
    marker->Hide();
}

std::optional<Vec2> CountryMap::PointOf(PlaceKind kind, int id) const {
    const Place* place = game.Country().Find(kind, id);
    if (!place) return std::nullopt;
    // A fraction of (0.25, 0.5) in a picture of 400 by 200 gives the point (100, 100).
    return game.Country().PictureFraction(place->cell.Centre()) * root->Size();
}

void CountryMap::Mark(std::optional<Vec2> point) {
    marker->SetShown(point.has_value());
    if (point) marker->SetPosition(*point);
}

}  // namespace gorvane
