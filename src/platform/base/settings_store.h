#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/file_system.h"

namespace gorvane {

/// The player's settings: one flat JSON object. A key of the wrong type reads as absent.
class SettingsStore {
public:
    /// Reads the file; when that is missing or corrupt, what a safe replacement left beside it; else starts empty.
    SettingsStore(FileSystem& fileSystem, Path settingsFile);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);

    /// Writes the store when it has changed. A failure is logged and answers false.
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;

    bool TryRead(const Path& source);
    void Set(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    FileSystem& files;
    Path file;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};

}  // namespace gorvane
