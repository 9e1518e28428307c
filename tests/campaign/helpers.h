/*
 * Gives the campaign tests their common matchers and the walks through scenes that they share.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/campaign.h"
#include "support/fixture_world.h"

namespace gorvane::testing {

using namespace fixture;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The ids keep the order of the roster, so ElementsAre also checks who stands first.
inline std::vector<int> RosterIds(const Core& core) {
    std::vector<int> ids;
    for (const AllyStatus& ally : core.roster.allyStatusList) ids.push_back(ally.chara_id);
    return ids;
}

/// From the title to the list of daimyo, on Normal.
inline Player& NewGame(Player& player) {
    return player.Open("Title").Left().Submit(2).WaitForScene("DaimyoSelect2");
}

// Enter is pressed until the page text is gone, so the number of pages may change without breaking
// the tests.
inline Player& ThroughTheTutorial(Player& player) {
    player.WaitForScene("Tutorial").PressUntil(Key::Enter, [&] { return !player.IsVisible("pageText"); });
    return player.WaitForScene("MainMap");
}

}  // namespace gorvane::testing
