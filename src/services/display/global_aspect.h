#pragma once

#include "platform/scene/engine.h"

namespace gorvane {

/// The largest rectangle of that width-to-height ratio in the middle of an area.
Rect FitAspect(const Rect& area, float aspect);

/// Keeps the picture 16:9 on any screen, inside a phone's safe area. What it leaves free stays black.
class GlobalAspect16x9 {
public:
    explicit GlobalAspect16x9(Engine& gameEngine) : engine(gameEngine) { Update(); }

    /// Once a frame, after everything else.
    void Update();

private:
    Engine& engine;
    Rect lastScreen;
    Rect lastSafe;
};

}  // namespace gorvane
