/*
 * Covers what outlives a single campaign: the global progress, the pool of carried items and the
 * player's created heroes. Each test works on files in a temporary user folder, either writing
 * them by hand to imitate damage or letting a store write them and reading back. Where lasting
 * storage matters, world.Restart() comes in between. The tests also pin down which copy is used
 * when the main file is damaged or missing.
 */
#include <gmock/gmock.h>

#include "support/fixture_world.h"
#include "support/log_capture.h"

namespace gorvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(GlobalProgress, OnlyEverGrows) {
    FixtureWorld world;
    GlobalProgress& progress = world->saves.progress;
    // Starts from odd content: a negative lap, an old version and ids out of order. Reading gives
    // 0 for the lap, and the next writes put the rest right.
    world.user.Write("GlobalSave.json", R"({"version": 0, "masterLap": -4, "clearedDaimyoIds": [12, 3]})");
    EXPECT_EQ(progress.GetMasterLap(), 0);
    EXPECT_FALSE(progress.TryAddMasterClearedDaimyo(3));
    // An id of 0 is no lord, and 3 is already listed, so neither is added.
    EXPECT_FALSE(progress.TryAddMasterClearedDaimyo(0));
    EXPECT_TRUE(progress.TryAddMasterClearedDaimyo(7));
    progress.TryUpdateMasterLap(3);
    // A lower lap must not undo the 3 reached before.
    progress.TryUpdateMasterLap(2);

    progress.ApplyMasterLapToNewGame();
    EXPECT_EQ(world->gameData.lap, 3);
    EXPECT_THAT(progress.LoadGlobal().clearedDaimyoIds, ElementsAre(3, 7, 12));
    EXPECT_THAT(progress.LoadGlobal().savedAtUtc, ::testing::EndsWith("Z"));
    EXPECT_EQ(progress.LoadGlobal().version, 1);
}

TEST(GlobalProgress, IsRestoredFromItsCompanions) {
    const struct {
        // An absent value means that the file is not written at all, which differs from "", a file
        // that exists but is empty.
        std::optional<std::string> main, backup, temporary;
        int lap;
    } cases[] = {
        {"{", R"({"masterLap":1})", {}, 1},
        {"", R"({"masterLap":1})", {}, 1},
        {{}, R"({"masterLap":1})", R"({"masterLap":2})", 1},
        {{}, {}, R"({"masterLap":2})", 2},
        {"{", "{", {}, 0},
    };
    // A usable main file is missing in each case. The backup is preferred to the temporary file,
    // which serves if it is the sole copy, and with nothing readable the lap is 0.
    for (const auto& [main, backup, temporary, lap] : cases) {
        FixtureWorld world;
        if (main) world.user.Write("GlobalSave.json", *main);
        if (backup) world.user.Write("GlobalSave.json.bak", *backup);
        if (temporary) world.user.Write("GlobalSave.json.tmp", *temporary);
        EXPECT_EQ(world->saves.progress.GetMasterLap(), lap);
        // Whatever copy was used, its content has been put back into the main file.
        if (lap > 0) EXPECT_THAT(world.user.Read("GlobalSave.json"), HasSubstr(std::to_string(lap)));
    }
}

