#include "platform/base/log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#ifdef __unix__
#include <csignal>
#include <cstdio>

#include <unistd.h>
#endif

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace gorvane::log {
namespace {

constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

struct State {
    std::unique_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::sink> console;
    std::vector<const Listener::Handler*> handlers;
};

State& TheState() {
    static State state;
    return state;
}

#ifdef __unix__
/// The descriptor of the log file open now, for a crash to write its last line with what a signal handler may call.
std::atomic<int> fileForCrash{-1};
/// Seconds east of Greenwich, as the log's times are local.
std::atomic<long> localOffset{0};

struct FatalSignal {
    int number;
    const char* name;
    struct sigaction before;
};
std::array<FatalSignal, 5> fatalSignals{{
    {SIGSEGV, "SIGSEGV", {}},
    {SIGBUS, "SIGBUS", {}},
    {SIGFPE, "SIGFPE", {}},
    {SIGILL, "SIGILL", {}},
    {SIGABRT, "SIGABRT", {}},
}};

/// Appends `digits` decimal digits of `value` at `out`.
char* Digits(char* out, long value, int digits) {
    for (int place = digits - 1; place >= 0; --place, value /= 10) out[place] = static_cast<char>('0' + value % 10);
    return out + digits;
}

/// Only calls that are safe in a signal handler: the log's own buffer is empty, as every line is flushed.
void NoteCrash(int number, siginfo_t* cause, void*) {
    FatalSignal* fatal = nullptr;
    for (FatalSignal& each : fatalSignals) {
        if (each.number == number) fatal = &each;
    }
    if (const int file = fileForCrash.load(); file >= 0 && fatal) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const long seconds = (now.tv_sec + localOffset.load()) % 86400;
        std::array<char, 128> line{};
        char* out = line.data();
        out = Digits(out, seconds / 3600, 2);
        *out++ = ':';
        out = Digits(out, seconds / 60 % 60, 2);
        *out++ = ':';
        out = Digits(out, seconds % 60, 2);
        *out++ = '.';
        out = Digits(out, now.tv_nsec / 1000000, 3);
        const std::string_view words = " [error] [Fatal] The game stopped on signal ";
        out = std::copy(words.begin(), words.end(), out);
        out = Digits(out, number, number >= 10 ? 2 : 1);
        *out++ = ' ';
        *out++ = '(';
        for (const char* letter = fatal->name; *letter != 0; ++letter) *out++ = *letter;
        *out++ = ')';
        *out++ = '\n';
        [[maybe_unused]] const auto written = ::write(file, line.data(), static_cast<std::size_t>(out - line.data()));
    }
    // Then as if this handler had never been: a core dump, or the handler that was there before. A fault comes again
    // as the faulty instruction runs again, with its own address; a signal sent is sent again.
    if (fatal) sigaction(number, &fatal->before, nullptr);
    if (cause->si_code <= 0) std::raise(number);
}

void NoteCrashesInTheLog() {
    [[maybe_unused]] static const bool installed = [] {
        // A stack overflow leaves no room on the stack for the handler: it runs on a stack of its own, unless one was
        // already given.
        static std::array<char, std::size_t{64} << 10> handlerStack;
        stack_t given{};
        if (sigaltstack(nullptr, &given) == 0 && (given.ss_flags & SS_DISABLE) != 0) {
            const stack_t own{.ss_sp = handlerStack.data(), .ss_flags = 0, .ss_size = handlerStack.size()};
            sigaltstack(&own, nullptr);
        }
        struct sigaction action {};
        action.sa_sigaction = NoteCrash;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        for (FatalSignal& each : fatalSignals) sigaction(each.number, &action, &each.before);
        return true;
    }();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    localOffset = local.tm_gmtoff;
}
#endif

spdlog::level::level_enum ToSpdlog(Level level) {
    if (level == Level::Info) return spdlog::level::info;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view message) {
    State& state = TheState();
    for (const Listener::Handler* handler : state.handlers) (*handler)(level, message);
    if (!state.logger) return;
    state.logger->log(ToSpdlog(level), spdlog::string_view_t(message.data(), message.size()));
}

void WriteToFile(Level level, std::string_view message) {
    const std::shared_ptr<spdlog::sinks::sink> console = TheState().console;
    if (!console) return Write(level, message);
    const spdlog::level::level_enum shown = console->level();
    console->set_level(spdlog::level::off);
    Write(level, message);
    console->set_level(shown);
}

void Open(const std::filesystem::path& file) {
    auto console = std::make_shared<spdlog::sinks::stderr_sink_st>();
    console->set_level(spdlog::level::warn);
    TheState().console = console;
    auto& logger = TheState().logger = std::make_unique<spdlog::logger>("", std::move(console));

    std::vector<std::string> failures;
    // The launch before, or what came before the cap, which is often what a report of a fault needs. Where the old
    // log cannot be moved aside, as when its name is taken by a folder, this launch's log still begins anew.
    for (const std::size_t olderFilesKept : {1, 0}) {
        try {
            constexpr bool kBeginAnew = true;
            spdlog::file_event_handlers events;
#ifdef __unix__
            events.after_open = [](const spdlog::filename_t&, std::FILE* opened) { fileForCrash = fileno(opened); };
            events.before_close = [](const spdlog::filename_t&, std::FILE*) { fileForCrash = -1; };
#endif
            logger->sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(
                file, kMaxFileBytes, olderFilesKept, kBeginAnew, events));
            break;
        } catch (const spdlog::spdlog_ex& error) {
            if (failures.empty() || failures.back() != error.what()) failures.emplace_back(error.what());
        }
    }
    logger->set_pattern("%H:%M:%S.%e [%l] %v");
    // A line is on the disk once written, so that a crash loses none of what led to it.
    logger->flush_on(spdlog::level::info);
#ifdef __unix__
    NoteCrashesInTheLog();
#endif
    for (const std::string& failure : failures) Warning("[Log] {}", failure);
}

Listener::Listener(Handler onLine) : handler(std::move(onLine)) {
    TheState().handlers.push_back(&handler);
}

Listener::~Listener() {
    std::erase(TheState().handlers, &handler);
}

}  // namespace gorvane::log
