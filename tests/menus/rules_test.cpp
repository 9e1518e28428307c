/*
 * Checks the rules behind the menus directly on the game's data, with no scene or key presses: the
 * order of lists, equipping, selling, healing and the pool of items carried over. The tests that
 * need an inventory and a roster share a fixture world started as Oda, which already holds items 1
 * and 2, so added items count from 3. The others build just the values they need. Random draws are
 * scripted or seeded, so the results repeat.
 */
#include <gmock/gmock.h>

#include "menus/equipment/ally_equip_display.h"
#include "menus/rules/carry_over.h"
#include "menus/rules/equipment.h"
#include "menus/rules/healing.h"
#include "support/fixture_world.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using enum EquipSlot;
using ::testing::ElementsAre;

class MenuRules : public ::testing::Test {
protected:
    MenuRules() { world.StartAs(kOda); }

    AllyStatus& Ally(int charaId) { return *world->roster.Find(charaId); }
    int Add(std::string_view itemId, int quality = 0, int prefix = 0) {
        return world->inventory.AddItemFromParams(itemId, quality, prefix);
    }
    // Returns the ids in the order of the rows, where 0 stands for the row that wears nothing. The
    // order is an index into kItemOrders, from 0 to 6 in these tests.
    std::vector<int> Listed(int charaId, EquipSlot slot, int order) {
        std::vector<int> ids;
        for (const auto& row : ListItemsForSlot(*world, charaId, slot, kItemOrders[order])) ids.push_back(row.inv_id);
        return ids;
    }

    FixtureWorld world;
};

TEST_F(MenuRules, ItemsAreListedBestFirstAndOldestFirstAmongEquals) {
    Add("w_002");        // 3: attack 7, defence -7
    Add("w_101");        // 4: attack 40, spell 7, speed 3
    Add("w_001", 0, 1);  // 5: attack 10 and a tenth more, HP 20
    Add("w_001", 0, 3);  // 6: attack 10, an eighth more spell, MP 10
    // The oldest item now stands last, so a tie that still lists the lower id first is settled by
    // the id and not by the place in the inventory.
    std::ranges::reverse(world->inventory.inventoryList);

    // One row for each order. In the fourth, item 4 with attack 40 leads, then 5 with 11, then 1
    // ahead of 6, and 3 with 7 comes last.
    const std::vector<int> expected[] = {
        {0, 6, 5, 4, 3, 1}, {0, 5, 1, 3, 4, 6}, {0, 6, 1, 3, 4, 5}, {0, 4, 5, 1, 6, 3},
        {0, 4, 6, 1, 3, 5}, {0, 1, 4, 5, 6, 3}, {0, 4, 1, 3, 5, 6},
    };
    for (int order = 0; order < 7; ++order) EXPECT_EQ(Listed(kNobunaga, Weapon, order), expected[order]) << order;
    // Shingen has no status to compare the items on, so they count as equal and fall back to the
    // order of their ids.
    EXPECT_THAT(Listed(kShingen, Weapon, 3), ElementsAre(0, 1, 3, 4, 5, 6)) << "nobody to try them on";
    EXPECT_THAT(Listed(kNobunaga, Armor, 5), ElementsAre(0, 2));
    EXPECT_THAT(Listed(kNobunaga, Acce2, 5), ElementsAre(0));
    const int crystal = Add("c_101");
    const int hat = Add("s_001");
    EXPECT_THAT(Listed(kNobunaga, Crystal, 0), ElementsAre(0, crystal));
    EXPECT_THAT(Listed(kNobunaga, Acce1, 0), ElementsAre(0, hat));
}

TEST_F(MenuRules, TheEquipmentScreenSwitchesBetweenPartyMembersInTheOrderOfTheirIds) {
    // Puts the roster out of order, so that the expected sequence can only come from sorting by
    // id.
    std::ranges::reverse(world->roster.allyStatusList);
    Ally(kKatsuie).party_flag = AllyJob::None;
    EXPECT_THAT(BuildEquipTargetOrder(world->roster), ElementsAre(kNobunaga, kHideyoshi));

    world->gameData.mainCharaId = kHideyoshi;
    EXPECT_EQ(DefaultEquipTarget(*world), kHideyoshi) << "the hero first";
    world->gameData.mainCharaId = kShingen;
    EXPECT_EQ(DefaultEquipTarget(*world), kNobunaga) << "a hero without a status gives way to the first by id";
    for (AllyStatus& ally : world->roster.allyStatusList) ally.party_flag = AllyJob::None;
    // With nobody left in the party the answer is 0, which is no character's id.
    EXPECT_EQ(DefaultEquipTarget(*world), 0);
}

