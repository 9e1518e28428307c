/*
 * Checks the forging rules straight on game data, with no screen: the level forged at, its price,
 * the base item drawn and the exchange of an old item for a new one. Worlds, tables and random
 * draws are built inside each test, so the order of the tests does not matter.
 */
#include "town/rules/forging.h"

#include <gmock/gmock.h>

#include "support/fixture_world.h"
#include "support/log_capture.h"

namespace gorvane::testing {
namespace {

using namespace fixture;

TEST(Forging, WorksAtTheHerosLevelOrElseThePartysAverage) {
    struct Case {
        int hero, katsuie, hideyoshi, expected;
    };
    // Hideyoshi's level counts, Keiji's does not; halves go to the even neighbour.
    for (const Case& c : {Case{7, 50, 50, 7}, {1, 50, 50, 1}, {0, 3, 4, 4}, {0, 2, 3, 2}, {0, 0, 0, 1}}) {
        FixtureWorld world;
        world.StartAs(kOda);
        // Keiji is idle, and at 99 he would push an average far past the expected values if he
        // were counted.
        world.Recruit(kKeiji).current_level = 99;
        world->roster.Hero()->current_level = c.hero;
        // Takes the hero out of the average as well. With his zero counted, 0, 3 and 4 would
        // average 2.33, not the 3.5 that rounds to 4.
        world->roster.Hero()->party_flag = AllyJob::None;
        world->roster.Find(kKatsuie)->current_level = c.katsuie;
        world->roster.Find(kHideyoshi)->current_level = c.hideyoshi;
        EXPECT_EQ(GetPlayerLevel(*world), c.expected);
    }
    FixtureWorld alone;
    alone->roster.Add(*alone->masterData.FindAlly(kKeiji)).current_level = 9;
    EXPECT_EQ(GetPlayerLevel(*alone), 1) << "no hero and nobody in the party";
}

TEST(Forging, PricesByTheFirstTierThatHoldsTheLevel) {
    const std::pair<int, int> cases[] = {{1, 25}, {10, 25}, {11, 100}, {30, 250}, {31, 1000}, {50, 2500}, {100, 5000}};
    for (const auto& [level, cost] : cases) EXPECT_EQ(CalcGenerateCostByLevel(level, kDefaultGenerateTiers), cost);

    // The tiers overlap, leave a gap and hold a negative cost. Level 7 fits the first two and pays
    // the first one's 10, 12 meets -3 and pays 0, and 25 falls between 20 and 30 and pays the last
    // tier's 70.
    const LevelCostTier odd[] = {{1, 9, 10}, {5, 20, -3}, {30, 40, 70}};
    EXPECT_EQ(CalcGenerateCostByLevel(7, odd), 10);
    EXPECT_EQ(CalcGenerateCostByLevel(12, odd), 0);
    EXPECT_EQ(CalcGenerateCostByLevel(25, odd), 70);
    EXPECT_EQ(CalcGenerateCostByLevel(25, {}), 0);
}

TEST(Forging, PicksARareItemOrAKindOfTheLevelsBand) {
    MasterTables tables;
    tables.forgeRareItemIds = {"w_rare", "a_rare"};
    tables.forgeNormalItemIds = {"w_plain"};
    tables.normalDropDataList = {
        {1, 10, {"r_1", "w_1", "c_1", "w_2", "w_3"}}, {11, 20, {"c_1", "c_2"}}, {21, 30, {}}, {21, 40, {"s_1"}}};
    struct Case {
        int level;
        float rareDraw;
        std::deque<int> picks;
        const char* expected;
    };
    // A draw of 0.049 is rare and 0.05 no longer is. Then {0, 2} takes the weapons and the third
    // of them. At level 21 the first matching band is empty, so the normal list serves although a
    // later band also covers 21; 41 is outside the bands.
    const Case cases[] = {
        {1, 0.049f, {1}, "a_rare"}, {1, 0.05f, {0, 2}, "w_3"},  {10, 0.5f, {1, 0}, "r_1"},
        {11, 0.5f, {1}, "c_2"},     {21, 0.5f, {0}, "w_plain"}, {41, 0.5f, {0}, "w_plain"},
    };
    for (const Case& c : cases) {
        ScriptedRandom random;
        random.values = {c.rareDraw};
        random.integers = c.picks;
        EXPECT_EQ(PickBaseItemId(tables, c.level, random), c.expected);
    }

    LogCapture log;
    Random random;
    EXPECT_EQ(PickBaseItemId({}, 1, random), "w_001");
    EXPECT_TRUE(log.Has("[Forge] No candidates to pick"));
}

TEST(Forging, AReforgedItemIsANewOneThatNobodyWears) {
    FixtureWorld world;
    world.StartAs(kOda);
    AllyStatus& hero = *world->roster.Hero();
    const int old = world.Equip(hero, "w_002");
    // A full copy, so that a refused exchange can be shown to have changed nothing.
    const auto before = world->inventory.inventoryList;

    EXPECT_EQ(AcquireItem(*world, {"w_unknown"}, old), Acquired::Failed);
    EXPECT_EQ(AcquireItem(*world, {"w_002"}, 999), Acquired::Failed);
    EXPECT_EQ(world->inventory.inventoryList, before);

    EXPECT_EQ(AcquireItem(*world, {"w_002", 1, 1}, old), Acquired::Added);
    EXPECT_EQ(world->inventory.Find(old), nullptr);
    // The slot must be emptied along with the record, or it would keep the id of an item that is
    // gone.
    EXPECT_EQ(hero.Equip_weapon, 0);
    EXPECT_EQ(world->inventory.inventoryList.back().quality_level, 1);
}

}  // namespace
}  // namespace gorvane::testing
