#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gorvane {

using Path = std::filesystem::path;

struct IoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A file's bytes, mapped into memory for reading: a reader that jumps about the file, as a font does for each
/// glyph, then reads it without a call to the system, and only the pages it touches take memory.
class MappedFile {
public:
    /// Throws `IoError`.
    explicit MappedFile(const Path& file);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::byte> Bytes() const { return {static_cast<const std::byte*>(address), size}; }

private:
    void* address = nullptr;
    std::size_t size = 0;
};

/// The disk. Whatever can fail throws `IoError`, and is virtual so that a test can make it fail.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// A folder is not a file.
    bool FileExists(const Path& file) const;

    virtual std::string Read(const Path& file);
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
