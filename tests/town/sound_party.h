#pragma once

#include <gtest/gtest.h>

#include "core/core.h"
#include "platform/base/numbers.h"

namespace gorvane::testing {

/// The hero leads a party of at most four; each sub-commander serves exactly one member, a member without one has
/// nothing lent; every item is worn by the one it says, or by nobody.
inline void ExpectSoundParty(Core& core) {
    const auto party = core.roster.GetOrderedPartyAllies();
    ASSERT_FALSE(party.empty());
    EXPECT_EQ(party.front()->chara_id, core.gameData.mainCharaId);
    EXPECT_LE(Count(party), AllyStatusManager::kMaxPartySize);
    for (const AllyStatus& ally : core.roster.allyStatusList) {
        const auto superiors = std::ranges::count(party, ally.chara_id, &AllyStatus::subCommanderId);
        EXPECT_EQ(superiors, ally.party_flag == AllyJob::SubCommander ? 1 : 0) << ally.chara_id;
        if (ally.subCommanderId == 0) EXPECT_EQ(ally.subBonusPower + ally.subBonusMag + ally.subBonusAgi, 0);
    }
    for (const InventoryRecord& item : core.inventory.inventoryList) {
        for (const AllyStatus& ally : core.roster.allyStatusList) {
            EXPECT_EQ(std::ranges::count(ally.Equipment(), item.inv_id), item.owner == ally.chara_id ? 1 : 0);
        }
    }
}

}  // namespace gorvane::testing
