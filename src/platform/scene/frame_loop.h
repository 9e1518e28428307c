#pragma once

#include <chrono>

#include "platform/scene/engine.h"

namespace gorvane {

/// The time the frame loop reads and waits on.
class WallTime {
public:
    using Point = std::chrono::steady_clock::time_point;

    virtual ~WallTime() = default;
    virtual Point Now() = 0;
    virtual void SleepUntil(Point when) = 0;
};

/// Steps the engine sixty times a second by the wall clock, until it quits.
void RunInRealTime(Engine& engine);
/// The same by another clock.
void RunInRealTime(Engine& engine, WallTime& time);

}  // namespace gorvane
