#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gorvane {

class FileSystem;
class NativeBridge;

/// Whether a path points into a phone's installed package, not at the disk.
bool IsAndroidPackagedPath(std::string_view path);

/// The read-only folder that ships with the game, be it a folder on disk or part of an installed package.
class DataFiles {
public:
    static constexpr int kRetries = 8;
    static constexpr int kFirstPauseMs = 80;

    DataFiles(FileSystem& fileSystem, NativeBridge& nativeBridge, std::string_view dataFolder);

    /// The full path, as the other functions take it, of a name such as "Images/Ending/endings.csv".
    std::string PathOf(std::string_view name) const;

    bool DataFileExists(const std::string& path) const;
    /// A file that ends in a line break ends in an empty line. A read from disk that fails is tried again after
    /// ever longer pauses; the last failure throws `IoError`.
    std::vector<std::string> SafeReadAllLines(const std::string& path, int retries = kRetries,
                                              int delayMs = kFirstPauseMs) const;
    /// The full paths of one folder's files that end in `extension`, in any letter case.
    std::vector<std::string> GetDataFolderFiles(std::string_view relativeDirectory, std::string_view extension) const;

    /// A full path as the package names it.
    std::string NormalizePackagedRelativePath(std::string_view path) const;

private:
    std::string ReadPatiently(const std::string& path, int retries, int delayMs) const;

    FileSystem& files;
    NativeBridge& bridge;
    std::string root;
};

}  // namespace gorvane
