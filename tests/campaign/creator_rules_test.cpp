/*
 * Checks the rules beneath hero creation by calling them directly, with no scene running. Tables
 * are written as CSV text into a FixtureWorld's data folder and read back through the loaders,
 * while dice are sampled in bulk and compared by average. The hero is built from GameData and a
 * weapon school, committed, and then looked up in the master table and the saves. The picture
 * tests need the file limits to be checked before the decoder, so a counting display takes the
 * decoder's place.
 */
#include "campaign/rules/custom_hero.h"
#include "campaign/rules/device_picture.h"
#include "campaign/rules/ending_rules.h"
#include "campaign/rules/hero_name.h"
#include "core/state/stat_roller.h"
#include "helpers.h"
#include "support/log_capture.h"

namespace gorvane::testing {
namespace {

// Width is counted in columns, two for a wide character and one for a narrow one, after
// compatibility forms are folded and unwanted characters dropped. In "abcdefghijk一z" eleven
// columns are taken and 一 would make thirteen, so the name ends there, although z would fit. The
// space left behind the crown goes before counting, or that name would lose its last letter; the
// space in the twelfth column of "Kenshin the Great" is trimmed after the cut.
TEST(HeroName, IsCleanedAndHeldToTwelveColumns) {
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五六七", "一二三四五六"},
        {"abcdefghijklm", "abcdefghijkl"},
        {"一二三四五abc", "一二三四五ab"},
        {"abcdefghijk一z", "abcdefghijk"},
        {"ＡＢＣＤＥＦＧ", "ABCDEFG"},
        {"ｶﾞﾝ", "ガン"},
        {"　a😀\tb ", "ab"},
        {" 　 ", ""},
        {"😀 😀", ""},
        {"Kenshin the Great", "Kenshin the"},
        {"😀 Taro", "Taro"},
        {"a👨\u200D👩\u200D👧b", "ab"},
        {"👨\u200D👩\u200D👧", ""},
        {"❤\uFE0F", "❤"},
        {"\u3164", ""},
        {"\u200BTaro\u200E", "Taro"},
        {"👑 Oda Nobunaga!", "Oda Nobunaga"},
        {"가가가힣힣힣힣", "가가가힣힣힣"},
        {"ㄱㄱㄱㄱㄱㄱㄱ", "\u1100\u1100\u1100\u1100\u1100\u1100"},
        {"⺀⺀⺀⺀⺀⺀⺀", "⺀⺀⺀⺀⺀⺀"},
    };
    for (const auto& [typed, name] : cases) EXPECT_EQ(SanitizePlayerName(typed), name) << typed;
}

// Two rows of one weapon are merged by different rules. The last row's descriptions win, the
// skills and resistances stay those of the first, and the sixth-skill candidates are gathered from
// both: 7 and 5, then 6, with the repeated 5, the empty cell and "no" left out.
TEST(CreatorData, ReadsWhatEachWeaponOffers) {
    FixtureWorld world;
    world.data.Write("NewBushoSkill_master.csv",
                     "skill_type_id,ja,en,skill_01,skill_05,skill_10,skill_20,resist_fire,resist_ice,resist_light,"
                     "resist_holy,weapon_type,skill6_list,more,still more\n"
                     "spear,\"槍, 一\",First,1,3,10,20,-5,x,7,8,2,7,,5\n\n"
                     "spear,槍,Second,4,4,4,4,9,9,9,9,9,5,no,6\n"
                     "bow,弓\ngun,鉄砲,Gun\n"
                     "Cavarly,馬,Horse,8,8,8,8,9,9,9,9,3,1");  // no line break after the last row
    const LogCapture log;
    const WeaponSchools schools = LoadWeaponSchools(world->dataFiles);
    EXPECT_THAT(log.problems, ::testing::Contains(
                                  "NewBushoSkill_master.csv, the spear row: resist_ice \"x\" is not an integer and is "
                                  "read as 0"));

    const WeaponSchool& spear = schools[WeaponType::Spear];
    EXPECT_EQ(std::tuple(spear.description, spear.description_en), std::tuple("槍", "Second"));
    EXPECT_EQ(std::tuple(schools[WeaponType::Bow].description, schools[WeaponType::Gun].description_en),
              std::tuple("弓", "Gun"));
    EXPECT_THAT(spear.skill6Candidates, ElementsAre(7, 5, 6));
    EXPECT_THAT(spear.skills, ElementsAre("1", "3", "10", "", "20"));
    EXPECT_EQ(std::tuple(spear.resist_fire, spear.resist_ice, spear.resist_light, spear.resist_holy, spear.weapon_type),
              std::tuple(-5, 0, 7, 8, 2));
    EXPECT_THAT(schools[WeaponType::Cavalry].skill6Candidates, ElementsAre(1));
    EXPECT_EQ(schools[WeaponType::Cavalry].weapon_type, 0) << "the hero's values need the exact key";
}

// The rows come in falling order, so cutting the list before sorting it would keep 13 and lose 1.
// Row 0, which names no file, takes none of the twelve places.
TEST(CreatorData, KeepsTheTwelveLowestPortraits) {
    FixtureWorld world;
    std::string list = "newimage_id,file\n0\n";
    for (int id = 13; id > 0; --id) list += fmt::format("{0}, \"face{0}\"\n", id);
    list.pop_back();  // the last row, the lowest, ends the file without a line break
    world.data.Write("OriginalImageList.csv", list);
    const std::vector<OriginalImageRow> rows = LoadOriginalImageList(world->dataFiles);
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows.front(), (OriginalImageRow{1, "face1"}));
    EXPECT_EQ(rows.back().id, 12);
}

