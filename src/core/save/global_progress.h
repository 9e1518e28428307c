#pragma once

#include <set>

#include "core/save/save_records.h"
#include "platform/base/file_system.h"

namespace gorvane {

/// "GlobalSave.json": how many playthroughs were finished, and with which daimyo. Every call reads the file afresh.
class GlobalProgress {
public:
    GlobalProgress(FileSystem& fileSystem, const Path& userFolder, GameData& campaign)
        : files(fileSystem), file(userFolder / "GlobalSave.json"), gameData(campaign) {}

    /// A missing or corrupt file is restored from what a safe replacement left beside it; else the defaults.
    GlobalSave LoadGlobal();
    /// A failure is logged and answers false.
    bool SaveGlobal(GlobalSave progress);

    int GetMasterLap();
    /// The count never goes down.
    void TryUpdateMasterLap(int candidate);
    /// Sets `GameData::lap`.
    void ApplyMasterLapToNewGame();

    std::set<int> GetMasterClearedSet();
    /// True when the daimyo was new and has been stored.
    bool TryAddMasterClearedDaimyo(int daimyoId);

private:
    FileSystem& files;
    Path file;
    GameData& gameData;
};

}  // namespace gorvane
