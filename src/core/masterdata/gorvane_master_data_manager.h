#pragma once

#include "core/masterdata/strategy_tables.h"

namespace gorvane {

class DataFiles;

/// The tables as their files have them. A bad cell reads as 0; a file that cannot be read throws `DataError`.
StrategyTables ReadStrategyTables(const DataFiles& files);

/// The daimyo, castle, town and shogunate tables and their loading.
class GorvaneMasterDataManager : public StrategyTables {
public:
    explicit GorvaneMasterDataManager(const DataFiles& dataFiles) : files(dataFiles) {}

    bool InitializationComplete = false;

    /// The first load, at start-up.
    void Initialize();
    /// Reads the four tables again, which gives every castle back to its first owner.
    void LoadAll();

private:
    const DataFiles& files;
};

}  // namespace gorvane
