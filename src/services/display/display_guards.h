#pragma once

#include "platform/scene/engine.h"

namespace gorvane {

/// Starts the game in a full-screen window, and lets F11 switch between that and a window of 90% of the display.
class F11DisplayToggle {
public:
    explicit F11DisplayToggle(Engine& gameEngine) : engine(gameEngine) { engine.host.display.EnterFullscreenWindow(); }

    void Update();

private:
    Engine& engine;
};

/// Keeps a phone in landscape, following the device from one landscape side to the other.
class AndroidLandscapeGuard {
public:
    explicit AndroidLandscapeGuard(Engine& gameEngine) : engine(gameEngine) { Check(true); }

    void Update();

private:
    void Check(bool force);

    Engine& engine;
    Orientation lastLandscape = Orientation::LandscapeLeft;
    double nextCheckTime = 0;
};

}  // namespace gorvane
