#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/inventory/inventory_manager.h"
#include "core/localization/localization.h"
#include "core/masterdata/data_files.h"
#include "core/masterdata/gorvane_master_data_manager.h"
#include "core/masterdata/master_data_manager.h"
#include "core/save/save_load_manager.h"
#include "core/state/ally_status_manager.h"
#include "core/state/game_data.h"
#include "core/state/hand_over.h"
#include "core/state/ids.h"
#include "core/state/portraits.h"
#include "core/state/stat_roller.h"
#include "platform/base/random.h"

namespace gorvane {

/// What the rules need from the device. Whatever it refers to outlives the `Core`.
struct CoreEnvironment {
    FileSystem& files;
    SettingsStore& settings;
    NativeBridge& bridge;
    std::string dataFolder;  ///< On disk, or inside a phone's package.
    Path userFolder;
    /// Decides every random draw of the run. The game itself passes `EntropySeed()`.
    std::uint64_t seed = 0;
    /// When set, these stand in for the seeded sources of the same names.
    Random* random = nullptr;
    Random* fieldEventRandom = nullptr;
};

/// The rules and the state of the game, with no screen: tables, texts, campaign, characters, items and saves.
class Core {
    // Each source has a stream of its own, so drawing from one never shifts another.
    Random seeds;
    Random seededRandom;
    Random seededFieldEventRandom;

public:
    explicit Core(const CoreEnvironment& environment);
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    /// Reads the texts, chooses the language and loads the tables. When a table cannot be used, the answer is the
    /// message for the player, and the game cannot start.
    [[nodiscard]] std::optional<std::string> LoadData(GameLanguage systemLanguage);

    FileSystem& files;
    SettingsStore& settings;
    NativeBridge& bridge;
    const Path userFolder;

    /// Encounters, battles, drops and the forge.
    Random& random;
    Random& fieldEventRandom;
    /// For `Guid`.
    Random guidRandom;
    TruncatedNormalInt100 statRoller;

    DataFiles dataFiles;
    Localization localization;
    MasterDataManager masterData;
    GorvaneMasterDataManager strategyData;
    Portraits portraits;

    GameData gameData;
    HandOver handOver;
    InventoryManager inventory;
    AllyStatusManager roster;
    /// What the functions of `AllyStatus` ask for.
    const StatSources statSources;
    SaveLoadManager saves;
};

}  // namespace gorvane
