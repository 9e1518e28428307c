#include "worldmap/map_context.h"

namespace gorvane {

void MapContext::StartFieldBattle() {
    StorePosition();
    game.gameData.isDungeonBattle = false;
    game.gameData.currentDungeonID = 0;
    game.fader.FadeAndLoad("Battle");
}

}  // namespace gorvane
