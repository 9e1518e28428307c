#pragma once

#include <optional>

#include "worldmap/map_context.h"
#include "worldmap/place_icons.h"

namespace gorvane {

/// The country around the hero, seen from far above. He is always in the middle, under the marker.
class AllMapPanelController : public MapPiece {
public:
    explicit AllMapPanelController(MapContext& context);

    /// Until any press.
    Sequence<> Show();

private:
    ui::Ref<> allMapPanel = Find("allMapPanel");
    ui::Ref<ui::Camera> allMapCamera = Find<ui::Camera>("allMapCamera");
    /// Made when the overlay is first opened: most visits to the map never need them.
    std::optional<PlaceIcons> icons;
};

}  // namespace gorvane
