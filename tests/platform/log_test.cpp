#include "platform/base/log.h"

#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/folders.h"

namespace gorvane::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(Log, EachLaunchBeginsAnewAndKeepsTheLaunchBefore) {
    const TemporaryFolder folder;
    for (const char* launch : {"first", "second", "third"}) {
        log::Open(folder / "debug.log");
        log::Info("[Scene] loaded Title in the {} launch", launch);
        log::Flush();
    }
    EXPECT_THAT(folder.Read("debug.log"), AllOf(HasSubstr("third launch"), Not(HasSubstr("second launch"))));
    EXPECT_THAT(folder.Read("debug.1.log"), AllOf(HasSubstr("second launch"), Not(HasSubstr("first launch"))));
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
    log::Flush();
    const std::string now = folder.Read("debug.log");
    const std::string before = folder.Read("debug.1.log");
    EXPECT_THAT(now, HasSubstr("the last line"));
    EXPECT_THAT(before, HasSubstr("line 0 -"));
    EXPECT_LE(now.size(), kCap);
    EXPECT_LE(before.size(), kCap);
}

}  // namespace
}  // namespace gorvane::testing
