/*
 * Does the disk work by two routes: contents go through POSIX descriptors, which OpenFile closes,
 * and the rest through std::filesystem with error codes. On both, Check turns a failure into an
 * IoError that names the path. Write empties the file in place, so replacing one durably takes a
 * Write under another name, a Rename and then a SyncFolder.
 */
#include "platform/base/file_system.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace gorvane {
namespace {

namespace fs = std::filesystem;

void Check(std::error_code error, const Path& path) {
    if (error) throw IoError(path.string() + ": " + error.message());
}

class OpenFile {
public:
    // When the open fails, the constructor throws and the destructor does not run, so no invalid
    // descriptor is closed. The mode matters only when O_CREAT makes a new file.
    OpenFile(const Path& file, int flags) : path(file), descriptor(Checked(::open(file.c_str(), flags, 0644))) {}
    ~OpenFile() { ::close(descriptor); }
    // A copy would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 65536> block;
        // A count of 0 is the end of the file and ends the loop; a negative one has already
        // thrown.
        while (const ssize_t count = Checked(::read(descriptor, block.data(), block.size()))) {
            bytes.append(block.data(), count);
        }
        return bytes;
    }

    /// Holds no more than the file gives, however much is asked for.
    std::string ReadUpTo(std::size_t most) const {
        std::string bytes;
        std::array<char, 65536> block;
        while (bytes.size() < most) {
            // The last block is cut to what is left: for 100000 bytes, full reads ask for 65536
            // and then 34464.
            const std::size_t wanted = std::min(block.size(), most - bytes.size());
            const ssize_t count = Checked(::read(descriptor, block.data(), wanted));
            if (count == 0) break;
            bytes.append(block.data(), static_cast<std::size_t>(count));
        }
        return bytes;
    }

    // One write may take only part of the bytes; what it took is cut off the front and the rest
    // goes round again.
    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) bytes.remove_prefix(Checked(::write(descriptor, bytes.data(), bytes.size())));
    }

    void Sync() const {
        // EINVAL: this file system has nothing to flush.
        if (::fsync(descriptor) != 0 && errno != EINVAL) Checked(-1);
    }

private:
    template <class Result>
    Result Checked(Result result) const {
        // `errno` holds only until the next call that may set it, so a result has to be passed
        // here straight from the system call.
        if (result < 0) Check({errno, std::generic_category()}, path);
        return result;
    }

    // Declared before `descriptor`, since members are initialised in this order and a failed open
    // reports `path`.
    Path path;
    int descriptor;
};

}  // namespace

bool FileSystem::FileExists(const Path& file) const {
    // A path that cannot be examined counts as no file, and nothing is thrown.
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

std::string FileSystem::Read(const Path& file) {
    return OpenFile(file, O_RDONLY).ReadAll();
}

std::string FileSystem::ReadStart(const Path& file, std::size_t most) {
    return OpenFile(file, O_RDONLY).ReadUpTo(most);
}

std::uintmax_t FileSystem::Size(const Path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    Check(error, file);
    return size;
}

std::vector<std::string> FileSystem::List(const Path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (FileExists(entry->path())) names.push_back(entry->path().filename());
    }
    // An error also ends the loop above, so this check keeps a partial list from being returned as
    // a whole one.
    Check(error, folder);
    std::ranges::sort(names);
    return names;
}

void FileSystem::Write(const Path& file, std::string_view bytes) {
    // The old contents are gone as soon as this opens, so a failure further on leaves a file that
    // is empty or cut short.
    const OpenFile out(file, O_WRONLY | O_CREAT | O_TRUNC);
    out.WriteAll(bytes);
    out.Sync();
}

void FileSystem::Rename(const Path& from, const Path& to) {
    std::error_code error;
    // A file already at `to` is replaced.
    fs::rename(from, to, error);
    Check(error, from);
}

void FileSystem::Copy(const Path& from, const Path& to, bool overwrite) {
    std::error_code error;
    // Without `overwrite`, a file already at `to` is an error and throws.
    fs::copy_file(from, to, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, error);
    Check(error, to);
}

void FileSystem::Remove(const Path& file) {
    std::error_code error;
    fs::remove(file, error);
    Check(error, file);
}

void FileSystem::CreateFolder(const Path& folder) {
    std::error_code error;
    // Missing parents are made too, and a folder that already exists is no error.
    fs::create_directories(folder, error);
    Check(error, folder);
}

void FileSystem::SyncFolder(const Path& folder) {
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void FileSystem::Pause(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

}  // namespace gorvane
