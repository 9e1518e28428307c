/*
 * Checks how CSV text is cut into records and cells, how data files are read from a folder or an
 * app package, and how a portrait name becomes a picture path. The CSV tests call free functions
 * on literals. The file tests write bytes through FixtureWorld and read them back, while its file
 * system fails a set number of reads and records the pauses between attempts. The package test
 * swaps the folder for a NativeBridge held in memory.
 */
#include <map>

#include <gmock/gmock.h>

#include "core/masterdata/csv.h"
#include "support/fixture_world.h"
#include "support/log_capture.h"

namespace gorvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Strings = std::vector<std::string>;

TEST(Csv, SplitsByTheRulesGiven) {
    const struct {
        std::string_view record;
        CsvRules rules;
        Strings cells;
    } cases[] = {
        {"", {}, {""}},
        {R"(a,"b,c","d""e",)", {}, {"a", "b,c", "d\"e", ""}},
        {R"(a"b,c"d, e)", {}, {"ab,cd", " e"}},
        {R"("",a,"open,end)", {}, {"", "a", "open,end"}},
        {R"("d""e",f)", {.quotes = CsvQuotes::KeepDoubled}, {"d\"\"e", "f"}},
        {R"("b,c")", {.quotes = CsvQuotes::Plain}, {"\"b", "c\""}},
        {" a\t　b ,c", {.trimCells = true, .separators = ",\t"}, {"a", "b", "c"}},
    };
    for (const auto& [record, rules, cells] : cases) EXPECT_EQ(SplitCsv(record, rules), cells) << record;
    // The byte order mark must not end up in the first cell, where it would spoil a comparison
    // with "a".
    EXPECT_THAT(SplitCsvPreservingQuotes("\uFEFFa,b"), ElementsAre("a", "b"));
}

TEST(Csv, RecordsSpanLinesInsideQuotes) {
    const Strings lines{"1,\"one \"\"x\"\"", "", "two\"\r", "", "plain", "\"never", "closed"};
    // An open quote carries the record over line ends, an empty line included, and the carriage
    // return after two" is dropped. A quote still open at the end of the input takes in the
    // remaining lines.
    EXPECT_THAT(AssembleCsvRecords(lines), ElementsAre("1,\"one \"\"x\"\"\n\ntwo\"", "", "plain", "\"never\nclosed"));
    EXPECT_EQ(UnquoteCsvField(R"(  "a""b" )"), "a\"b");
    // A lone quote has no partner to be stripped with, so it stays.
    EXPECT_EQ(UnquoteCsvField("\""), "\"");
    EXPECT_EQ(UnquoteCsvField(R"( "" )"), "");
}

TEST(DataFiles, ReadsLinesWhateverTheirEndsAndEncoding) {
    FixtureWorld world;
    const auto read = [&](std::string_view bytes) {
        return world->dataFiles.SafeReadAllLines(world.data.Write("file.csv", bytes));
    };
    EXPECT_THAT(read(""), ElementsAre(""));
    // CRLF, CR and LF each end one line, and the break after c leaves an empty last line.
    EXPECT_THAT(read("\uFEFFa\r\nb\rc\n"), ElementsAre("a", "b", "c", ""));
    // FF FE marks little-endian UTF-16. The length is given because the text holds a zero byte, at
    // which a plain literal would be cut short.
    EXPECT_THAT(read({"\xFF\xFE\xCE\x57\n\0", 6}), ElementsAre("城", ""));

    const LogCapture log;
    read("\xE5\x9F\x8E");
    EXPECT_THAT(log.problems, IsEmpty());
    read("1,\x8F\xE9\n");  // 城 as Windows writes it for Japanese
    EXPECT_THAT(log.problems, ElementsAre("file.csv is not in UTF-8, so its Japanese shows wrongly: save it as UTF-8"));
}

