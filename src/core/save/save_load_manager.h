#pragma once

#include <optional>
#include <string>

#include "core/save/campaign.h"
#include "core/save/carryover_store.h"
#include "core/save/custom_ally_store.h"
#include "core/save/global_progress.h"
#include "core/save/slot_summary.h"
#include "platform/base/signal.h"

namespace gorvane {

class DataFiles;
class Localization;

/// The numbered save slots, and the three smaller stores that outlive a campaign.
class SaveLoadManager {
public:
    SaveLoadManager(FileSystem& fileSystem, SettingsStore& settingsStore, const Path& userFolder, const DataFiles& data,
                    const Localization& texts, const Campaign& running);

    GlobalProgress progress;
    CarryoverStore carryover;
    CustomAllyStore customAllies;

    /// The slot last saved or loaded. Slots count from 1.
    int CurrentSlot = 1;
    /// Raised at the end of a successful load, for whoever mirrors part of `GameData`.
    Signal<> OnLoaded;

    static std::string GetFileName(int slot);

    /// False when the file could not be written; the slot then keeps its previous save. The text for that is
    /// "Save_Failed".
    [[nodiscard]] bool SaveGame(int slot, bool isClearedData);
    [[nodiscard]] bool SaveGame(int slot);
    /// Reloads every table and replaces the campaign. On false the campaign and the tables are untouched.
    [[nodiscard]] bool LoadGame(int slot);
    /// None for a slot that is empty or cannot be read.
    std::optional<SaveDataSummary> GetSaveDataSummary(int slot);

    /// Removes what earlier versions kept in the settings store for that slot.
    void PurgeLegacySettingsKeys(int slot);

private:
    Path FileToRead(int slot);
    int StartTownOfSameHero(int slot);
    bool ReloadTables();

    FileSystem& files;
    SettingsStore& settings;
    Path folder;
    const DataFiles& dataFiles;
    const Localization& localization;
    Campaign campaign;
};

}  // namespace gorvane
