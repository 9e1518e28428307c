#pragma once

#include <vector>

#include "core/save/save_records.h"
#include "platform/base/file_system.h"

namespace gorvane {

/// "CustomAllies.json": every hero the player has created. Only the running campaign's is in the officer table.
class CustomAllyStore {
public:
    CustomAllyStore(FileSystem& fileSystem, const Path& userFolder, MasterTables& masterTables)
        : files(fileSystem), file(userFolder / "CustomAllies.json"), tables(masterTables) {}

    /// For a corrupt file its backup's records, else none.
    std::vector<CustomAllyRecord> LoadCustomAllies();
    /// These two log a failure and answer false.
    bool SaveCustomAllies(std::vector<CustomAllyRecord> records);
    bool UpsertCustomAlly(const CustomAllyRecord& record);

    /// The next created hero's id is one more.
    int GetMaxCustomCharaIdOr30000();
    /// Whether that hero is stored, in the file or else its backup.
    bool Has(int charaId);
    /// Makes that hero the only created one in the officer table.
    void AppendCustomAlliesToMasterList(int activeCharaId);
    /// Frees a created hero at the end of his campaign. Any other id is ignored.
    void UnlockCustomAllyAsRonin(int charaId);

private:
    FileSystem& files;
    Path file;
    MasterTables& tables;
};

}  // namespace gorvane
