/*
 * Checks how items are created, numbered, named, priced, removed and described. Each test gets its
 * own FixtureWorld and may edit the master tables in place, so a changed rate, rarity or prefix
 * bonus acts on the calls after it. Draws are queued in world.random.values to make the rolls
 * predictable. Some tests go through InventoryManager, which hands out the ids, and others call
 * the free item functions on the tables directly.
 */
#include <gmock/gmock.h>

#include "core/inventory/item_effects.h"
#include "core/inventory/item_rules.h"
#include "support/fixture_world.h"
#include "support/log_capture.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using enum GameLanguage;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::FieldsAre;
using ::testing::IsEmpty;

class Items : public ::testing::Test {
protected:
    // Must stay the first member, because the two references below are initialised from it.
    FixtureWorld world;
    InventoryManager& inventory = world->inventory;
    MasterTables& tables = world->masterData;
};

TEST_F(Items, QualityRoundsUpAndNamesFollowTheLanguage) {
    const int id = inventory.AddItemFromParams("w_002", 2, 1);
    // The plain w_002 has power 7 and defence -7. Level 2 makes them 11 and -10, so a fraction
    // goes to the larger number and not away from zero.
    EXPECT_THAT(*inventory.Find(id), FieldsAre(1, "w_002", 2, 1, 0, 11, -10, 0, 0, 0, 0, 0, 0, "極上の鋭き大太刀"));
    world->localization.SetLanguage(English);
    // The record was made in Japanese, so its stored name has to be rebuilt when the language
    // changes.
    EXPECT_EQ(inventory.Find(id)->displayName, "Superb Keen Great Sword");

    // A prefix id without a row is left out of the name, and an item id without a row stands in
    // for the name itself.
    EXPECT_EQ(BuildItemDisplayName(tables, "w_001", 0, 99, English), "Sword");
    EXPECT_EQ(BuildItemDisplayName(tables, "x_1", 1, 0, English), "Fine x_1");
    EXPECT_EQ(BuildItemDisplayName(tables, "w_001", 1, 1, English, ItemNameStyle::Bracketed), "[Keen] Sword (Fine)");
    tables.prefixDataList[0].prefix_name.clear();
    EXPECT_EQ(BuildItemDisplayName(tables, "w_001", 0, 1, Japanese), "刀") << "no English word in a Japanese name";
}

TEST_F(Items, TheTwentyEighthOfAKindIsKeptButReported) {
    for (int id = 1; id <= 27; ++id) ASSERT_EQ(inventory.AddItemFromParams("w_001", 0, 0), id);
    EXPECT_EQ(inventory.AddItemFromParams("w_002", 0, 0), InventoryManager::kAddedOverLimit);
    // The result 29 shows that the item over the limit took number 28, and that another kind has
    // its own limit.
    EXPECT_EQ(inventory.AddItemFromParams("a_001", 0, 0), 29);
    const LogCapture log;
    EXPECT_EQ(inventory.AddItemFromParams("w_999", 0, 0), InventoryManager::kUnknownItem);
    EXPECT_THAT(log.problems, ElementsAre("AddItem: baseItemが見つかりません: w_999"));
    // 27 of w_001 and the one w_002. The armour is of another kind, and the unknown w_999 was not
    // added.
    EXPECT_EQ(inventory.CountByType(ItemType::Weapon), 28);

    world.random.values = {0.4f, 0.15f};
    const InventoryRecord rolled = inventory.CreateRolledItem("w_001");
    EXPECT_THAT(std::tie(rolled.inv_id, rolled.quality_level, rolled.prefix_id), FieldsAre(30, 2, 2));
    // An id of 0 marks a record that is no item.
    EXPECT_EQ(inventory.CreateRolledItem("w_999").inv_id, 0);
}

