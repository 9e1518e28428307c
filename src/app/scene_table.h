#pragma once

namespace gorvane {

class Game;

/// Tells the game which controller runs which scene, and asks for the first one.
void Launch(Game& game);

}  // namespace gorvane