TEST(CustomHero, TakesTheNextIdAndIsFreedByHisEnding) {
    FixtureWorld world;
    world.StartAs(kOda);
    AllyData earlier;
    earlier.chara_id = 30004;
    // The next id is counted from the stored heroes: 30004 here, so 30005 for the new one.
    world->saves.customAllies.UpsertCustomAlly(earlier);
    world->gameData.clearMarkDaimyoId = 300;
    const int lastRow = world->masterData.allyDataList.back().chara_id;
    // The table's last row is marked as a companion too, so a reset that stopped one row short
    // would be noticed.
    world->masterData.allyDataList.back().nakama_flag = 1;
    world->masterData.allyDataList.back().party_flag = AllyJob::Party;
    world->gameData.startTownId = world->gameData.newBushoStartTownId = 2;

    // An empty name becomes a default one, and stats that were not rolled come out as 1.
    ASSERT_TRUE(CommitCustomHero(*world, BuildCustomHero(world->gameData, {}, "", "")));
    const AllyData& hero = *world->masterData.FindAlly(30005);
    EXPECT_EQ(std::tuple(hero.chara_name_en, hero.agi, hero.skill_30, hero.crystal),
              std::tuple("新武将", 1, "", "s_50003"));
    EXPECT_EQ(std::tuple(hero.maxHP, hero.HP_perlevel, hero.maxMP, hero.MP_perlevel), std::tuple(45, 9, 45, 5));
    for (const int id : {kNobunaga, kKatsuie, kHideyoshi, lastRow}) {
        const AllyData& row = *world->masterData.FindAlly(id);
        EXPECT_EQ(std::tuple(row.nakama_flag, row.party_flag), std::tuple(0, AllyJob::None)) << id;
    }
    const GameData& data = world->gameData;
    EXPECT_EQ(std::tuple(data.selectedShiroId, data.startTownId, data.newBushoStartTownId), std::tuple(-1, 0, 0))
        << "he chooses the town he sets out from";

    // The finished game is credited to the clear mark, 300, and shikanID becomes 0 in the hero's
    // stored row, the last one saved.
    RecordProgress(*world);
    EXPECT_THAT(world->saves.progress.GetMasterClearedSet(), ElementsAre(300));
    EXPECT_EQ(world->saves.customAllies.LoadCustomAllies().back().shikanID, 0);
}

TEST(CustomHero, ResistsAsHisSchoolTeaches) {
    // Four different values, one of them negative, would show two resistances swapped or a sign
    // lost.
    const WeaponSchool school{.resist_fire = -10, .resist_ice = 10, .resist_light = 20, .resist_holy = 5};
    const AllyData hero = BuildCustomHero(GameData{}, school, "", "");
    EXPECT_EQ(std::tuple(hero.resist_fire, hero.resist_ice, hero.resist_light, hero.resist_holy),
              std::tuple(-10, 10, 20, 5));
}

TEST(CustomHero, KeepsARolledOneAndRaisesOnlyAZero) {
    GameData data;
    std::tie(data.newBushoPower, data.newBushoMag, data.newBushoAgi) = std::tuple(1, 0, 100);
    const AllyData hero = BuildCustomHero(data, {}, "", "");
    EXPECT_EQ(std::tuple(hero.power, hero.mag, hero.agi), std::tuple(1, 1, 100));
}

TEST(CustomHero, EachTypeRollsItsOwnStrengthHighest) {
    // By power, magic and agility: the strongest on average, the weakest where one mean lies below the others, and
    // the first of the rest, whose mean of 60 rolls about 58.0 and of 50 about 50.1.
    const struct {
        BushoType type;
        int strongest, weakest, middle;
        double middleAverage;
    } cases[] = {{BushoType::Str, 0, 1, 2, 58.0}, {BushoType::Int, 1, 0, 2, 58.0}, {BushoType::Agi, 2, -1, 0, 50.1}};
    for (const auto& [type, strongest, weakest, middle, middleAverage] : cases) {
        // A fixed seed makes the sums repeatable, and a new roller for each type keeps one case
        // from shifting the next.
        TruncatedNormalInt100 roller(7);
        std::array<int, 3> sums{};
        for (int roll = 0; roll < 400; ++roll) {
            for (int stat = 0; stat < 3; ++stat) sums[stat] += roller.Sample(StatMeans(type)[stat]);
        }
        SCOPED_TRACE(::testing::Message() << sums[0] << " " << sums[1] << " " << sums[2]);
        EXPECT_EQ(std::ranges::max_element(sums) - sums.begin(), strongest);
        // A mean of 80 rolls about 71.6 on average, once the draws beyond 100 are drawn again.
        EXPECT_NEAR(sums[strongest] / 400.0, 71.6, 3);
        if (weakest >= 0) EXPECT_EQ(std::ranges::min_element(sums) - sums.begin(), weakest);
        if (weakest < 0) EXPECT_NEAR(sums[1] / 400.0, middleAverage, 3) << "power and magic alike";
        EXPECT_NEAR(sums[middle] / 400.0, middleAverage, 3);
    }
}

