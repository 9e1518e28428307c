#pragma once

#include "worldmap/map_context.h"
#include "worldmap/map_panel.h"
#include "worldmap/rules/event_decision.h"
#include "worldmap/rules/event_effects.h"

namespace gorvane {

/// Decides and shows the campaign's events. It keeps nothing of its own: what is pending is in `GameData`.
class EventManager : public MapPiece {
public:
    EventManager(MapContext& context, const EventTables& eventTables);

    /// Decides what follows the conquest that has just advanced the turn, and starts counting steps.
    void OnDungeonReturn();
    /// Counts a step. True when an event was shown on it, which then does nothing else.
    Sequence<bool> OnPlayerStep();
    /// Shows the event that the last screen left for the map, if there is one.
    Sequence<> ReplayOnMapLoad();
    /// The picture of that event, so that it can be prepared before the map loads; none when there is none.
    static std::vector<std::string> PictureOnMapLoad(const GameData& data, const EventTables& tables);

private:
    Sequence<bool> FirePendingEvent();
    /// Said as soon as the event is under way, before its text is read.
    static void ReportFired();
    Sequence<> RunShiro999Sequence(const EventData& summons);
    Sequence<> RevealFinalCastle(PreparedEvent reveal);
    Sequence<> ShowEventSequence(PreparedEvent event, bool suppressOpenSE = false);
    EventChances Chances() const;

    const EventTables& tables;
    StoryPanel eventPanel{game, Find("EventPanel"), "EventImage", "EventText"};
    Clip eventOpenSE = Tuning<Clip>("eventOpenSE", "");
    bool stopBgmDuringSE = Tuning("stopBgmDuringSE", true);
    float eventCloseGuardSeconds = Tuning("eventCloseGuardSeconds", 0.25f);
};

}  // namespace gorvane
