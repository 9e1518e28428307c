#pragma once

#include <functional>

#include "services/game.h"

namespace gorvane {

/// Calls `spin` every `tickSeconds`, until Submit stops the reel (true) or Cancel abandons it.
/// The press that started it does neither.
Sequence<bool> SpinReel(Game& game, float tickSeconds, std::function<void()> spin);

}  // namespace gorvane
