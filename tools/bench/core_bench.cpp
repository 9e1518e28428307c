/*
 * Times loading the shipped tables, saving a full campaign and loading it back. Each benchmark
 * builds its own game in a temporary folder and prepares it outside the timed loop, so only the
 * repeated call is measured. Counters report how many officers, and for saving how many bytes, the
 * figures stand for.
 */
#include <fstream>

#include <benchmark/benchmark.h>

#include "core/core.h"
#include "platform/base/native_bridge.h"
#include "platform/base/settings_store.h"
#include "support/folders.h"

namespace gorvane {
namespace {

/// Leaves out the flushes, which measure the disk and not the game.
class UnflushedFiles : public FileSystem {
public:
    void Write(const Path& file, std::string_view bytes) override { std::ofstream(file, std::ios::binary) << bytes; }
    void SyncFolder(const Path& /*folder*/) override {}
};

/// The game on its shipped tables.
struct ShippedGame {
    // The order of these members matters: settings uses files and user, and core uses all four.
    // Destruction runs backwards, so the folder outlives everything that refers to it.
    testing::TemporaryFolder user;
    UnflushedFiles files;
    NativeBridge bridge;
    SettingsStore settings{files, user / "settings.json"};
    Core core{{files, settings, bridge, testing::SourceFolder() / "data", user.Root()}};

    ShippedGame() {
        if (const auto error = core.LoadData(GameLanguage::Japanese)) throw std::runtime_error(*error);
    }

    /// The largest save there can be: every officer at a high level, and every kind of item at its limit.
    void RecruitEveryone() {
        const DaimyoData& daimyo = core.strategyData.daimyoDataList.at(0);
        core.gameData.playerDaimyoId = daimyo.daimyo_id;
        core.gameData.mainCharaId = daimyo.chara_id;
        core.gameData.selectedShiroId = daimyo.daimyo_shiro_id;
        for (AllyData& row : core.masterData.allyDataList) {
            row.nakama_flag = 1;
            // The last level-up row's total is granted at once, enough experience to reach that
            // row.
            core.roster.Add(row).AddExp(core.masterData.levelUpDataList.back().sum_exp, core.statSources);
        }
        for (const ItemData& item : core.masterData.itemDataList) {
            // The limit is per type, so the first item of a type fills it and later ones of that
            // type add nothing. The loop ends only because each addition raises the count.
            while (core.inventory.CountByType(GetItemType(item.item_id)) < InventoryManager::kLimitPerType) {
                core.inventory.AddItemFromParams(item.item_id, 1, 1);
            }
        }
    }
};

void LoadAllTables(benchmark::State& state) {
    ShippedGame game;
    for ([[maybe_unused]] auto round : state) {
        // The constructor has already loaded the data once, so these rounds measure a reload.
        game.core.masterData.LoadAllMasterData();
        game.core.strategyData.LoadAll();
    }
    state.counters["officers"] = static_cast<double>(game.core.masterData.allyDataList.size());
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

void SaveFullCampaign(benchmark::State& state) {
    ShippedGame game;
    game.RecruitEveryone();
    for ([[maybe_unused]] auto round : state) {
        if (!game.core.saves.SaveGame(1)) state.SkipWithError("the save failed");
    }
    state.counters["officers"] = static_cast<double>(game.core.roster.allyStatusList.size());
    state.counters["bytes"] = static_cast<double>(game.files.Size(game.user / "saveData1.json"));
}
BENCHMARK(SaveFullCampaign)->Unit(benchmark::kMillisecond);

void LoadFullCampaign(benchmark::State& state) {
    ShippedGame game;
    game.RecruitEveryone();
    // The file must exist before the loop; writing it here keeps the save out of the timing.
    if (!game.core.saves.SaveGame(1)) state.SkipWithError("the save failed");
    for ([[maybe_unused]] auto round : state) {
        if (!game.core.saves.LoadGame(1)) state.SkipWithError("the load failed");
    }
    state.counters["officers"] = static_cast<double>(game.core.roster.allyStatusList.size());
}
BENCHMARK(LoadFullCampaign)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorvane
