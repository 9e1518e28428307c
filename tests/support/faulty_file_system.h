#pragma once

#include <vector>

#include "platform/base/file_system.h"

namespace gorvane::testing {

/// The real disk until it is told to break. It never sleeps.
class FaultyFileSystem : public FileSystem {
public:
    enum class Fault {
        Once,        ///< That one operation fails.
        FromThenOn,  ///< It and every later one fail, as on a full disk.
        Stop,        ///< The process dies there: `Stopped` is thrown.
    };
    /// Not a `std::exception`, so that nothing in the game catches it.
    struct Stopped {};

    /// Breaks the operation that changes the disk after `healthy` more have worked. A broken write or copy leaves
    /// half a file.
    void BreakAfter(int healthy, Fault kind) {
        remaining = healthy;
        fault = kind;
        struck = false;
    }
    void Mend() { remaining = -1; }
    /// Whether the fault has been reached.
    bool Struck() const { return struck; }

    int failingReads = 0;
    std::vector<int> pausesMs;

    std::string Read(const Path& file) override {
        if (failingReads == 0) return FileSystem::Read(file);
        --failingReads;
        throw IoError("the file is busy");
    }
    void Write(const Path& file, std::string_view bytes) override {
        if (remaining == 0) FileSystem::Write(file, bytes.substr(0, bytes.size() / 2));
        Step();
        FileSystem::Write(file, bytes);
    }
    void Copy(const Path& from, const Path& to, bool overwrite) override {
        if (remaining == 0) Write(to, Read(from));
        Step();
        FileSystem::Copy(from, to, overwrite);
    }
    void Rename(const Path& from, const Path& to) override {
        Step();
        FileSystem::Rename(from, to);
    }
    void Remove(const Path& file) override {
        Step();
        FileSystem::Remove(file);
    }
    void SyncFolder(const Path& folder) override {
        Step();
        FileSystem::SyncFolder(folder);
    }
    void Pause(std::chrono::milliseconds duration) override { pausesMs.push_back(static_cast<int>(duration.count())); }

private:
    void Step() {
        if (remaining > 0) {
            --remaining;
        } else if (remaining == 0) {
            struck = true;
            if (fault == Fault::Once) Mend();
            if (fault == Fault::Stop) throw Stopped();
            throw IoError("no space left on the device");
        }
    }

    int remaining = -1;
    Fault fault = Fault::Once;
    bool struck = false;
};

}  // namespace gorvane::testing
