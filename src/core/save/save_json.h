#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/safe_file.h"

/// These serve the four roots: `SaveData`, `GlobalSave`, `CarryoverPool` and `CustomAlliesJson`.
namespace gorvane {

struct SaveFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class JsonStyle { Pretty, Compact };

template <class Record>
std::string ToJson(const Record& record, JsonStyle style = JsonStyle::Pretty);

/// Missing members keep their defaults, unknown ones are ignored, and numbers stop at their type's limits.
/// Anything but a JSON object whose members have the right types throws `SaveFormatError`.
template <class Record>
Record FromJson(std::string_view text);

/// None when the file is missing, unreadable or malformed.
template <class Record>
std::optional<Record> TryReadJson(FileSystem& files, const Path& file) {
    try {
        if (files.FileExists(file)) return FromJson<Record>(files.Read(file));
        return std::nullopt;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

/// Completes a safe replacement that stopped just before its last step: when `file` is missing and its temporary is
/// a whole record, that is put in place. Answers with the path to read, which is the temporary's if it cannot be moved.
template <class Record>
Path FinishInterruptedWrite(FileSystem& files, const Path& file) {
    Path temporary = TemporaryPathOf(file);
    if (files.FileExists(file) || !TryReadJson<Record>(files, temporary)) return file;
    try {
        files.Rename(temporary, file);
        return file;
    } catch (const IoError&) {
        return temporary;
    }
}

}  // namespace gorvane
