/*
 * Rounds the hero's position to a cell, so (3.4, 6.8) gives (3, 7), and starts battles outside
 * dungeons.
 */
#include "worldmap/map_context.h"

#include "platform/base/numbers.h"

namespace gorvane {

Cell MapContext::HeroCell() const {
    return {RoundToInt(heroPosition.x), RoundToInt(heroPosition.y)};
}

void MapContext::StartFieldBattle() {
    StorePosition();
    game.gameData.isDungeonBattle = false;
    game.gameData.currentDungeonID = 0;
    game.fader.FadeAndLoad("Battle");
}

}  // namespace gorvane