TEST(Carryover, KeepsTheOldestOfEachKindUnequipped) {
    FixtureWorld world;
    EXPECT_EQ(world->saves.carryover.TryLoadCarryoverPool(), std::nullopt);
    std::vector<InventoryRecord>& items = world->inventory.inventoryList;
    // Added from 30 down to 1, so that keeping the first 27 of the list would give the wrong ones.
    for (int id = 30; id >= 1; --id) items.push_back({.inv_id = id, .item_id = "W_1", .owner = 101});
    // The first letter decides the kind, whatever its case. x and the empty id belong to none and
    // are left out.
    for (const char* item : {"a", "A", "c", "c", "c", "s", "x", ""}) items.push_back({.inv_id = 99, .item_id = item});
    const LogCapture log;
    ASSERT_TRUE(world->saves.carryover.SaveCarryoverPoolFromCurrentInventory());
    EXPECT_TRUE(log.Has("Carryover saved (lap=1)  W:27 A:2 C:3 S:1 R:0"));
    EXPECT_THAT(world->settings.GetString(CarryoverStore::CARRYOVER_KEY),
                HasSubstr(R"("weapons":[{"inv_id":1,"item_id":"W_1",)"));

    world.Restart();
    const auto pool = world->saves.carryover.TryLoadCarryoverPool();
    ASSERT_TRUE(pool && pool->HasItems());
    // The lowest ids, 1 to 27, are kept. The whole record is compared, which shows that the owner
    // 101 was cleared.
    EXPECT_EQ(pool->weapons.back(), (InventoryRecord{.inv_id = 27, .item_id = "W_1"}));

    // After the restart the inventory is empty, so saving it would replace the pool. The failed
    // write must leave the earlier pool readable in the running game too.
    world.files.BreakAfter(0, FaultyFileSystem::Fault::Once);
    EXPECT_FALSE(world->saves.carryover.SaveCarryoverPoolFromCurrentInventory());
    EXPECT_TRUE(world->saves.carryover.TryLoadCarryoverPool()->HasItems());
    ASSERT_TRUE(world->saves.carryover.SaveCarryoverPoolFromCurrentInventory());
    // A saved empty pool is still a pool, unlike the nullopt returned when none was ever saved.
    EXPECT_FALSE(world->saves.carryover.TryLoadCarryoverPool()->HasItems());
}

TEST(CustomAllies, AreStoredInOrderAndOnlyOneJoinsTheTable) {
    FixtureWorld world;
    CustomAllyStore& store = world->saves.customAllies;
    EXPECT_EQ(store.GetMaxCustomCharaIdOr30000(), 30000);

    // A copy, so that changing the id leaves Nobunaga's own row alone.
    AllyData hero = *world->masterData.FindAlly(fixture::kNobunaga);
    hero.chara_id = 30002;
    hero.chara_name_kana = hero.retsuden = hero.retsuden_en = "";
    PutInParty(hero);
    for (const int id : {50010, 30004, 30002}) ASSERT_TRUE(store.UpsertCustomAlly({.chara_id = id}));
    // Replaces the bare entry stored for 30002 just before, and does not add a second one.
    ASSERT_TRUE(store.UpsertCustomAlly(hero));
    EXPECT_THAT(store.LoadCustomAllies(),
                ElementsAre(hero, Field(&AllyData::chara_id, 30004), Field(&AllyData::chara_id, 50010)));
    // 50010 does not count toward the highest created id, though it is stored.
    EXPECT_EQ(store.GetMaxCustomCharaIdOr30000(), 30004);
    world->masterData.allyDataList.push_back({.chara_id = 30007});  // in play, though his file was never written
    EXPECT_EQ(store.GetMaxCustomCharaIdOr30000(), 30007);
    world->masterData.allyDataList.pop_back();

    store.AppendCustomAlliesToMasterList(30004);
    // The second call takes 30004 out of the table again, so one created hero is in play at a
    // time.
    store.AppendCustomAlliesToMasterList(30002);
    EXPECT_EQ(world->masterData.FindAlly(30004), nullptr);
    EXPECT_EQ(world->masterData.allyDataList.back(), hero);

    store.UnlockCustomAllyAsRonin(30002);
    // A row from the shipped table is no created hero, so this must change nothing.
    store.UnlockCustomAllyAsRonin(fixture::kNobunaga);
    // Brings the local copy to the expected state, against which the file and the table are both
    // compared.
    MakeRonin(hero);
    EXPECT_EQ(store.LoadCustomAllies().front(), hero);
    EXPECT_EQ(world->masterData.allyDataList.back(), hero);
    EXPECT_EQ(world->masterData.FindAlly(fixture::kNobunaga)->shikanID, fixture::kOda);
}

TEST(CustomAllies, ACorruptFileGivesItsBackup) {
    FixtureWorld world;
    world.user.Write("CustomAllies.json", "{");
    EXPECT_THAT(world->saves.customAllies.LoadCustomAllies(), IsEmpty());
    world.user.Write("CustomAllies.json.bak", R"({"list":[{"chara_id":30001}]})");
    // The file is read again on each call, so a backup that appears after the failed read is
    // found.
    EXPECT_THAT(world->saves.customAllies.LoadCustomAllies(), ElementsAre(AllyData{.chara_id = 30001}));
}

}  // namespace
}  // namespace gorvane::testing
