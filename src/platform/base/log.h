#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The debug log: the one global of the program.
namespace gorvane::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Begins a size-capped log file anew, keeping the one before ("debug.log" keeps "debug.1.log"): the last launch's, or
/// this launch's beyond the cap. Each line is on the disk once written, and a crash writes the signal that ended the
/// game as the last. From then on warnings and errors also go to standard error.
void Open(const std::filesystem::path& file);

/// Writes a line to the log file alone, for what the player is told another way.
void WriteToFile(Level level, std::string_view message);

/// Hears every line written while it lives.
class Listener {
public:
    using Handler = std::function<void(Level, std::string_view)>;

    explicit Listener(Handler onLine);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Handler handler;
};

}  // namespace gorvane::log
