/*
 * Checks how officers' job flags become the slots of the job board and the domestic bonuses, which
 * are counted separately from the slots.
 */
#include "town/rules/jobs.h"

#include <gmock/gmock.h>

#include "support/fixture_world.h"

namespace gorvane::testing {
namespace {

using namespace fixture;

TEST(Jobs, BonusesComeFromEveryHolderEvenOneWithoutASlot) {
    FixtureWorld world;
    world.StartAs(kOda);
    world.Recruit(kShingen).nakama_flag = 0;  // Gone with his house, and still on the roster before the holders.
    AllyStatus& keiji = world.Recruit(kKeiji, AllyJob::Agriculture);        // magic 30
    AllyStatus& magoichi = world.Recruit(kMagoichi, AllyJob::Agriculture);  // magic 55
    world.Recruit(kOkuni, AllyJob::Agriculture);                            // magic 75
    AllyStatus& musashi = world.Recruit(kMusashi, AllyJob::Policing);       // power 98
    AllyStatus& kanetsugu = world.Recruit(kKanetsugu, AllyJob::Business);   // magic 88
    // Written after later recruits, and compared by address below, so the roster must not move its
    // members as it grows.
    keiji.sessionBonusMag = 1;

    // Okuni is the third farmer and farming has two slots, so she is missing here yet still counts
    // towards agriBonus.
    EXPECT_EQ(InitSlotBushoFromFlags(world->roster), (JobSlots{&keiji, &magoichi, &kanetsugu, nullptr, &musashi}));

    world->roster.RecountDomesticBonuses();
    EXPECT_EQ(world->gameData.agriBonus, 21);
    EXPECT_EQ(world->gameData.busiBonus, 18);
    EXPECT_EQ(world->gameData.poliBonus, 25);
    EXPECT_EQ(world->roster.Hero()->current_maxHP, 121);
}

}  // namespace
}  // namespace gorvane::testing
