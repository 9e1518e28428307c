#pragma once

#include "core/masterdata/master_tables.h"

namespace gorvane {

class DataFiles;

/// The tables as their files have them. Throws `DataError`.
MasterTables ReadMasterTables(const DataFiles& files);

/// The master tables and their loading. Whatever throws `DataError` leaves the tables as they were.
class MasterDataManager : public MasterTables {
public:
    explicit MasterDataManager(const DataFiles& dataFiles) : files(dataFiles) {}

    bool InitializationComplete = false;

    /// The first load, at start-up.
    void Initialize();
    /// Reads every table again, which undoes what a campaign did to the officers' rows and drops created heroes.
    void LoadAllMasterData();
    void ReloadPrefixData();
    /// Adds the officers of the file who are not in the table yet. A bad file is logged and adds nobody.
    void ReloadAllyData();

private:
    const DataFiles& files;
};

}  // namespace gorvane
