#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gorvane {

using Path = std::filesystem::path;

struct IoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The disk. Whatever can fail throws `IoError`, and is virtual so that a test can make it fail.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// A folder is not a file.
    bool FileExists(const Path& file) const;

    virtual std::string Read(const Path& file);
    /// The first `most` bytes, or the whole file if it is shorter.
    virtual std::string ReadStart(const Path& file, std::size_t most);
    virtual std::uintmax_t Size(const Path& file);
    /// The names of a folder's files, sorted.
    virtual std::vector<std::string> List(const Path& folder);

    /// Returns once the bytes are on the disk.
    virtual void Write(const Path& file, std::string_view bytes);
    virtual void Rename(const Path& from, const Path& to);
    virtual void Copy(const Path& from, const Path& to, bool overwrite);
    /// A file that does not exist is no error.
    virtual void Remove(const Path& file);
    virtual void CreateFolder(const Path& folder);
    /// Makes the renames done in a folder durable.
    virtual void SyncFolder(const Path& folder);

    /// Blocks the thread, between two attempts at a busy file.
    virtual void Pause(std::chrono::milliseconds duration);
};

}  // namespace gorvane
