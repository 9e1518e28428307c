#include "platform/base/safe_file.h"

#include "platform/base/log.h"

namespace gorvane {
namespace {

/// For a step whose failure must not hide the outcome that the caller is about to be told.
template <class Step>
void Attempt(Step step) {
    try {
        step();
    } catch (const IoError& error) {
        log::Warning("[SafeFile] {}", error.what());
    }
}

}  // namespace

Path TemporaryPathOf(const Path& file) {
    return file.string() + ".tmp";
}

Path BackupPathOf(const Path& file) {
    return file.string() + ".bak";
}

void ReplaceSafely(FileSystem& files, const Path& file, std::string_view text, BackupRestore restore) {
    const Path temporary = TemporaryPathOf(file);
    const Path backup = BackupPathOf(file);
    try {
        files.Write(temporary, text);
        if (files.FileExists(file)) {
            files.Remove(backup);
            files.Rename(file, backup);
        }
        files.Rename(temporary, file);
    } catch (const IoError&) {
        // The temporary goes last: until the backup is in place it may be the only version a reader finds.
        Attempt([&] {
            if (!files.FileExists(file) && files.FileExists(backup)) {
                restore == BackupRestore::Rename ? files.Rename(backup, file) : files.Copy(backup, file, true);
            }
            files.Remove(temporary);
        });
        throw;
    }
    Attempt([&] { files.SyncFolder(file.parent_path()); });
}

}  // namespace gorvane