TEST_F(MenuRules, EquippingFreesTheOldItemAndTakesTheNewOneFromItsWearer) {
    const int famed = Add("w_101");
    Equip(*world, kNobunaga, Weapon, 1);
    Equip(*world, kKatsuie, Weapon, famed);
    // Katsuie's own 23 and the 40 of the weapon.
    EXPECT_EQ(Ally(kKatsuie).atk, 63);

    // One call changes three things: Nobunaga rises from 45 to 85, Katsuie falls back to 23, and
    // item 1, which Nobunaga wore, has no owner again.
    EXPECT_TRUE(Equip(*world, kNobunaga, Weapon, famed));
    EXPECT_EQ(Ally(kNobunaga).atk, 85);
    EXPECT_EQ(Ally(kKatsuie).atk, 23);
    EXPECT_EQ(world->inventory.Find(1)->owner, 0);

    EXPECT_FALSE(Equip(*world, kNobunaga, Acce2, 1)) << "a sword is no ring";
    EXPECT_EQ(Ally(kNobunaga).Equip_Acce2, 0);
    const int sandals = Add("r_001");
    EXPECT_TRUE(Equip(*world, kNobunaga, Acce2, sandals));
    EXPECT_EQ(Ally(kNobunaga).Equip_Acce2, sandals);
    Unequip(*world, kNobunaga, Weapon);
    EXPECT_EQ(Ally(kNobunaga).atk, 45);
}

TEST_F(MenuRules, ExchangingTwoItemsThatGiveHpCostsNone) {
    Equip(*world, kNobunaga, Weapon, Add("w_001", 0, 1));
    Ally(kNobunaga).RestoreFully();
    // Both weapons carry prefix 1, which gives 20 HP, so the maximum is 120 before and after. If
    // HP were cut to 100 while neither was worn, the exchange would end at 100.
    Equip(*world, kNobunaga, Weapon, Add("w_002", 0, 1));
    EXPECT_EQ(Ally(kNobunaga).currentHP, 120);
}

TEST_F(MenuRules, OnlyFreeItemsSellAndAtAQuarterOfTheirPrice) {
    const struct {
        int invId, gold;
    } sales[] = {{Add("w_001"), 6}, {Add("w_002", 1), 25}, {Add("a_002", 1, 1), 75}};
    for (const auto& sale : sales) {
        world->roster.gold = 0;
        EXPECT_TRUE(Sell(*world, sale.invId));
        EXPECT_EQ(world->roster.gold, sale.gold);
    }
    Equip(*world, kKatsuie, Weapon, 1);
    // The three refusals are no item at all, an item that is being worn, and one that has already
    // been sold.
    for (const int refused : {0, 1, sales[0].invId}) EXPECT_FALSE(Sell(*world, refused));
    EXPECT_FALSE(CanSell(InventoryRecord{.item_id = "none"})) << "the none row of a slot's list";
    EXPECT_EQ(world->roster.gold, 75);
    EXPECT_EQ(world->inventory.inventoryList.size(), 2U);
}

TEST_F(MenuRules, OwnersAgreeWithSlotsAfterAnySequenceOfEquipsAndSales) {
    const std::array kinds{"w_001", "a_001", "c_101", "s_001", "r_001"};
    // The last id has no status: nobody can be equipped in his name.
    const std::array party{kNobunaga, kKatsuie, kHideyoshi, 9999};
    // The fixed seed gives the same sequence in each run, so a step named in a failure can be
    // reached again.
    Random dice(7);
    for (int step = 0; step < 600; ++step) {
        const int kind = dice.Range(0, 5);
        const auto slot = static_cast<EquipSlot>(kind);
        const int member = dice.Pick(party);
        const std::vector<int> rows = Listed(member, slot, 0);
        const int invId = dice.Pick(rows);
        // The item is picked before this, so a new one can be chosen from a later step on. Topping
        // up short lists keeps sales from emptying the inventory.
        if (rows.size() < 4) Add(kinds[kind]);
        if (dice.Range(0, 4) == 0) {
            Sell(*world, invId);
        } else if (!Equip(*world, member, slot, invId)) {
            Unequip(*world, member, slot);
        }

        // The same facts seen from both sides, the slots of the allies and the owners of the
        // items. Multimaps keep an item that two allies wear as two entries, where a map would
        // hide the second.
        std::multimap<int, int> worn, owned;
        for (const AllyStatus& ally : world->roster.allyStatusList) {
            for (const int id : ally.Equipment()) worn.emplace(id, ally.chara_id);
        }
        worn.erase(0);
        for (const InventoryRecord& item : world->inventory.inventoryList) {
            if (item.owner != 0) owned.emplace(item.inv_id, item.owner);
        }
        ASSERT_EQ(worn, owned) << "step " << step;
    }
}

