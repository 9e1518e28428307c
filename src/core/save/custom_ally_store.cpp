/*
 * Keeps created heroes in a JSON file and brings the active one into the officer table. No list is
 * cached: each operation loads the file, and a change rewrites it whole through SaveCustomAllies.
 * The officer table is shared with the rest of the game, so changes to it show there at once.
 */
#include "core/save/custom_ally_store.h"

#include <algorithm>

#include "core/masterdata/find_row.h"
#include "core/masterdata/master_tables.h"
#include "core/save/save_json.h"
#include "core/state/ids.h"
#include "platform/base/log.h"
#include "platform/base/utc.h"

namespace gorvane {
namespace {

// Keeps one row for each chara_id. Stored records and table rows both fit, since CustomAllyRecord
// and AllyData are the same type.
void Upsert(std::vector<AllyData>& rows, const AllyData& row) {
    if (AllyData* existing = FindRow(rows, &AllyData::chara_id, row.chara_id)) {
        *existing = row;
    } else {
        rows.push_back(row);
    }
}

}  // namespace

std::vector<CustomAllyRecord> CustomAllyStore::LoadCustomAllies() {
    // Settles a replacement that was cut short before anything is read, and tells which path to
    // read from.
    const Path source = FinishInterruptedWrite<CustomAlliesJson>(files, file);
    if (!files.FileExists(source)) return {};
    auto store = TryReadJson<CustomAlliesJson>(files, source);
    if (!store) store = TryReadJson<CustomAlliesJson>(files, BackupPathOf(file));
    return store.value_or(CustomAlliesJson()).list;
}

bool CustomAllyStore::SaveCustomAllies(std::vector<CustomAllyRecord> records) {
    const CustomAlliesJson store{.list = std::move(records), .savedAtUtc = UtcTimestamp()};
    try {
        ReplaceSafely(files, file, ToJson(store), BackupRestore::Copy);
        return true;
    } catch (const IoError& error) {
        log::Warning("[SaveLoadManager] SaveCustomAllies failed: {}", error.what());
        return false;
    }
}

bool CustomAllyStore::UpsertCustomAlly(const CustomAllyRecord& record) {
    std::vector<CustomAllyRecord> records = LoadCustomAllies();
    Upsert(records, record);
    std::ranges::stable_sort(records, {}, &CustomAllyRecord::chara_id);
    return SaveCustomAllies(std::move(records));
}

int CustomAllyStore::GetMaxCustomCharaIdOr30000() {
    // With no created hero anywhere the answer stays one below the first custom id, so the next
    // hero gets exactly that first id.
    int highest = kFirstCustomCharaId - 1;
    const auto consider = [&highest](const std::vector<AllyData>& rows) {
        for (const AllyData& row : rows) {
            if (IsCustomCharaId(row.chara_id)) highest = std::max(highest, row.chara_id);
        }
    };
    consider(tables.allyDataList);
    consider(LoadCustomAllies());
    return highest;
}

bool CustomAllyStore::Has(int charaId) {
    const std::vector<CustomAllyRecord> records = LoadCustomAllies();
    return FindRow(records, &CustomAllyRecord::chara_id, charaId) != nullptr;
}

// Rows of other created heroes go first, then the stored record overwrites or adds the active one.
// If nothing is stored for him, a row already in the table stays. An ordinary officer's id removes
// every created row.
void CustomAllyStore::AppendCustomAlliesToMasterList(int activeCharaId) {
    std::erase_if(tables.allyDataList,
                  [&](const AllyData& row) { return IsCustomCharaId(row.chara_id) && row.chara_id != activeCharaId; });
    for (const CustomAllyRecord& record : LoadCustomAllies()) {
        if (record.chara_id == activeCharaId) Upsert(tables.allyDataList, record);
    }
}

void CustomAllyStore::UnlockCustomAllyAsRonin(int charaId) {
    std::vector<CustomAllyRecord> records = LoadCustomAllies();
    CustomAllyRecord* record = FindRow(records, &CustomAllyRecord::chara_id, charaId);
    if (!record) return;
    // The stored record and the table row are separate copies, so each must be changed.
    MakeRonin(*record);
    if (AllyData* row = tables.FindAlly(charaId)) MakeRonin(*row);
    if (UpsertCustomAlly(*record))
        log::Info("[SaveLoadManager] CustomAlly {} unlocked as RONIN (shikanID=0).", charaId);
}

}  // namespace gorvane
