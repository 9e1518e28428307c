#pragma once

namespace gorvane {

class Game;

/// Puts the volumes, the battle speed and the typewriter setting last chosen on the title into force.
void LoadUserSettingsFromPrefsAndApply(Game& game);
void SaveUserSettingsToPrefs(Game& game);

}  // namespace gorvane
