#pragma once

#include "support/campaign.h"
#include "support/fixture_world.h"
#include "support/player.h"
#include "worldmap/player_controller.h"

namespace gorvane::testing {

/// Nobunaga on the fixture's map, with the typewriter off and no random encounter ahead.
class Traveller : public Player {
public:
    explicit Traveller(std::map<std::string, std::string> files = {}) : Player({.dataFiles = std::move(files)}) {
        BeginCampaign(*this, {.heroLevel = 30, .partyLevel = 30});
        Data().typewriterEnabled = false;
        Data().stepsSinceLastEncounter = kFarFromDanger;
    }

    static constexpr int kFarFromDanger = -1000;

    Traveller& StandAt(Cell cell) {
        Data().encounterPosition = MapPosition::At(cell.Centre());
        Open("MainMap").Heard();
        return *this;
    }

    /// Each step to its end.
    Traveller& Walk(Key direction, int steps = 1) {
        for (int i = 0; i < steps; ++i) Press(direction).Step(4);
        return *this;
    }

    /// Waits until the panel asks for a press, and gives it one.
    Traveller& Dismiss(std::string_view panel) {
        WaitFor(fmt::format("{}/nextMark", panel)).Submit();
        return *this;
    }

    Cell Position() { return TheGame().engine.scenes.Controller<PlayerController>()->GridPosition(); }
};

}  // namespace gorvane::testing
