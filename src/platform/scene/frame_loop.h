#pragma once

#include "platform/scene/engine.h"

namespace gorvane {

/// Steps the engine sixty times a second by the wall clock, until it quits.
void RunInRealTime(Engine& engine);

}  // namespace gorvane