TEST_F(Items, RatesAreChancesOrShares) {
    // Chances are taken as they are: with 0.2 and 0.3, a draw below 0.2 gives level 1, below 0.5
    // level 2, and above that nothing. If they add up to more than 1 they are scaled down, so 1.5
    // and 1 split at 0.6 and a draw of 0.7 gives level 2. Shares are scaled to fill the whole
    // range: 0.2 of 0.5 is 0.4, so 0.3 gives level 1 and 0.9 level 2.
    const struct {
        float first, second, draw;
        Rates rates;
        int level;
    } cases[] = {
        {0.2f, 0.3f, 0.1f, Rates::Chances, 1}, {0.2f, 0.3f, 0.45f, Rates::Chances, 2},
        {0.2f, 0.3f, 0.6f, Rates::Chances, 0}, {2, 2, 0.4f, Rates::Chances, 1},
        {2, 2, 0.6f, Rates::Chances, 2},       {2, 2, 1, Rates::Chances, 0},
        {0, 0, 0, Rates::Chances, 0},          {0.2f, 0.3f, 0.3f, Rates::Shares, 1},
        {0.2f, 0.3f, 0.9f, Rates::Shares, 2},  {1.5f, 1, 0.7f, Rates::Chances, 2},
    };
    for (const auto& [first, second, draw, rates, level] : cases) {
        tables.qualityDataList[0].drop_rate = first;
        tables.qualityDataList[1].drop_rate = second;
        world.random.values = {draw};
        EXPECT_EQ(RollQualityLevel(tables, world.random, rates), level) << first << " " << draw;
    }
}

TEST_F(Items, PricesGrowWithRarityQualityAndPrefix) {
    // A voluntary sale brings a quarter of the forced price, rounded down: 25 gives 6 and 150
    // gives 37. An item without a row still has a price.
    const struct {
        std::string item;
        int quality, prefix, forced, voluntary;
    } cases[] = {{"w_001", 0, 0, 25, 6}, {"a_002", 1, 0, 150, 37}, {"w_101", 2, 1, 400, 100}, {"gone", 0, 1, 50, 12}};
    for (const auto& [item, quality, prefix, forced, voluntary] : cases) {
        const InventoryRecord record = MakeItemRecord(tables, item, quality, prefix);
        EXPECT_EQ(ItemPrice(tables, record, Sale::Forced), forced) << item;
        EXPECT_EQ(ItemPrice(tables, record, Sale::Voluntary), voluntary) << item;
    }
    // A reference, so that the rarity is changed in the table that ItemPrice reads.
    ItemData& plain = *std::ranges::find(tables.itemDataList, "w_001", &ItemData::item_id);
    for (const int rarity : {0, -3}) {
        plain.item_rarity = rarity;
        EXPECT_EQ(ItemPrice(tables, MakeItemRecord(tables, "w_001", 0, 0), Sale::Forced), 25) << rarity;
    }
}

TEST_F(Items, RemovingOneTakesItOffEveryWearerAndItsIdIsNotReused) {
    world.StartAs(kOda);
    AllyStatus& hero = *world->roster.Hero();
    AllyStatus& other = *world->roster.Find(kHideyoshi);  // The last of the roster, as the hero is the first.
    // Both men are given the same id, so the removal has to go through the whole roster and not
    // stop at the first wearer.
    const int id = other.Equip_weapon = world.Equip(hero, "w_001");

    EXPECT_TRUE(inventory.RemoveItemByInvId(id));
    // The hero's attack is worked out again at once, without the sword.
    EXPECT_THAT(std::tie(hero.Equip_weapon, hero.atk, other.Equip_weapon), FieldsAre(0, 45, 0));
    EXPECT_FALSE(inventory.RemoveItemByInvId(id));
    // The freed number is not handed out again, so an id kept somewhere cannot come to mean
    // another item.
    EXPECT_EQ(inventory.AddItemFromParams("w_001", 0, 0), id + 1);
}

