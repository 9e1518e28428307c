#pragma once

#include "services/game.h"

namespace gorvane {

/// Fades a panel in over the screen, waits until Japanese or English is chosen, and fades it out. There is no
/// other way to leave it. Applying the choice is up to the caller, who reads no input meanwhile.
Sequence<GameLanguage> AskLanguage(Game& game, GameLanguage initialHint);

}  // namespace gorvane
