/*
 * Gives the loaders one way to find, list and read data files, whether they lie on disk or in an
 * Android package. Callers build a full path with `PathOf`; its form then decides the route, to
 * `FileSystem` for the disk or to `NativeBridge` for the package. Package calls take a relative
 * name, so full paths are cut down first. Text that is read comes back as lines without their line
 * breaks.
 */
#include "core/masterdata/data_files.h"

#include <algorithm>

#include "core/masterdata/csv.h"
#include "platform/base/file_system.h"
#include "platform/base/log.h"
#include "platform/base/native_bridge.h"
#include "platform/base/text.h"
#include "platform/base/unicode.h"

namespace gorvane {
namespace {

constexpr std::chrono::milliseconds kLongestPause{1000};

std::string WithSlashes(std::string_view path) {
    return ReplaceAll(path, "\\", "/");
}

std::string_view WithoutTrailingSlashes(std::string_view path) {
    // For a path of slashes alone the search gives `npos`, and adding 1 wraps it to 0, so the
    // result is empty.
    return path.substr(0, path.find_last_not_of("/\\") + 1);
}

}  // namespace

bool IsAndroidPackagedPath(std::string_view path) {
    const std::string slashed = WithSlashes(path);
    return slashed.find("://") != slashed.npos || slashed.find("!/assets/") != slashed.npos;
}

DataFiles::DataFiles(FileSystem& fileSystem, NativeBridge& nativeBridge, std::string_view dataFolder)
    : files(fileSystem), bridge(nativeBridge), root(WithoutTrailingSlashes(dataFolder)) {}

std::string DataFiles::PathOf(std::string_view name) const {
    return fmt::format("{}/{}", root, name);
}

std::string DataFiles::NormalizePackagedRelativePath(std::string_view path) const {
    std::string rest = WithSlashes(path);
    const std::string lower = ToLower(rest);
    // The slash after the root keeps a root `Data` from matching `Database/a.csv`. The search uses
    // the lower-case copy but the cut is made in `rest`, so the name keeps its letter case.
    if (lower.starts_with(ToLower(WithSlashes(root)) + "/")) {
        rest.erase(0, root.size());
    } else {
        // The package marker is tried first: `/x/assets/base.apk!/assets/a.csv` has to give
        // `a.csv`, not `base.apk!/assets/a.csv`.
        for (const std::string_view marker : {"!/assets/", "/assets/"}) {
            if (const std::size_t at = lower.find(marker); at != lower.npos) {
                rest.erase(0, at + marker.size());
                break;
            }
        }
    }
    return rest.erase(0, rest.find_first_not_of('/'));
}

bool DataFiles::DataFileExists(const std::string& path) const {
    if (!IsAndroidPackagedPath(path)) return files.FileExists(path);
    try {
        // The asset is read in full and dropped; an `IoError` is what tells that it is not there.
        bridge.ReadAsset(NormalizePackagedRelativePath(path));
        return true;
    } catch (const IoError& error) {
        log::Warning("[DataFolder] asset not found: {} ({})", path, error.what());
        return false;
    }
}

std::string DataFiles::ReadPatiently(const std::string& path, int retries, int delayMs) const {
    std::chrono::milliseconds pause{delayMs};
    for (int attempt = 0; attempt < retries; ++attempt) {
        try {
            return files.Read(path);
        } catch (const IoError& error) {
            log::Warning("[SafeReadAllLines] retry {}/{} path={} : {}", attempt + 1, retries, path, error.what());
            files.Pause(pause);
            // With the default 8 retries from 80 ms the pauses are 80, 160, 320, 640 and then four
            // of 1000 ms, 5.2 seconds in all.
            pause = std::min(2 * pause, kLongestPause);
        }
    }
    // This ninth read by default stands outside the `try`, so its `IoError` reaches the caller.
    return files.Read(path);
}

std::vector<std::string> DataFiles::SafeReadAllLines(const std::string& path, int retries, int delayMs) const {
    std::string bytes = IsAndroidPackagedPath(path) ? bridge.ReadAsset(NormalizePackagedRelativePath(path))
                                                    : ReadPatiently(path, retries, delayMs);
    const std::string text = NormalizeCsvText(unicode::FromFileBytes(std::move(bytes)));
    // This warns and goes on: the lines are still returned.
    if (!unicode::IsUtf8(text)) {
        log::Warning("{} is not in UTF-8, so its Japanese shows wrongly: save it as UTF-8",
                     NormalizePackagedRelativePath(path));
    }
    const std::vector<std::string_view> lines = Split(text, "\n");
    // `lines` holds views into `text`, so they are copied into strings before `text` goes away.
    return {lines.begin(), lines.end()};
}

std::vector<std::string> DataFiles::GetDataFolderFiles(std::string_view relativeDirectory,
                                                       std::string_view extension) const {
    const std::string folder(WithoutTrailingSlashes(NormalizePackagedRelativePath(relativeDirectory)));
    // The prefix ends in a slash even for the root folder, so a listed name can be appended
    // directly.
    const std::string prefix = PathOf(folder.empty() ? "" : folder + "/");
    std::vector<std::string> paths;
    try {
        for (const std::string& name : IsAndroidPackagedPath(prefix) ? bridge.ListAssets(folder) : files.List(prefix)) {
            if (!name.empty() && ToLower(name).ends_with(ToLower(extension))) paths.push_back(prefix + name);
        }
    } catch (const IoError& error) {
        // A folder that cannot be listed gives an empty result, not an exception.
        log::Warning("[DataFolder] list failed: {} ({})", relativeDirectory, error.what());
    }
    return paths;
}

}  // namespace gorvane
