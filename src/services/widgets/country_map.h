#pragma once

#include "services/screen.h"

namespace gorvane {

/// The template "CountryMap": a picture of the whole country, with a marker on one place.
/// The places come from the world map's own file, so the two cannot disagree.
class CountryMap : public Presenter {
public:
    CountryMap(Game& owner, ui::Ref<> picture);

    /// From the top left corner of the picture; none for a place that is not on the map.
    std::optional<Vec2> PointOfCastle(int shiroId) const { return PointOf(PlaceKind::Castle, shiroId); }
    std::optional<Vec2> PointOfTown(int townId) const { return PointOf(PlaceKind::Town, townId); }

    /// Hides the marker when the place is not on the map.
    void MarkCastle(int shiroId) { Mark(PointOfCastle(shiroId)); }
    void MarkTown(int townId) { Mark(PointOfTown(townId)); }

private:
    std::optional<Vec2> PointOf(PlaceKind kind, int id) const;
    void Mark(std::optional<Vec2> point);

    ui::Ref<> marker = Find("mapMarker");
};

}  // namespace gorvane
