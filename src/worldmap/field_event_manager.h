#pragma once

#include "worldmap/map_context.h"
#include "worldmap/map_panel.h"
#include "worldmap/rules/field_events.h"

namespace gorvane {

/// Draws and shows the small happenings of the road.
class FieldEventManager : public MapPiece {
public:
    FieldEventManager(MapContext& context, const EventTables& eventTables) : MapPiece(context), tables(eventTables) {}

    /// For a plain step. True when a row was drawn, which takes the place of the step's encounter.
    Sequence<bool> TryTriggerOnMove();

private:
    Sequence<> RunAndShowEvent(const FieldEventRow& row);
    Sequence<> ShowEvent(const FieldEventRow& row, FieldTokens tokens);

    const EventTables& tables;
    StoryPanel panel{game, Find("fieldEventPanel"), "fieldEventImage", "fieldEventText"};
    Path eventImageResourcesFolder = Tuning<std::string>("eventImageResourcesFolder", "FieldEvent");
    Clip fieldEventSEClip = Tuning<Clip>("fieldEventSEClip", "");
    FieldEventOdds odds{Tuning("baseOccurProbability", FieldEventOdds().baseOccurProbability),
                        Tuning("preventSameEventConsecutively", FieldEventOdds().preventSameEventConsecutively)};
    double suppressUntilTime = 0;
};

}  // namespace gorvane
