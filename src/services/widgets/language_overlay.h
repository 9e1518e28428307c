#pragma once

#include "services/game.h"

namespace gorvane {

/// Fades a panel in over the screen, waits until Japanese or English is chosen, and fades it out. There is no
/// other way to leave it. Applying the choice is up to the caller, who reads no input meanwhile. A caller whose screen
/// names its keys at its foot asks for `namesKeys`: the panel's dimming would darken that line, so the panel brings
/// its own, clear over the dimming.
Sequence<GameLanguage> AskLanguage(Game& game, GameLanguage initialHint, bool namesKeys = false);

}  // namespace gorvane