TEST(DataFiles, TriesABusyFileNineTimes) {
    FixtureWorld world;
    const std::string path = world.data.Write("file.csv", "a");
    world.files.failingReads = 8;
    const LogCapture log;
    EXPECT_THAT(world->dataFiles.SafeReadAllLines(path), ElementsAre("a"));
    // The pause doubles from 80 ms and is capped at 1000, which the fifth would pass with 1280.
    // Eight pauses lie between nine attempts.
    EXPECT_THAT(world.files.pausesMs, ElementsAre(80, 160, 320, 640, 1000, 1000, 1000, 1000));
    EXPECT_THAT(log.problems.back(), HasSubstr("[SafeReadAllLines] retry 8/8 path=" + path));

    // One failure more than the retries can absorb, so the error reaches the caller.
    world.files.failingReads = 9;
    EXPECT_THROW(world->dataFiles.SafeReadAllLines(path), IoError);
}

struct Package : NativeBridge {
    std::map<std::string, std::string> assets;

    std::string ReadAsset(const std::string& name) override {
        // The check comes first because operator[] would add an empty asset for an unknown name.
        return assets.contains(name) ? assets[name] : NativeBridge::ReadAsset(name);
    }
    Strings ListAssets(const std::string& folder) override {
        return folder == "Texts" ? Strings{"b.CSV", "", "notes.txt", "a.csv"} : NativeBridge::ListAssets(folder);
    }
};

TEST(DataFiles, ReachesAPackageThroughTheBridgeWithoutRetries) {
    FaultyFileSystem disk;
    Package package;
    package.assets["Texts/a.csv"] = "\uFEFFx\r\ny";
    const DataFiles files(disk, package, "jar:file:///base.apk!/assets/");

    // The extension matches whatever its case, the empty name is passed over, and the bridge's
    // order is kept.
    EXPECT_THAT(files.GetDataFolderFiles("Texts", ".csv"),
                ElementsAre(files.PathOf("Texts/b.CSV"), files.PathOf("Texts/a.csv")));
    EXPECT_TRUE(files.DataFileExists(files.PathOf("Texts/a.csv")));
    // The asset name starts after the assets folder, whatever package, slashes or letter case come
    // before it.
    EXPECT_THAT(files.SafeReadAllLines("other.apk!\\assets\\Texts\\a.csv"), ElementsAre("x", "y"));
    EXPECT_THAT(files.SafeReadAllLines("content://other/Assets/Texts/a.csv"), ElementsAre("x", "y"));

    const LogCapture log;
    EXPECT_FALSE(files.DataFileExists(files.PathOf("none.csv")));
    EXPECT_THAT(files.GetDataFolderFiles("None", ""), IsEmpty());
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("asset not found: "), HasSubstr("list failed: None")));
    EXPECT_THROW(files.SafeReadAllLines(files.PathOf("none.csv")), IoError);
    // A failed package read is not tried again, so no pause was asked of the disk.
    EXPECT_THAT(disk.pausesMs, IsEmpty());
}

TEST(Portraits, PickedPicturesComeBeforeShippedOnes) {
    FixtureWorld world;
    constexpr std::string_view kPng = "\x89PNG\r\n\x1A\n...IEND";
    const std::string picked = world.user.Write("CustomImages/picked.png", kPng);
    world.user.Write("CustomImages/hero.png", "not a picture");
    world.user.Write("outside.png", kPng);
    world.data.Write("Images/Ally/picked.jpg", "");
    world.data.Write("Images/Ally/hero.jpg", "");

    // The last part of the name is looked up among the player's pictures, so folders in it lead
    // nowhere else. A file whose content is no picture gives way to the shipped one, whose path is
    // returned without its extension.
    const std::pair<std::string, std::string> cases[] = {
        {"picked.png", picked},
        {"picked", "Images/Ally/picked"},
        {"hero.png", "Images/Ally/hero"},
        {"nobody", ""},
        {".png", ""},
        {"", ""},
        {"../outside.png", ""},
        {world.user / "outside.png", ""},
        {"..\\elsewhere\\picked.png", picked},
    };
    for (const auto& [name, picture] : cases) EXPECT_EQ(world->portraits.Load(name), picture) << name;

    struct Phone : NativeBridge {
        TemporaryFolder folder;
        std::string FilesFolder() override { return folder.Root(); }
    } phone;
    const std::string onPhone = phone.folder.Write("CustomImages/hero.png", kPng);
    // The hero.png under the user folder is no picture, so this result can come from the bridge's
    // folder alone.
    EXPECT_EQ(Portraits(world.files, phone, world->dataFiles, world.user.Root()).Load("hero.png"), onPhone);
}

}  // namespace
}  // namespace gorvane::testing
