/*
 * Unit tests of the base library, from rounding and text to media headers, signals and the
 * settings store. The header tests build their sound and picture files in memory as byte strings,
 * so that a case can bend one part of the layout and leave the rest correct. The heap test runs in
 * a child process and answers by its exit code. The settings tests write real files in a temporary
 * folder and open a new store to see what reached the disk, apart from what the first store still
 * remembers.
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/base/allocator.h"
#include "platform/base/media_header.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/base/settings_store.h"
#include "platform/base/signal.h"
#include "platform/base/text.h"
#include "platform/base/unicode.h"
#include "platform/base/utc.h"
#include "support/folders.h"
#include "support/heap.h"

namespace gorvane::testing {
namespace {

using ::testing::ElementsAre;

TEST(Numbers, RoundHalvesToEvenAndStopAtTheLimits) {
    // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4. A plain cast of
    // 1e30 or NaN to int is undefined in C++, so RoundToInt has to settle both before it converts.
    const std::pair<double, int> cases[] = {{2.5, 2},        {3.5, 4},         {-2.5, -2},
                                            {1e30, INT_MAX}, {-1e30, INT_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
    EXPECT_EQ(SaturatingAdd(INT_MAX, 5), INT_MAX);
    // The % operator would give -1 here, which is no index into four entries.
    EXPECT_EQ(Wrap(-1, 4), 3);
}

TEST(Allocator, AFreedBlockOfAPicturesSizeGoesBackToTheSystemAndThreadsShareOneHeap) {
    if (!kTunableHeap) GTEST_SKIP() << "only glibc's own allocator is tuned";
    // This style starts the test program afresh for the child, so blocks left by earlier tests do
    // not shape the heap being measured.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The empty pattern accepts whatever is written to stderr. The exit code alone decides, and
    // the text only explains a failure.
    EXPECT_EXIT(
        {
            KeepLargeBlocksApart();
            std::string problem = WhereAFaceStays();
            // As a picture's decoding does, on a thread of its own.
            std::thread([] { std::free(std::malloc(1000)); }).join();
            if (Heaps() != 1) problem += fmt::format(" {} heaps where every thread should share one", Heaps());
            std::fputs(problem.c_str(), stderr);
            std::_Exit(problem.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

/// A WAV file of the given chunks, each a name and its contents; "data" may declare another size than it holds.
std::string Wave(std::initializer_list<std::pair<std::string, std::string>> chunks, std::uint32_t declared = 0) {
    // Lowest byte first, as RIFF wants it: 44100 is 0xAC44 and becomes 44 AC 00 00.
    const auto word = [](std::uint32_t value) {
        return std::string{static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 24)};
    };
    std::string body = "WAVE";
    for (const auto& [name, bytes] : chunks) {
        // A declared size of 0 stands for the true one, and only the samples can be given a false
        // one.
        const bool data = name == "data";
        body += name + word(data && declared ? declared : bytes.size()) + bytes;
        // RIFF pads an odd chunk with one byte that its size leaves out. The 15 bytes of tags
        // below take up 16, and a reader that skips 15 misses the next chunk's name.
        if (!data && bytes.size() % 2) body += '\0';
    }
    // The outer size counts from "WAVE" on, without the eight bytes before it.
    return "RIFF" + word(body.size()) + body;
}

// The 16 bytes of a "fmt " chunk. For 44100 Hz, two channels and 16 bits, a second takes 44100 * 2
// * 16 / 8 = 176400 bytes and one sample of both channels takes 4.
std::string WaveFormat(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    const std::uint32_t perSecond = rate * channels * bits / 8;
    const std::uint16_t block = channels * bits / 8;
    std::string bytes(16, '\0');
    const auto put = [&](std::size_t at, std::uint32_t value, int length) {
        for (int i = 0; i < length; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
    };
    put(0, 1, 2);
    put(2, channels, 2);
    put(4, rate, 4);
    put(8, perSecond, 4);
    put(12, block, 2);
    put(14, bits, 2);
    return bytes;
}

TEST(MediaHeader, AWavesLengthIsTheSamplesItHoldsInTheFormatItDeclares) {
    // One second at four bytes a step, 176400 bytes. The case cut off halfway declares 44100 * 8
    // bytes, two seconds, yet must answer with the one it holds.
    const std::string second(44100 * 4, '\0');
    const struct {
        const char* what;
        std::string file;
        std::optional<float> seconds;
    } cases[] = {
        {"16-bit stereo", Wave({{"fmt ", WaveFormat(2, 44100, 16)}, {"data", second}}), 1},
        {"8-bit mono", Wave({{"fmt ", WaveFormat(1, 22050, 8)}, {"data", std::string(11025, '\x80')}}), 0.5f},
        {"a list of tags first, of an odd size",
         Wave({{"LIST", "INFOISFT" + std::string("\x03\0\0\0", 4) + "ab" + std::string(1, '\0')},
               {"fmt ", WaveFormat(2, 44100, 16)},
               {"data", second}}),
         1},
        {"written as recorded, its size unknown",
         Wave({{"fmt ", WaveFormat(2, 44100, 16)}, {"data", second}}, 0xFFFFFFFF), 1},
        {"cut off halfway", Wave({{"fmt ", WaveFormat(2, 44100, 16)}, {"data", second}}, 44100 * 8), 1},
        {"no format before its samples", Wave({{"data", second}, {"fmt ", WaveFormat(2, 44100, 16)}}), std::nullopt},
        {"no samples", Wave({{"fmt ", WaveFormat(2, 44100, 16)}}), std::nullopt},
    };
    for (const auto& [what, file, seconds] : cases) {
        SCOPED_TRACE(what);
        const std::optional<float> length = SoundLengthFromHeader(file);
        // Stops on a mismatch, because the comparison below reads *length and needs a value there.
        ASSERT_EQ(length.has_value(), seconds.has_value());
        if (seconds) EXPECT_FLOAT_EQ(*length, *seconds);
    }
    // The first 12 bytes are the RIFF head and 8 more the chunk's name and size, so a cut at 30
    // leaves 10 of the 16 format bytes.
    EXPECT_EQ(SoundLengthFromHeader(Wave({{"fmt ", WaveFormat(2, 44100, 16)}, {"data", second}}).substr(0, 30)),
              std::nullopt);
}

/// A JPEG segment: its marker, then its length and contents.
std::string JpegSegment(char marker, const std::string& contents) {
    // The length is written highest byte first and counts its own two bytes: a table of 20 bytes
    // declares 22.
    const std::size_t length = contents.size() + 2;
    return std::string{'\xFF', marker, static_cast<char>(length >> 8), static_cast<char>(length)} + contents;
}

TEST(MediaHeader, APicturesSizeIsReadFromItsFrameHeaderPastTablesAndFill) {
    // 1080 rows of 1920, as a baseline or progressive frame header gives them.
    const std::string frame = std::string("\x08\x04\x38\x07\x80\x03", 6) + std::string(9, '\x01');
    const std::string table = std::string(20, 'x');
    // PNG gives the width first, 0x0780 = 1920, then the height, 0x0438 = 1080. The explicit 24
    // keeps the zero bytes, at which a C string would end; cut to 20 bytes, the width remains and
    // the height is gone.
    const std::string png = std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\x07\x80\0\0\x04\x38", 24);
    const struct {
        const char* what;
        std::string file;
        std::optional<Vec2> size;
    } cases[] = {
        {"a JPEG with tables before its frame",
         "\xFF\xD8" + JpegSegment('\xDB', table) + JpegSegment('\xC4', table) + JpegSegment('\xC0', frame),
         Vec2{1920, 1080}},
        {"a JPEG with a fill byte before its frame", "\xFF\xD8\xFF" + JpegSegment('\xC2', frame), Vec2{1920, 1080}},
        {"a JPEG that ends before its frame", "\xFF\xD8" + JpegSegment('\xC4', table), std::nullopt},
        {"a PNG", png, Vec2{1920, 1080}},
        {"a PNG cut off in its size", png.substr(0, 20), std::nullopt},
    };
    for (const auto& [what, file, size] : cases) EXPECT_EQ(PictureSizeFromHeader(file), size) << what;
}

TEST(Random, RangesExcludeTheirUpperBoundAndReachEverythingBelow) {
    Random random(7);
    std::set<int> seen;
    // A set is sorted and drops repeats, so the check can list the four values in order however
    // often they were drawn.
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
    // An empty range answers its lower bound.
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Text, NumbersAreParsedWholeOrNotAtAll) {
    // The blank after 12 is the ideographic space U+3000, trimmed like the ASCII one in front.
    EXPECT_EQ(ParseInt(" +12　"), 12);
    EXPECT_EQ(ParseFloat("-0.5"), -0.5f);
    // 2147483648 is INT_MAX + 1, refused rather than wrapped or clamped.
    for (const char* bad : {"", "1x", "1.0", "+-1", "2147483648"}) EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
    for (const char* bad : {"nan", "inf", "1e99", "1,5"}) EXPECT_EQ(ParseFloat(bad), std::nullopt) << bad;
}

TEST(Text, AValueIsNeverReadAsAPattern) {
    // The first argument is itself the text "{1}". Once put in, it is not expanded again, or the
    // result would read "7 met 7". Places without an argument stay as written.
    EXPECT_EQ(Format("{1} met {0} {2} {x} {", "{1}", 7), "7 met {1} {2} {x} {");
}

TEST(Text, SmallConversions) {
    EXPECT_EQ(WithThousands(-123456), "-123,456");
    EXPECT_EQ(FileStem("a.b\\c/hero.1.png"), "hero.1");
    EXPECT_THAT(Split("a,,b,", ","), ElementsAre("a", "", "b", ""));
    // Five milliseconds fill seven decimals as 0050000.
    EXPECT_EQ(UtcTimestamp(std::chrono::system_clock::from_time_t(86400) + std::chrono::milliseconds(5)),
              "1970-01-02T00:00:00.0050000Z");
}

TEST(Unicode, DecodesMarksAndMalformedBytes) {
    EXPECT_EQ(unicode::Decode("a\xFF城"), U"a\uFFFD城");
    // FF FE marks little-endian UTF-16, so CE 57 is U+57CE.
    EXPECT_EQ(unicode::FromFileBytes("\xFF\xFE\xCE\x57"), "城");
    EXPECT_EQ(unicode::FromFileBytes("\xEF\xBB\xBFid"), "id");
    EXPECT_EQ(unicode::Nfkc("Ａｶﾞ"), "Aガ");
    // By code point い (U+3044) would come before ア (U+30A2). The key sorts by sound, whichever
    // kana is used.
    EXPECT_LT(unicode::CollationKey("アサイ"), unicode::CollationKey("いまがわ"));
}

TEST(Unicode, NoLineBeginsWithClosingPunctuationOrASmallKana) {
    // Entry i tells whether a line may begin at character i: だ, a and b may, while the full stop,
    // the space and the very first character may not.
    EXPECT_THAT(unicode::LineBreakOpportunities(U"城だ。a b"), ElementsAre(false, true, false, true, false, true));
    EXPECT_THAT(unicode::LineBreakOpportunities(U"𠮷だ。a b"), ElementsAre(false, true, false, true, false, true))
        << "a character beyond the basic plane counts once";
    EXPECT_THAT(unicode::LineBreakOpportunities(U"ジャーン"), ElementsAre(false, false, false, true));
}

TEST(Signal, AHandlerDroppedDuringTheEventIsNotCalled) {
    Signal<> signal;
    int calls = 0;
    Subscription second;
    // Runs first and drops the other handler in the middle of the event. Were that one still
    // called, the count would be 11.
    const Subscription first = signal.Subscribe([&] { ++calls, second.reset(); });
    second = signal.Subscribe([&] { calls += 10; });
    signal.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(SettingsStore, ACorruptFileFallsBackToItsBackupThenToDefaults) {
    const TemporaryFolder folder;
    FileSystem files;
    // Reads the disk anew, so the checks do not see what `store` holds in memory.
    const auto reopened = [&] { return SettingsStore(files, folder / "settings.json"); };

    SettingsStore store = reopened();
    store.SetFloat("volume", 0.25f);
    store.Save();
    // The second save puts 1 in the file and leaves the first save's 0.25 in the backup, which the
    // next step relies on.
    store.SetFloat("volume", 1);
    store.Save();
    EXPECT_EQ(reopened().GetFloat("volume"), 1);

    folder.Write("settings.json", "{\"volume\": ");
    EXPECT_EQ(reopened().GetFloat("volume"), 0.25f);
    reopened().Save();
    std::filesystem::remove(folder / "settings.json.bak");
    EXPECT_EQ(reopened().GetFloat("volume"), 0.25f) << "what was recovered is written back";

    // A save cut short after the old file was moved aside, before the new one took its place.
    std::filesystem::remove(folder / "settings.json");
    folder.Write("settings.json.tmp", "{\"volume\": 0.75}");
    folder.Write("settings.json.bak", "{\"volume\": 0.25}");
    EXPECT_EQ(reopened().GetFloat("volume"), 0.75f);

    folder.Write("settings.json", "{\"volume\": ");
    // Valid JSON, but not an object, so it counts as corrupt too and the caller's default is what
    // remains.
    folder.Write("settings.json.bak", "[]");
    EXPECT_EQ(reopened().GetFloat("volume", 0.5f), 0.5f);
}

TEST(SettingsStore, ReadsWholeNumbersAsFloatsAndSavesADeletionAlone) {
    const TemporaryFolder folder;
    FileSystem files;
    folder.Write("settings.json", R"({"volume": 1, "old": 2})");
    SettingsStore store(files, folder / "settings.json");
    // JSON writes this 1 as an integer. A strict float lookup would miss it and answer 0.5.
    EXPECT_EQ(store.GetFloat("volume", 0.5f), 1);

    // The deletion is the only change since loading, and it has to be enough for Save to write the
    // file.
    store.DeleteKey("old");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(files, folder / "settings.json").GetInt("old", -1), -1);
}

}  // namespace
}  // namespace gorvane::testing
