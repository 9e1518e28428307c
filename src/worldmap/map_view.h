#pragma once

#include "platform/ui/camera.h"
#include "worldmap/map_context.h"
#include "worldmap/place_icons.h"

namespace gorvane {

/// What is seen of the map while walking: the ground, the places, the hero, and the year, season and gold.
class MapView : public MapPiece {
public:
    explicit MapView(MapContext& context);

    /// The ground pictures that the map's first frame will show, so that they can be prepared before it loads.
    static std::vector<std::string> GroundInFirstView(Game& game);

    void Face(ui::Direction direction);
    void ShowHotkeyHint(bool show) { hotkeyHint->SetShown(show); }
    /// Brings the castles' colours and the landmarks up to date.
    void RefreshIcons();
    /// At the end of every frame. The camera glides towards `groundPosition`; the first time, it jumps there.
    void Update(Vec2 groundPosition);

private:
    void ShowHero();
    void Follow(Vec2 groundPosition);
    void ShowCalendarAndGold();
    void LogCastles() const;

    ui::Ref<ui::Camera> camera = Find<ui::Camera>("camera");
    ui::Ref<> hero = Find("hero");
    ui::Ref<> halo = Find("halo");
    ui::Ref<ui::Label> yearText = Find<ui::Label>("YearText");
    ui::Ref<> season = Find("season");
    ui::Ref<ui::Label> goldText = Find<ui::Label>("GoldText");
    ui::Ref<> hotkeyHint = Find("hotkeyHint");
    PlaceIcons icons{game, camera};

    /// The part of the remaining way that the camera covers in a frame.
    float smoothSpeed = camera->Tuning("smoothSpeed", 0.125f);
    Vec2 offset = camera->Tuning("offset", Vec2{});
    bool initialized = false;
};

}  // namespace gorvane
