#pragma once

#include "support/player.h"

namespace gorvane::testing {

/// Leaves the scenes that the menus lead to without controllers, so that what was handed to them can still be read.
inline Player& WithIdleNeighbours(Player& player) {
    Engine& engine = player.TheGame().engine;
    for (const char* scene : {"MainMap", "Warp", "BushoList", "Town", "Forge"}) {
        engine.scenes.Register(scene, [&engine](const ui::Ref<>& /*root*/) {
            return std::make_unique<SceneController>(engine.scheduler);
        });
    }
    return player;
}

}  // namespace gorvane::testing
