/*
 * Checks the game's log by what reaches the disk and standard error. Each test opens debug.log in
 * a temporary folder, writes lines through the log functions and reads the files back. The logger
 * is shared by the whole process, so opening the same path again stands in for a new launch, and
 * debug.1.log then holds the lines from before. The crash cases run in child processes, and the
 * parent reads what they left.
 */
#include "platform/base/log.h"

#include <csignal>
#include <cstdlib>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include "support/folders.h"

namespace gorvane::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(Log, EachLaunchBeginsAnewAndKeepsTheLaunchBefore) {
    const TemporaryFolder folder;
    // Three launches and not two, so that the kept file is itself seen to be replaced: after the
    // third, debug.1.log holds the second launch and no longer the first.
    for (const char* launch : {"first", "second", "third"}) {
        log::Open(folder / "debug.log");
        log::Info("[Scene] loaded Title in the {} launch", launch);
    }
    EXPECT_THAT(folder.Read("debug.log"), AllOf(HasSubstr("third launch"), Not(HasSubstr("second launch"))));
    EXPECT_THAT(folder.Read("debug.1.log"), AllOf(HasSubstr("second launch"), Not(HasSubstr("first launch"))));
}

TEST(Log, WarningsAndErrorsAreAlsoOnStandardErrorSaveWhatIsForTheFileAlone) {
    const TemporaryFolder folder;
    log::Open(folder / "debug.log");
    ::testing::internal::CaptureStderr();
    log::Info("[Scene] loaded Title");
    log::Warning("[Audio] no audio device");
    log::WriteToFile(log::Level::Error, "[Save] slot 3 is damaged");
    log::Error("[Save] slot 4 is damaged");
    const std::string shown = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(shown, AllOf(HasSubstr("no audio device"), HasSubstr("slot 4"), Not(HasSubstr("loaded Title")),
                             Not(HasSubstr("slot 3"))));
    EXPECT_THAT(folder.Read("debug.log"), AllOf(HasSubstr("[info] [Scene] loaded Title"), HasSubstr("slot 3")));
}

TEST(Log, ALaunchWhoseLogCannotBeKeptStillLogs) {
    const TemporaryFolder folder;
    log::Open(folder / "debug.log");
    log::Info("[Scene] loaded Title in the first launch");
    // The old log cannot take the place of what stands there.
    folder.Write("debug.1.log/notes.txt", "mine");
    log::Open(folder / "debug.log");
    log::Info("[Scene] loaded Title in the second launch");
    // None of the test's own lines carries [Log], so that tag has to come from the logger itself.
    EXPECT_THAT(folder.Read("debug.log"), AllOf(HasSubstr("second launch"), HasSubstr("[Log]")));
    EXPECT_EQ(folder.Read("debug.1.log/notes.txt"), "mine");
}

TEST(Log, PastItsCapTheLogGoesOnAfreshAndKeepsWhatCameBefore) {
    const TemporaryFolder folder;
    log::Open(folder / "debug.log");
    constexpr std::size_t kCap = std::size_t{4} << 20;
    const std::string filler(100, '-');
    for (int line = 0; line < static_cast<int>(kCap / filler.size()) + 1000; ++line) {
        log::Info("line {} {}", line, filler);
    }
    log::Info("the last line");
    const std::string now = folder.Read("debug.log");
    const std::string before = folder.Read("debug.1.log");
    EXPECT_THAT(now, HasSubstr("the last line"));
    EXPECT_THAT(before, HasSubstr("line 0 -"));
    EXPECT_LE(now.size(), kCap);
    EXPECT_LE(before.size(), kCap);
}

/// A page that may not be touched, for a fault of the processor's own.
volatile int* const forbiddenPage = static_cast<volatile int*>(
    mmap(nullptr, static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));

/// Recursion without end, which no optimizer can turn into a loop.
[[gnu::noinline]] int Overflow(int depth) {
    // At 512 bytes a call, a stack of 8 MiB is used up within 16384 calls, long before depth could
    // overflow.
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    // Reading frame[0] after the call keeps this frame in use until the call returns, which rules
    // out a tail call.
    return (frame[0] != 1 || depth >= 0 ? Overflow(depth + 1) : 0) + frame[0];
}

TEST(Log, ACrashKeepsEveryLineBeforeItAndSaysSoLast) {
    struct Crash {
        const char* what;
        int signal;
        void (*cause)(int signal);
    };
    const Crash crashes[] = {
        {"a fault", SIGSEGV, [](int) { *forbiddenPage = 1; }},
        {"a signal sent", SIGSEGV, [](int signal) { std::raise(signal); }},
        {"an abort", SIGABRT, [](int) { std::abort(); }},
        {"a stack overflow", SIGSEGV, [](int) { Overflow(0); }},
    };
    for (const Crash& crash : crashes) {
        // Made in the parent process, so the folder outlives the child and its log can still be
        // read.
        const TemporaryFolder folder;
        // In a process of its own, which the crash ends.
        EXPECT_DEATH(
            {
                // Far from Greenwich, where the last line's time would stand apart were it not local as well.
                setenv("TZ", "UTC-9", 1);
                tzset();
                log::Open(folder / "debug.log");
                log::Info("[Scene] loaded Battle");
                crash.cause(crash.signal);
            },
            "");
        // The doubled braces are fmt's escape for {12}, the length of a time such as 21:04:05.123.
        // The closing $ allows nothing after the signal's line.
        EXPECT_THAT(folder.Read("debug.log"),
                    ::testing::ContainsRegex(fmt::format("loaded Battle\n[0-9:.]{{12}} \\[error\\] \\[Fatal\\] The "
                                                         "game stopped on signal {} \\(SIG[A-Z]+\\)\n$",
                                                         crash.signal)))
            << crash.what;
        const std::string lines = folder.Read("debug.log");
        // The search starts before the final newline. In "ab\ncd\n" it starts at 4, finds the
        // newline at 2 and gives 3, where the last line begins.
        const std::size_t last = lines.rfind('\n', lines.size() - 2) + 1;
        const std::size_t before = lines.rfind('\n', last - 2) + 1;
        // In a POSIX TZ value, UTC-9 lies nine hours ahead of UTC, so a crash line stamped in UTC
        // would read 12 beneath a local 21.
        EXPECT_EQ(lines.substr(last, 2), lines.substr(before, 2)) << crash.what << ": the hour of the last two lines";
    }
}

}  // namespace
}  // namespace gorvane::testing