TEST_F(Items, TheStartingItemsAreGivenOnce) {
    // Rows that are passed over come before the one that is kept, and a smaller id after it.
    world.data.Write("Inventory_master.csv",
                     "h\nx,w_001,0,0,0\n9,gone,0,0,0\n7,w_001,1,x,101\n8,w_001,0\n3,a_001,0,0,0\n");
    const LogCapture log;
    const int held = inventory.AddItemFromParams("r_001", 0, 0);
    inventory.LoadInitialInventory();
    EXPECT_THAT(inventory.inventoryList, ElementsAre(Field(&InventoryRecord::inv_id, held)))
        << "one who already holds something is given nothing";

    // The refused call above did not use up the gift, so it is made now that nothing is held.
    inventory.RemoveItemByInvId(held);
    inventory.LoadInitialInventory();
    // Rows with an unreadable id, an unknown item or too few cells are passed over. The prefix x
    // is read as 0, and level 1 lifts the sword's power from 10 to 12.
    EXPECT_THAT(inventory.inventoryList,
                ElementsAre(FieldsAre(7, "w_001", 1, 0, 101, 12, 0, 0, 0, 0, 0, 0, 0, "良い刀"),
                            Field(&InventoryRecord::inv_id, 3)));
    // One above the highest id given, although the row with 3 came last.
    EXPECT_EQ(inventory.nextInvId, 8);
    EXPECT_THAT(log.problems, ElementsAre("LoadInitialInventory: baseItemが見つかりません item_id=gone"));

    for (const int id : {7, 3}) inventory.RemoveItemByInvId(id);
    inventory.LoadInitialInventory();
    // An empty inventory alone does not bring the items back: that they were given is remembered
    // separately.
    EXPECT_THAT(inventory.inventoryList, IsEmpty());
}

TEST_F(Items, AStartingItemWhoseIdIsThereTwiceIsReported) {
    world.data.Write("Inventory_master.csv", "h\n7,w_001,0,0,0\n\n7,w_001,1,0,0\n");
    const LogCapture log;
    inventory.LoadInitialInventory();
    // Line numbers count the heading and the blank line, as a text editor shows them.
    EXPECT_THAT(log.problems,
                ElementsAre("Inventory_master.csv, line 4: the inv_id 7 is there twice, first on line 2"));
}

TEST_F(Items, EffectTextsListWhatIsNotZero) {
    // A signed value such as maxHP:+20 is a flat gain, and a fraction such as atk:0.1 is shown as
    // the factor 1 + 0.1. 0.125 gives 1.125, shown as ×1.13. Entries with a percent sign or a
    // second colon add nothing, nor does a factor too small to show. An unknown item still lists
    // what its prefix gives.
    const struct {
        std::string item;
        int quality;
        std::string bonus;
        GameLanguage language;
        std::string text;
    } cases[] = {
        {"w_001", 2, "", English, "Power +15"},
        {"w_001", 2, "none,atk:0.1,maxHP:+20", Japanese, "最大兵力 +20、戦闘力 +15\n戦闘力ボーナス ×1.1"},
        {"w_002", 0, "maxHP:20,def:5%,atk:0.0000001,spd:1:2", English, "Power +7, Def -7"},
        {"a_002", 0, "resist_fire:+5,resist_holy:4,agi:-1", English,
         "Def +20, Speed -2\nAgi -1\nresRanged +3, resSpell +4"},
        {"c_102", 2, "", English, "Str +5"},
        {"gone", 0, "spd:1,spell:0.125", English, "SpellBonus ×1.13, SpeedBonus ×2"},
        {"r_001", 0, "", English, "Spell +8, Speed +4\nresSpear +6, resCavarly -2, resSpell +10"},
    };
    // The beads also guard against spears and cavalry.
    for (ItemData& row : tables.itemDataList) {
        if (row.item_id == "r_001") std::tie(row.resist_ice_bonus, row.resist_light_bonus) = std::pair(6, -2);
    }
    for (const auto& [item, quality, bonus, language, text] : cases) {
        // Row 0 belongs to prefix 1, the one passed below, and its text is read anew by each call.
        tables.prefixDataList[0].prefix_bonus = bonus;
        EXPECT_EQ(BuildItemStatusTextPreview(tables, item, quality, 1, language), text);
    }
    EXPECT_EQ(BuildItemStatusText(tables, {.item_id = "w_001"}, English), "");
    // The record carries no stats of its own, so the +10 comes from the table.
    EXPECT_EQ(BuildItemStatusText(tables, {.inv_id = 1, .item_id = "w_001"}, English), "Power +10");
}

}  // namespace
}  // namespace gorvane::testing
