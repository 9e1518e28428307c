/*
 * Breaks file operations one at a time while a store is being written, and checks what a restarted
 * game reads back. kStores reduces four kinds of file to one number each, and SurvivesFault runs a
 * single scenario in a fresh world. The first test calls it with rising operation numbers until
 * the write finishes without reaching the fault. The second covers a save slot deleted on purpose.
 */
#include <gmock/gmock.h>

#include "support/fixture_world.h"

namespace gorvane::testing {
namespace {

using Fault = FaultyFileSystem::Fault;

/// One of the player's files, reduced to a number that can be written and read back; 0 stands for "nothing there".
struct Store {
    const char* name;
    // Returns whether the store claims that the value was written, which decides how strict the
    // check after the restart is.
    bool (*write)(Core&, int);
    int (*read)(Core&);
};

// The lambdas capture nothing, as they must to convert to the plain function pointers in Store.
const Store kStores[] = {
    {"slot",
     [](Core& core, int value) {
         core.roster.gold = value;
         return core.saves.SaveGame(1);
     },
     [](Core& core) { return core.saves.LoadGame(1) ? core.roster.gold : 0; }},
    {"global progress", [](Core& core, int value) { return core.saves.progress.SaveGlobal({.masterLap = value}); },
     [](Core& core) { return core.saves.progress.GetMasterLap(); }},
    {"created heroes",
     [](Core& core, int value) {
         return core.saves.customAllies.UpsertCustomAlly({.chara_id = 30001, .power = value});
     },
     [](Core& core) {
         const auto heroes = core.saves.customAllies.LoadCustomAllies();
         return heroes.empty() ? 0 : heroes.front().power;
     }},
    {"settings",
     [](Core& core, int value) {
         core.settings.SetInt("value", value);
         return core.settings.Save();
     },
     [](Core& core) { return core.settings.GetInt("value"); }},
};

/// Writes versions 1 to `old` whole, breaks one operation of the next, and checks what the next start finds.
/// False once the write has no such operation.
bool SurvivesFault(const Store& store, int old, int operation, Fault fault) {
    FixtureWorld world;
    // Versions start at 1 because a read of 0 means that nothing was found.
    for (int version = 1; version <= old; ++version) EXPECT_TRUE(store.write(*world, version));

    bool reportedWritten = false;
    world.files.BreakAfter(operation, fault);
    try {
        reportedWritten = store.write(*world, old + 1);
    } catch (const FaultyFileSystem::Stopped&) {
    }
    // Mended before the restart, so that reading back is not hit by the fault as well.
    world.files.Mend();
    world.Restart();

    const int found = store.read(*world);
    // A write reported as done must be found. After a single fault a reported failure must leave
    // the old value. If operations keep failing or the run stops, the new file may already be in
    // place, so either whole version will do.
    if (reportedWritten) {
        EXPECT_EQ(found, old + 1);
    } else if (fault == Fault::Once) {
        EXPECT_EQ(found, old);
    } else {
        EXPECT_THAT(found, ::testing::AnyOf(old, old + 1));
    }
    return world.files.Struck();
}

TEST(InterruptedWrites, LeaveTheOldFileOrTheNewOneWhole) {
    for (const Store& store : kStores) {
        for (const Fault fault : {Fault::Once, Fault::FromThenOn, Fault::Stop}) {
            // With 0 the write creates the file, and with 2 it replaces one that has been replaced
            // before.
            for (const int old : {0, 2}) {
                int operation = 0;
                for (bool more = true; more; ++operation) {
                    SCOPED_TRACE(::testing::Message() << store.name << ", fault " << static_cast<int>(fault) << ", "
                                                      << old << " earlier writes, operation " << operation);
                    more = SurvivesFault(store, old, operation, fault);
                }
                // The loop counts once more after the run that met no fault, so 4 means that
                // operations 0, 1 and 2 were struck.
                EXPECT_GT(operation, 3) << "the faults were never reached";
            }
        }
    }
}

TEST(InterruptedWrites, ADeletedSlotIsNotBroughtBackFromItsBackup) {
    FixtureWorld world;
    ASSERT_TRUE(world->saves.SaveGame(1));
    // The second save leaves the first behind as the backup, which the next lines need.
    ASSERT_TRUE(world->saves.SaveGame(1));
    EXPECT_THAT(world.files.List(world.user.Root()), ::testing::ElementsAre("saveData1.json", "saveData1.json.bak"));
    world.files.Remove(world.user / "saveData1.json");
    // A missing slot file counts as deleted, while GlobalSave.json in the same state is restored
    // from its backup.
    EXPECT_FALSE(world->saves.LoadGame(1));
}

}  // namespace
}  // namespace gorvane::testing
