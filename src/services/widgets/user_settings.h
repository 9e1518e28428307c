#pragma once

namespace gorvane {

class Game;

/// Puts the player's stored volumes, battle speed and typewriter setting into force, as the title does when it starts
/// and after a slot is loaded.
void LoadUserSettingsFromPrefsAndApply(Game& game);
/// What the title's settings store: all four.
void SaveUserSettingsToPrefs(Game& game);
/// What the field menu's settings store: the volumes alone, since its battle speed and typewriter go with the campaign.
void SaveUserVolumesToPrefs(Game& game);

}  // namespace gorvane
