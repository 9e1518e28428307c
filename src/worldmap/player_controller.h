#pragma once

#include "worldmap/all_map_panel.h"
#include "worldmap/castle_clear_panel.h"
#include "worldmap/event_manager.h"
#include "worldmap/field_event_manager.h"
#include "worldmap/map_places.h"
#include "worldmap/map_view.h"
#include "worldmap/recruit_offer.h"

namespace gorvane {

/// The scene "MainMap": the hero walks the country, a cell at a time.
/// One thing happens at a time. A step, with every panel that it opens, is one sequence, and no key is read here
/// until that has ended.
class PlayerController : public Screen {
public:
    PlayerController(Game& owner, ui::Ref<> sceneRoot, const EventTables& tables);

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    /// The hero's cell, which changes when a hop ends.
    Cell GridPosition() const { return gridPosition; }
    Vec2 GroundPosition() const { return gridPosition.Centre(); }
    /// Nothing is under way, so a direction would move the hero.
    bool IsIdle() const;
    /// The pictures that the map's first frame shows and its code adds: the ground around the hero, and the event
    /// that the last screen left for the map.
    static std::vector<std::string> PicturesOfArrival(Game& game, const EventTables& tables);

private:
    void Begin(Sequence<> sequence) { activity = sequences.Start(std::move(sequence)); }

    Sequence<> Arrive();
    Sequence<> GuardHotkeys(float seconds, int framesAfterRelease = 0);
    void OnCancelHotkey();
    Sequence<> ShowAllMap();
    void OpenMenu();

    void TryToMove(ui::Direction direction);
    Sequence<> MoveToCell(Cell target);
    Sequence<> Hop(Cell target);
    Sequence<> ResolveCell();
    void RollEncounter();

    MapContext map{game, root};
    MapView view{map};
    AllMapPanelController allMap{map};
    MapPlaces places{map};
    EventManager events;
    FieldEventManager fieldEvents;
    CastleClearPanel castleClear{map, events, places};
    RecruitOffer recruit{map};

    float moveDuration = Tuning("moveDuration", 0.2f);
    float enemyEncounterProbability = Tuning("enemyEncounterProbability", 0.2f);
    float escIgnoreDuration = Tuning("escIgnoreDuration", 0.2f);

    Cell gridPosition;
    bool isHopping = false;
    SequenceHandle activity;
    /// Submit and Cancel do nothing while it runs.
    SequenceHandle hotkeyGuard;
    double lastEscTime = -999;
};

}  // namespace gorvane
