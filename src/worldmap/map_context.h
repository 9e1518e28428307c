#pragma once

#include "services/screen.h"
#include "worldmap/map_sound.h"

namespace gorvane {

/// What the pieces of the map screen share.
struct MapContext {
    Game& game;
    ui::Ref<> root;
    float inputDeadzone = root->Tuning("inputDeadzone", PlayerInputFacade::kDeadzone);
    MapSound sound{game};
    /// In world units. It follows the arc of a hop.
    Vec2 heroPosition = {};

    /// The cell nearest to the hero.
    Cell HeroCell() const;
    /// The map will put the hero back here when it is next opened.
    void StorePosition() { game.gameData.encounterPosition = MapPosition::At(heroPosition); }
    /// Flashes, and loads a battle that belongs to no dungeon.
    void StartFieldBattle();
};

/// A piece of the map screen. Its nodes and tuning values are those of the whole scene.
class MapPiece : public Presenter {
protected:
    explicit MapPiece(MapContext& context) : Presenter(context.game, context.root), map(context) {}
    ~MapPiece() = default;

    MapContext& map;
};

}  // namespace gorvane
