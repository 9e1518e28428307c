// One table of the fixture world is replaced; a campaign is then begun on whatever loads.

#include "campaign/rules/creator_data.h"
#include "campaign/rules/ending_rules.h"
#include "core/masterdata/table.h"
#include "fuzz.h"
#include "support/fixture_world.h"
#include "worldmap/rules/conquest.h"
#include "worldmap/rules/dungeon_effects.h"
#include "worldmap/rules/event_effects.h"
#include "worldmap/rules/field_events.h"

namespace gorvane::testing {
namespace {

// Starts a campaign for one house out of whatever the replaced table left behind, and then pushes
// item and officer values through the stat code. It has to come before RunEffects, whose effects
// work on the roster and inventory filled here.
void Begin(Core& core) {
    core.gameData.playerDaimyoId = fixture::kOda;
    core.gameData.InitializePlayerCastles(core.strategyData, fixture::kOda);
    core.roster.ApplyInitialAllyFlags(fixture::kOda);
    core.inventory.LoadInitialInventory();
    // Each kind of item is rolled once and set as the weapon of each officer in turn, whatever its
    // type, so that Refresh meets the values of every item row.
    for (const ItemData& item : core.masterData.itemDataList) {
        const InventoryRecord record = core.inventory.CreateRolledItem(item.item_id);
        for (AllyStatus& ally : core.roster.allyStatusList) {
            ally.Equip_weapon = record.inv_id;
            core.roster.Refresh(ally);
        }
    }
    for (AllyStatus& ally : core.roster.allyStatusList) {
        // INT_MAX comes on top of what the 100 before it left, so experience is added once in a
        // modest amount and once in the largest that an int holds.
        for (const int exp : {100, INT_MAX}) ally.AddExp(exp, core.statSources);
    }
}

/// Everything that a table writes in a little grammar of its own.
void RunEffects(Core& core) {
    // These tables are read only now, after LoadData, so a bad one shows itself here as a
    // DataError, which Fuzz catches.
    const EventTables tables = LoadEventTables(core.dataFiles);
    for (const EventData& event : tables.eventList) {
        if (const auto prepared = PrepareEvent(core, event)) ApplyEventEffect(core, *prepared);
    }
    DrawFieldEvent(core, tables.fieldEvents, {.baseOccurProbability = 1});
    // Each row is run whatever the draw above picked, so that no action depends on luck to be
    // reached.
    for (const FieldEventRow& row : tables.fieldEvents) RunFieldAction(core, row);
    for (const DungeonEventData& event : core.masterData.dungeonEventDataList) {
        DungeonEventText(core, event);
        ApplyDungeonEffect(core, event.dungeon_event_effect);
    }
    for (const ShogunateData& reward : core.strategyData.shogunateDataList) GrantShogunateReward(core, reward);
}

}  // namespace

std::vector<std::string> Seeds() {
    constexpr std::size_t kLongestSeed = 4096;
    std::vector<std::string> seeds;
    for (const Path& folder : {FixtureWorldFolder(), SourceFolder() / "data"}) {
        for (const Path& table : FilesIn(folder, ".csv")) {
            const std::string seed = NamedInput::SeedFrom(table);
            // Cuts a long table at a line's end: rfind looks backwards from index 4096, so with
            // the last newline at 4090 the first 4090 characters stay. Without any newline there,
            // rfind gives npos and the seed stays whole.
            seeds.push_back(seed.substr(0, seed.rfind('\n', kLongestSeed)));
        }
    }
    return seeds;
}

void Fuzz(std::string_view input) {
    const NamedInput table(input);
    // Static, so that all inputs of one process share the folder instead of making one each.
    static const TemporaryFolder user;
    SwappedDisk disk;
    disk.name = table.name;
    disk.text = table.text;
    SettingsStore settings(disk, user / "settings.json");
    NativeBridge bridge;
    Core core({disk, settings, bridge, FixtureWorldFolder(), user.Root()});
    // A table that LoadData turns down ends the input here, before any rule runs on it.
    if (core.LoadData(GameLanguage::Japanese)) return;
    try {
        Begin(core);
        RunEffects(core);
        LoadWeaponSchools(core.dataFiles);
        LoadOriginalImageList(core.dataFiles);
        // The ending script is parsed straight from the input's own text, so only an input under
        // that name goes on to it.
        if (table.name != "endings.csv") return;
        for (const Ending& ending : ParseEndingScript(table.text).endings) SlideText(core, ending.slides.front());
    } catch (const DataError&) {
        // The tables that are read later may be refused like the others.
    }
}

}  // namespace gorvane::testing
