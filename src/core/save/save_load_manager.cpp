/*
 * Writes the running campaign to numbered slot files and brings it back. Saving captures the
 * campaign as a `SaveData`, completes its starting town from the slot's previous file, turns it
 * into JSON and replaces the file. Loading runs its checks first, then reloads the tables, adds
 * the created hero, restores the campaign and raises `OnLoaded`, in that order. Slot files are
 * found through `FileToRead`, so a replacement that was cut short is completed before anything is
 * read.
 */
#include "core/save/save_load_manager.h"

#include "core/inventory/inventory_manager.h"
#include "core/localization/localization.h"
#include "core/masterdata/gorvane_master_data_manager.h"
#include "core/masterdata/master_data_manager.h"
#include "core/masterdata/table.h"
#include "core/save/save_json.h"
#include "core/state/ally_status_manager.h"
#include "core/state/game_data.h"
#include "core/state/ids.h"
#include "platform/base/log.h"
#include "platform/base/settings_store.h"

namespace gorvane {

// The three public stores are declared before the private members and so are built first. They
// must take the constructor's parameters, because `files`, `settings`, `folder` and `campaign` are
// not initialised yet at that point.
SaveLoadManager::SaveLoadManager(FileSystem& fileSystem, SettingsStore& settingsStore, const Path& userFolder,
                                 const DataFiles& data, const Localization& texts, const Campaign& running)
    : progress(fileSystem, userFolder, running.gameData),
      carryover(settingsStore, running.gameData, running.inventory.inventoryList),
      customAllies(fileSystem, userFolder, running.tables),
      files(fileSystem),
      settings(settingsStore),
      folder(userFolder),
      dataFiles(data),
      localization(texts),
      campaign(running) {}

std::string SaveLoadManager::GetFileName(int slot) {
    return fmt::format("saveData{}.json", slot);
}

// May rename a file on disk, even when the caller only wants a summary. The path returned need not
// exist, so callers check for that themselves.
Path SaveLoadManager::FileToRead(int slot) {
    return FinishInterruptedWrite<SaveData>(files, folder / GetFileName(slot));
}

/// Loading forgets the starting town once the hero has reached a castle, so it is carried from save to save.
int SaveLoadManager::StartTownOfSameHero(int slot) {
    const Path file = FileToRead(slot);
    if (!files.FileExists(file)) return 0;
    try {
        const auto previous = FromJson<SaveData>(files.Read(file));
        // Both values must match. A slot that held another hero gives 0, which the caller takes as
        // nothing to carry over.
        const bool sameHero = previous.mainCharaId == campaign.gameData.mainCharaId &&
                              previous.heroRowIndexHint == campaign.gameData.heroRowIndexHint;
        return sameHero ? previous.startTownId : 0;
    } catch (const std::runtime_error& error) {
        log::Warning("[SaveLoadManager] startTownId preserve failed for slot {}: {}", slot, error.what());
        return 0;
    }
}

bool SaveLoadManager::SaveGame(int slot) {
    return SaveGame(slot, campaign.gameData.isClearedData);
}

bool SaveLoadManager::SaveGame(int slot, bool isClearedData) {
    CurrentSlot = slot;
    SaveData save = CaptureCampaign(campaign);
    // The flag goes into the file only; `GameData` keeps its own value.
    save.isCleared = isClearedData;
    // A hero who still wakes in his starting town knows it. The slot may hold an earlier campaign of his, from another.
    if (save.lastVisitedShiroId >= 1 || save.startTownId < 1) {
        // Has to run before the file is replaced, since the old one is the source. With castle 12
        // visited and town 3 in the old file, 3 is written again. With no castle visited and town
        // 5 set, the old file is not consulted.
        if (const int startTown = StartTownOfSameHero(slot); startTown >= 1) save.startTownId = startTown;
    }
    if (save.lastVisitedShiroId < 1 && save.startTownId < 1) {
        log::Warning(
            "[SaveLoadManager] startTownId is not set. "
            "Ensure GameData.startTownId is assigned at TownSelect/NewBusho start.");
    }
    try {
        ReplaceSafely(files, folder / GetFileName(slot), ToJson(save));
    } catch (const IoError& error) {
        log::Error("[SaveLoadManager] Save failed for slot {}: {}", slot, error.what());
        return false;
    }
    log::Info("[SaveLoadManager] Saved slot {}.", slot);
    return true;
}

/// Replaces both sets of tables or neither.
bool SaveLoadManager::ReloadTables() {
    try {
        // Held in a local until the second read has succeeded. If either read throws `DataError`,
        // neither assignment has taken place.
        MasterTables tables = ReadMasterTables(dataFiles);
        campaign.strategy = ReadStrategyTables(dataFiles);
        campaign.tables = std::move(tables);
    } catch (const DataError& error) {
        log::Error("[SaveLoadManager] {}", error.what());
        return false;
    }
    log::Info("[SaveLoadManager] MasterDataManagerの全データを再読み込みしました。");
    log::Info("[SaveLoadManager] GorvaneMasterDataManagerの全データを再読み込みしました。");
    return true;
}

bool SaveLoadManager::LoadGame(int slot) {
    CurrentSlot = slot;
    const Path file = FileToRead(slot);
    // Checked apart from the parsing, because `TryReadJson` gives none for a missing file and a
    // malformed one alike, and the two are logged differently.
    if (!files.FileExists(file)) {
        log::Warning("[SaveLoadManager] slot{} not found.", slot);
        return false;
    }
    const auto save = TryReadJson<SaveData>(files, file);
    if (!save) {
        log::Error("[SaveLoadManager] slot{} deserialization failed.", slot);
        return false;
    }
    // A created hero is kept in his own file. Without his record the campaign would go on with nobody to lead it.
    if (IsCustomCharaId(save->mainCharaId) && !customAllies.Has(save->mainCharaId)) {
        log::Error("[SaveLoadManager] slot{} cannot be loaded: its created hero (ID:{}) is not in CustomAllies.json.",
                   slot, save->mainCharaId);
        return false;
    }
    // The first step that changes the campaign's data, so the checks that can refuse a slot stand
    // above it.
    if (!ReloadTables()) return false;

    // Must follow the reload, which replaces the master tables and would drop the added row, and
    // precede the restore, so that the tables are complete by then.
    customAllies.AppendCustomAlliesToMasterList(save->mainCharaId);
    log::Info("[SaveLoadManager] 新武将データ(ID:{}のみ)を結合しました。", save->mainCharaId);
    RestoreCampaign(campaign, *save);
    OnLoaded.Raise();
    log::Info("[SaveLoadManager] Loaded slot {}.", slot);
    return true;
}

std::optional<SaveDataSummary> SaveLoadManager::GetSaveDataSummary(int slot) {
    const Path file = FileToRead(slot);
    const auto save = TryReadJson<SaveData>(files, file);
    // An empty slot is normal and stays silent; only a file that exists but cannot be read is
    // logged.
    if (!save && files.FileExists(file)) log::Warning("[SaveLoadManager] slot{} cannot be read; shown as empty.", slot);
    return save ? Summarize(*save, campaign.tables, campaign.strategy, localization.Current()) : std::nullopt;
}

void SaveLoadManager::PurgeLegacySettingsKeys(int slot) {
    // For slot 2 this forms keys such as `DefeatedDaimyos_S2` and, for character 17,
    // `Ally_17_ShikanID_S2`. The latter are built from the current roster, so only its characters
    // are covered.
    const auto purge = [&](std::string_view key) { settings.DeleteKey(fmt::format("{}_S{}", key, slot)); };
    for (const std::string_view key : {"ClearedDungeons", "DefeatedDaimyos", "VisitedMeisho"}) purge(key);
    for (const AllyStatus& ally : campaign.roster.allyStatusList) purge(fmt::format("Ally_{}_ShikanID", ally.chara_id));
    settings.Save();
}

}  // namespace gorvane
