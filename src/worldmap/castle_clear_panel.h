#pragma once

#include "worldmap/event_manager.h"
#include "worldmap/map_places.h"

namespace gorvane {

/// The return from a conquest: the only place where the turn advances.
class CastleClearPanel : public MapPiece {
public:
    CastleClearPanel(MapContext& context, EventManager& campaignEvents, MapPlaces& mapPlaces)
        : MapPiece(context), events(campaignEvents), places(mapPlaces) {}

    /// Announces the conquest, grants the shogunate's rewards and, at the turn limit, ends the campaign.
    Sequence<> ShowCastleClearPanel();

private:
    Sequence<> Announce();
    Sequence<> GrantRewards();

    EventManager& events;
    MapPlaces& places;
    MapPanel panel{game, Find("castleClearPanel")};
    ui::Ref<ui::Label> clearMessageText = Find<ui::Label>("clearMessageText");
    Clip castleClearSEClip = Tuning<Clip>("castleClearSEClip", "");
};

}  // namespace gorvane
