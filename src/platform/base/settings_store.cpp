/*
 * Holds the settings in a map and mirrors them to one JSON file. The constructor fills the map
 * from the first readable version; getters and setters then touch only the map, and nothing
 * reaches the disk until `Save`. The `changed` flag ties these together: edits and recovered files
 * set it, and a successful save clears it.
 */
#include "platform/base/settings_store.h"

#include <algorithm>
#include <cfloat>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/safe_file.h"

namespace gorvane {

SettingsStore::SettingsStore(FileSystem& fileSystem, Path settingsFile)
    : files(fileSystem), file(std::move(settingsFile)) {
    if (TryRead(file)) return;
    // The temporary counts only while the file itself is missing, as it is between the two renames
    // of `ReplaceSafely`. Either recovered version marks the store changed, so the next `Save`
    // writes the main file again.
    const bool interrupted = !files.FileExists(file) && TryRead(TemporaryPathOf(file));
    changed = interrupted || TryRead(BackupPathOf(file));
}

bool SettingsStore::TryRead(const Path& source) {
    if (!files.FileExists(source)) return false;
    try {
        const auto json = nlohmann::json::parse(files.Read(source));
        // Parsing and this check come before the map is touched, so a rejected file leaves no
        // values behind.
        if (!json.is_object()) throw IoError("not a JSON object");
        for (const auto& [key, value] : json.items()) {
            if (value.is_string()) {
                values[key] = value.get<std::string>();
            } else if (value.is_number_integer()) {
                values[key] = TruncateToInt(value.get<double>());
            } else if (value.is_number()) {
                values[key] = static_cast<float>(std::clamp<double>(value.get<double>(), -FLT_MAX, FLT_MAX));
            }
        }
        return true;
    } catch (const std::exception& error) {
        log::Warning("[Settings] cannot read {}: {}", source.string(), error.what());
        return false;
    }
}

template <class T>
const T* SettingsStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values.contains(key);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    // A number written without a fraction loads as an int, so a stored 2 must answer here as 2.0.
    if (const int* whole = Find<int>(key)) return static_cast<float>(*whole);
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void SettingsStore::Set(std::string_view key, Value value) {
    const auto [entry, added] = values.try_emplace(std::string(key));
    // `added` is needed because a new entry starts as int 0, from which a first value of 0 would
    // not differ.
    changed = changed || added || entry->second != value;
    entry->second = std::move(value);
}

void SettingsStore::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changed = true;
}

bool SettingsStore::Save() {
    if (!changed) return true;
    auto json = nlohmann::json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    try {
        // Invalid UTF-8 is replaced, as the exception `dump` would otherwise throw is no `IoError`
        // and would pass the handler below.
        ReplaceSafely(files, file, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    } catch (const IoError& error) {
        log::Error("[Settings] cannot save: {}", error.what());
        return false;
    }
    // Reached only on success: after a failure the flag stays set and the next call tries again.
    changed = false;
    return true;
}

}  // namespace gorvane
