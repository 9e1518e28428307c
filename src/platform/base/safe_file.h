#pragma once

#include <string_view>

#include "platform/base/file_system.h"

namespace gorvane {

Path TemporaryPathOf(const Path& file);
Path BackupPathOf(const Path& file);

/// How the previous version comes back after a failed replacement.
enum class BackupRestore { Rename, Copy };

/// Replaces a file so that, wherever the process stops, a whole version survives: the file itself, or else its
/// temporary. The previous version is kept as the backup. On failure it is put back and `IoError` is thrown.
void ReplaceSafely(FileSystem& files, const Path& file, std::string_view text,
                   BackupRestore restore = BackupRestore::Rename);

}  // namespace gorvane