TEST(CustomHero, ALowMeanRollsNearItself) {
    // A mean of 40 with a spread of 24.1, cut at 0.5 and 100.5, averages about 42.2.
    TruncatedNormalInt100 roller(7);
    double sum = 0;
    // The lower cut lies 39.5 below the mean and the upper 60.5 above it, so more is lost on the
    // low side and the average rises above 40.
    for (int roll = 0; roll < 2000; ++roll) sum += roller.Sample(40);
    EXPECT_NEAR(sum / 2000, 42.2, 1.5);
}

/// Decodes whatever it is given, unless told otherwise.
struct CountingDisplay : SimulatedDisplay {
    // The count rises on a refused picture as well; the comparison with 0 holds after the
    // increment, so the answer is decodes alone.
    bool CanDecode(const Path& /*picture*/) override { return ++decodings > 0 && decodes; }
    int decodings = 0;
    bool decodes = true;
};

// Builds the start of a PNG: eight bytes of signature, the chunk length 13, IHDR, then width and
// height with the high byte first. The count of 16 must be given, because the literal holds zero
// bytes at which a plain string would end. The rest is zero padding up to fileSize.
std::string PngHeader(unsigned width, unsigned height, std::size_t fileSize = 64) {
    std::string bytes("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    for (const unsigned side : {width, height}) {
        for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(side >> shift);
    }
    bytes.resize(fileSize);
    return bytes;
}

TEST(DevicePicture, IsDecodedOnlyWithinItsLimits) {
    // A side may reach 4096 and a file 5 × 1024 × 1024 = 5,242,880 bytes; one more of either is
    // refused. The extension is matched without regard to case and need not agree with the
    // contents: camera.JPEG holds a PNG header and passes, while the same bytes as moving.gif do
    // not.
    const std::tuple<const char*, std::string, bool> cases[] = {
        {"largest.png", PngHeader(4096, 4096, 5'242'880), true},
        {"heavy.png", PngHeader(1, 1, 5'242'881), false},
        {"wide.png", PngHeader(4097, 1), false},
        {"bomb.png", PngHeader(1, 0xFFFFFFFF), false},
        {"flat.png", PngHeader(1, 0), false},
        {"camera.JPEG", PngHeader(1, 1), true},
        {"moving.gif", PngHeader(1, 1), false},
        {"words.jpg", "not a picture", false},
    };
    FixtureWorld world;
    const TemporaryFolder album;
    for (const auto& [name, bytes, accepted] : cases) {
        CountingDisplay display;
        EXPECT_EQ(ImportDevicePicture(*world, display, album.Write(name, bytes)).has_value(), accepted) << name;
        EXPECT_EQ(display.decodings, accepted ? 1 : 0) << name;
    }
    CountingDisplay failing;
    // largest.png passed the limits above, so here the failing decoder is by itself the reason to
    // refuse.
    failing.decodes = false;
    EXPECT_FALSE(ImportDevicePicture(*world, failing, album / "largest.png"));
    EXPECT_FALSE(ImportDevicePicture(*world, failing, album / "missing.png"));
}

TEST(DevicePicture, IsCopiedUnderANewSafeNameUnlessItIsStoredAlready) {
    FixtureWorld world;
    CountingDisplay display;
    const TemporaryFolder album;
    const Path picked = album.Write("my face:\\1.JPG", PngHeader(1, 1));

    const Path stored = ImportDevicePicture(*world, display, picked).value();
    EXPECT_EQ(stored.parent_path(), world.user / "CustomImages");
    // The colon and the backslash each become an underscore, and the 32 hex digits keep two
    // imports of one file apart.
    EXPECT_THAT(stored.filename().string(), ::testing::MatchesRegex("my face__1_[0-9a-f]{32}\\.jpg"));
    EXPECT_NE(ImportDevicePicture(*world, display, picked).value(), stored);
    // A picture already in CustomImages is returned as it is, without a second copy under another
    // name.
    EXPECT_EQ(ImportDevicePicture(*world, display, stored), stored);
}

}  // namespace
}  // namespace gorvane::testing
