/*
 * Builds the objects that hold the game's state and rules, tied to each other by reference, and
 * loads their texts and tables in a separate step that can fail with a message.
 */
#include "core/core.h"

#include "core/masterdata/table.h"
#include "platform/base/log.h"

namespace gorvane {

// Members are built in the order the class declares them, and each `seeds.Bits()` moves `seeds`
// on, so a seeded member added in between changes the later streams for the same seed. `inventory`
// takes `roster` before it is built, which works because its constructor only keeps the reference.
Core::Core(const CoreEnvironment& environment)
    : seeds(environment.seed),
      seededRandom(seeds.Bits()),
      seededFieldEventRandom(seeds.Bits()),
      files(environment.files),
      settings(environment.settings),
      bridge(environment.bridge),
      userFolder(environment.userFolder),
      random(environment.random ? *environment.random : seededRandom),
      fieldEventRandom(environment.fieldEventRandom ? *environment.fieldEventRandom : seededFieldEventRandom),
      guidRandom(seeds.Bits()),
      statRoller(seeds.Bits()),
      dataFiles(files, bridge, environment.dataFolder),
      localization(dataFiles, settings),
      masterData(dataFiles),
      strategyData(dataFiles),
      portraits(files, bridge, dataFiles, userFolder),
      inventory(dataFiles, masterData, localization, roster, random),
      roster(masterData, gameData, inventory.inventoryList),
      statSources{masterData, inventory.inventoryList, gameData},
      saves(files, settings, userFolder, dataFiles, localization,
            {gameData, masterData, strategyData, roster, inventory}) {}

std::optional<std::string> Core::LoadData(GameLanguage systemLanguage) {
    localization.Bootstrap(systemLanguage);
    try {
        masterData.Initialize();
        strategyData.Initialize();
        return std::nullopt;
    } catch (const DataError& error) {
        log::Error("[MasterDataManager] {}", error.what());
        return error.what();
    }
}

}  // namespace gorvane