TEST(EquipmentComparison, ShowsTheDifference) {
    EXPECT_EQ(MakeColoredString(5, 5), "5");
    // The difference is the second value less the first: 12 - 5 gives +7, and below, -2 - 5 gives
    // -7.
    EXPECT_EQ(MakeColoredString(5, 12), "<color=#0075FF>12(+7)</color>");
    EXPECT_EQ(MakeColoredString(5, -2), "<color=#FF6700>-2(-7)</color>");
}

TEST(FieldHealing, RollsFromThreeQuartersToAllAndRoundsHalvesToEven) {
    // A draw of 0 gives three quarters and 1 the whole. For spell 25 that is 18.75, rounded to 19,
    // or 25. Halves go to the even number: 12.5 becomes 12 and 13.5 becomes 14. A draw of 0.5
    // takes seven eighths, so 54 gives 47.25 and then 47. The stat "mag" is read from spell, hence
    // 50.
    const struct {
        const char* stat;
        float rate, draw;
        int amount;
    } cases[] = {{"spell", 1, 1, 25},  {"spell", 1, 0, 19},  {"spell", 0.5f, 1, 12},
                 {"atk", 0.5f, 1, 14}, {"atk", 2, 0.5f, 47}, {"mag", 2, 1, 50}};
    for (const auto& c : cases) {
        AllyStatus caster;
        caster.spell = 25;
        caster.atk = 27;
        caster.currentMP = 5;
        ScriptedRandom random;
        random.values = {c.draw};
        const SkillData skill{.skill_type = "heal", .base_stat = c.stat, .skill_rate = c.rate, .skill_mp = 5};
        EXPECT_EQ(JudgeFieldUse(caster, skill), FieldUse::HealOne);
        EXPECT_EQ(CastHeal(caster, skill, random), c.amount) << c.stat << " " << c.rate;
        EXPECT_EQ(caster.currentMP, 0) << "all five of the caster's points paid";
        EXPECT_EQ(JudgeFieldUse(caster, skill), FieldUse::NotEnoughMP);
    }
}

TEST(FieldHealing, TheTargetCursorPassesOverTheFallen) {
    // The cursor wraps at both ends and skips members with 0 HP. If no other member can be chosen
    // it stays where it was, even when that member has fallen too.
    const struct {
        std::array<int, 3> hp;
        int from, direction, reached;
    } cases[] = {
        {{1, 1, 1}, 0, -1, 2}, {{1, 0, 1}, 0, 1, 2}, {{0, 1, 1}, 2, 1, 1}, {{1, 0, 0}, 0, 1, 0}, {{0, 0, 0}, 2, -1, 2}};
    for (const auto& c : cases) {
        std::array<AllyStatus, 3> members;
        for (int i = 0; i < 3; ++i) members[i].currentHP = c.hp[i];
        const std::array party{&members[0], &members[1], &members[2]};
        EXPECT_EQ(NextHealTarget(party, c.from, c.direction), c.reached);
    }
}

TEST_F(MenuRules, ThePoolKeepsItsIdsAndNamesUnknownItems) {
    world->inventory.inventoryList = {
        {.inv_id = 40, .item_id = "r_999", .quality_level = 1, .prefix_id = 1},
        {.inv_id = 9, .item_id = "a_999", .displayName = "形見"},
        {.inv_id = 17, .item_id = "w_001", .quality_level = 2, .owner = kKatsuie, .displayName = "stale"},
    };
    ASSERT_TRUE(world->saves.carryover.SaveCarryoverPoolFromCurrentInventory());
    FillInventoryFromPool(*world);

    std::vector<std::string> items;
    for (const InventoryRecord& item : world->inventory.inventoryList) {
        items.push_back(fmt::format("{} {} {} {}", item.inv_id, item.displayName, item.final_atk, item.owner));
    }
    // Item 17 loses its owner and its stale name, which is built anew from the item's data. The
    // unknown item 9 keeps the name it had, and the unknown 40, which had none, gets one made from
    // its prefix, id and quality.
    EXPECT_THAT(items, ElementsAre("17 極上の刀 15 0", "9 形見 0 0", "40 [鋭き] r_999 (良い) 0 0"));
    // New ids continue after the highest one in the inventory, 40, so they cannot collide with
    // those kept from the pool.
    EXPECT_EQ(Add("w_001"), 41);
}

}  // namespace
}  // namespace gorvane::testing
