/*
 * Keeps progress that outlasts a single campaign in one JSON file. Changes follow one path:
 * LoadGlobal, edit the copy, then SaveGlobal, which replaces the whole file. The campaign is
 * touched only when the lap is applied to a new game.
 */
#include "core/save/global_progress.h"

#include <algorithm>

#include "core/save/save_json.h"
#include "core/state/game_data.h"
#include "platform/base/log.h"
#include "platform/base/utc.h"

namespace gorvane {

GlobalSave GlobalProgress::LoadGlobal() {
    if (auto progress = TryReadJson<GlobalSave>(files, file)) return std::move(*progress);
    // The backup is tried before the temporary file, and the first that parses wins. It is copied
    // over the main file so that the next load finds it there.
    for (const Path& companion : {BackupPathOf(file), TemporaryPathOf(file)}) {
        auto progress = TryReadJson<GlobalSave>(files, companion);
        if (!progress) continue;
        try {
            files.Copy(companion, file, true);
        } catch (const IoError&) {
            // The companion stays, and serves again next time.
        }
        return std::move(*progress);
    }
    return {};
}

bool GlobalProgress::SaveGlobal(GlobalSave progress) {
    // Version and time are stamped on every write, whatever the caller passed in.
    progress.version = GlobalSave().version;
    progress.savedAtUtc = UtcTimestamp();
    try {
        ReplaceSafely(files, file, ToJson(progress), BackupRestore::Copy);
        return true;
    } catch (const IoError& error) {
        log::Warning("[SaveLoadManager] SaveGlobal failed: {}", error.what());
        return false;
    }
}

int GlobalProgress::GetMasterLap() {
    return std::clamp(LoadGlobal().masterLap, 0, kLargestSavedCounter);
}

void GlobalProgress::TryUpdateMasterLap(int candidate) {
    GlobalSave progress = LoadGlobal();
    const int previous = progress.masterLap;
    // An equal count also stops here, so the file is written only for a real rise: with 5 stored,
    // 5 does nothing and 6 is saved.
    if (previous >= candidate) return;
    progress.masterLap = candidate;
    if (SaveGlobal(progress)) log::Info("[SaveLoadManager] master_lap updated: {} -> {}", previous, candidate);
}

void GlobalProgress::ApplyMasterLapToNewGame() {
    gameData.lap = GetMasterLap();
    log::Info("[SaveLoadManager] ApplyMasterLapToNewGame(JSON): lap={}", gameData.lap);
}

std::set<int> GlobalProgress::GetMasterClearedSet() {
    const std::vector<int> ids = LoadGlobal().clearedDaimyoIds;
    return {ids.begin(), ids.end()};
}

bool GlobalProgress::TryAddMasterClearedDaimyo(int daimyoId) {
    if (daimyoId <= 0) return false;
    GlobalSave progress = LoadGlobal();
    std::set<int> cleared(progress.clearedDaimyoIds.begin(), progress.clearedDaimyoIds.end());
    if (!cleared.insert(daimyoId).second) return false;
    // Going through a set leaves the ids sorted and without duplicates: 7, 3, 7 plus a new 5 is
    // stored as 3, 5, 7.
    progress.clearedDaimyoIds.assign(cleared.begin(), cleared.end());
    return SaveGlobal(progress);
}

}  // namespace gorvane
