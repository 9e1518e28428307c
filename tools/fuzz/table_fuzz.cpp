// One table of the fixture world is replaced; a campaign is then begun on whatever loads.

#include "core/masterdata/table.h"
#include "fuzz.h"
#include "support/fixture_world.h"

namespace gorvane::testing {
namespace {

void BeginAndSave(Core& core) {
    core.gameData.playerDaimyoId = fixture::kOda;
    core.gameData.InitializePlayerCastles(core.strategyData, fixture::kOda);
    core.roster.ApplyInitialAllyFlags(fixture::kOda);
    core.inventory.LoadInitialInventory();
    for (const ItemData& item : core.masterData.itemDataList) {
        const InventoryRecord record = core.inventory.CreateRolledItem(item.item_id);
        for (AllyStatus& ally : core.roster.allyStatusList) {
            ally.Equip_weapon = record.inv_id;
            core.roster.Refresh(ally);
        }
    }
    for (AllyStatus& ally : core.roster.allyStatusList) {
        for (const int exp : {100, INT_MAX}) ally.AddExp(exp, core.statSources);
    }
    core.localization.SetLanguage(GameLanguage::English);
    if (core.saves.SaveGame(1)) std::ignore = core.saves.LoadGame(1);
}

}  // namespace

std::vector<std::string> Seeds() {
    constexpr std::size_t kLongestSeed = 4096;
    std::vector<std::string> seeds;
    for (const Path& folder : {FixtureWorldFolder(), SourceFolder() / "data"}) {
        for (const Path& table : FilesIn(folder, ".csv")) {
            const std::string seed = NamedInput::SeedFrom(table);
            seeds.push_back(seed.substr(0, seed.rfind('\n', kLongestSeed)));
        }
    }
    return seeds;
}

void Fuzz(std::string_view input) {
    const NamedInput table(input);
    const TemporaryFolder user;
    SwappedDisk disk;
    disk.name = table.name;
    disk.text = table.text;
    SettingsStore settings(disk, user / "settings.json");
    NativeBridge bridge;
    Core core({disk, settings, bridge, FixtureWorldFolder(), user.Root()});
    if (core.LoadData(GameLanguage::Japanese)) return;
    try {
        BeginAndSave(core);
    } catch (const DataError&) {
        // The starting items are read last, and may be refused like any table.
    }
}

}  // namespace gorvane::testing
