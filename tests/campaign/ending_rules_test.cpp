/*
 * Checks how an ending script in CSV becomes ordered slides, how the tokens in a slide's text are
 * replaced, and how a finished game is credited. Parsing groups rows by ending id, and an order or
 * time that cannot be read is reported with its file line while the slide is kept. The text tests
 * change the roster and the daimyo table between calls to SlideText, whose answer must follow the
 * world's present state.
 */
#include "campaign/rules/ending_rules.h"

#include "helpers.h"
#include "support/log_capture.h"

namespace gorvane::testing {
namespace {

// Collects one field from an ending's slides in their order. A null ending gives an empty list, so
// a failed Find shows up as a mismatch and not as a crash.
template <class Field>
std::vector<Field> Each(const Ending* ending, Field Slide::*field) {
    std::vector<Field> values;
    for (const Slide& slide : ending ? ending->slides : std::vector<Slide>()) values.push_back(slide.*field);
    return values;
}

TEST(EndingScript, GathersAndOrdersEachEndingsSlides) {
    const EndingScript script = ParseEndingScript(
        "\xEF\xBB\xBF"
        " Other ,1,a,other\n"
        "End_1,10,a,last\r\nend_1,x,a,by position\n\nEnd_1,2,a\n END_1 ,2,a,first\nEnd_1,2,a,tied\n");
    // Ids match without regard to case or outer spaces. The unreadable order x is replaced by its
    // line, 3, so the orders run 2, 2, 3, 10. Tied slides keep their file order, and the row of
    // three cells, which has no text, is left out.
    EXPECT_THAT(Each(script.Find(" End_1 "), &Slide::text), ElementsAre("first", "tied", "by position", "last"));
    EXPECT_EQ(script.endings.size(), 2);
    EXPECT_EQ(script.Find("End_2"), nullptr);
    EXPECT_NE(script.Find("other"), nullptr);
}

TEST(EndingScript, FindsTheOptionalColumnsByName) {
    const EndingScript script = ParseEndingScript(
        "Ending_ID,order,image,text,note, Text_EN ,auto_next_seconds\n"
        "E,1,a,\"one, \"\"two\"\"\nthree\\nfour\",9,English,2.5\n"
        "E,2,a,short row,4\n"
        "E,3,a,bad time,9,,soon");  // the last row without a line break
    const Ending* ending = script.Find("E");
    // The second row has five cells and does not reach the time column, so its fifth, 4, is read
    // as the time. The third row does reach it: "soon" counts as 0, and the 9 under note is not
    // used in its place.
    EXPECT_THAT(Each(ending, &Slide::autoNextSeconds), ElementsAre(2.5f, 4, 0));
    EXPECT_THAT(Each(ending, &Slide::textEn), ElementsAre("English", "", ""));
    EXPECT_EQ(CleanCsvCell(Each(ending, &Slide::text).at(0)), "one, \"two\"\nthree\nfour");
}

TEST(EndingScript, ReportsWhereACommaSplitsAText) {
    const LogCapture log;
    const EndingScript script = ParseEndingScript(
        "ending_id,order,image,text,text_en\n"
        "E,1,a,\"two\nlines\",Two lines\n"
        "E,2,a,日が落ちる,最後の旗,The last banner\n",
        "endings.csv");
    EXPECT_THAT(Each(script.Find("E"), &Slide::textEn), ElementsAre("Two lines", "最後の旗"));
    EXPECT_THAT(log.problems, ElementsAre("endings.csv, line 4: 6 cells where the script has 5 columns; a text that "
                                          "holds a comma must be in double quotes"));
    ParseEndingScript("E,1,a,A whole row of a script without a header,3\n", "endings.csv");
    EXPECT_EQ(log.problems.size(), 1u) << "its five cells are its five columns";
}

TEST(EndingScript, ReportsAnOrderOrATimeThatIsNoNumberWhereItIs) {
    // Full-width digits, as a Japanese keyboard types them.
    const LogCapture log;
    const EndingScript script = ParseEndingScript(
        "ending_id,order,image,text,text_en,auto_next_seconds\n"
        "A,1,a,一,One\n"
        "B,\"２\nstill\",a,二,Two,\n"
        "B,1,a,三,Three,３\n",
        "endings.csv");
    EXPECT_THAT(Each(script.Find("B"), &Slide::text), ElementsAre("三", "二"));
    EXPECT_THAT(
        log.problems,
        ElementsAre("endings.csv, line 3: the order \"２\nstill\" is not an integer, so the slide is placed by "
                    "its line in the file",
                    "endings.csv, line 5: the auto_next_seconds \"３\" is not a number, so the slide waits for a "
                    "key"));
}

TEST(EndingScript, PassesOverARowOfCommasAloneAndCountsItsLine) {
    const LogCapture log;
    const EndingScript script = ParseEndingScript(
        "ending_id,order,image,text,text_en,auto_next_seconds\n"
        "A,1,a,一,One,0\n"
        ",,,,,\n"
        " , ,,,,,,\n"
        "A,2,a,二,Two,soon\n",
        "endings.csv");
    ASSERT_EQ(script.endings.size(), 1);
    EXPECT_THAT(Each(script.Find("A"), &Slide::text), ElementsAre("一", "二"));
    EXPECT_THAT(log.problems, ElementsAre("endings.csv, line 5: the auto_next_seconds \"soon\" is not a number, so "
                                          "the slide waits for a key"));
}

TEST(EndingScript, NamesPicturesUnderItsBase) {
    // Folder, extension and outer spaces are dropped before the base is put in front, so the three
    // spellings name one picture.
    for (const char* cell : {"dawn", " dawn.png ", "Images/Ending/dawn.jpg"})
        EXPECT_EQ(BuildResourcePath(cell, "Images/Ending"), "Images/Ending/dawn");
    EXPECT_EQ(BuildResourcePath(" dawn.png ", ""), "dawn");
}

TEST(EndingScript, IsReadFromTheDataFolderHoweverItsPathBegins) {
    FixtureWorld world;
    world.data.Write("Images/Ending/endings.csv", "E,1,a,text\n");
    EXPECT_NE(LoadEndingScript(world->dataFiles, " /\\Images/Ending/endings.csv ").Find("E"), nullptr);
}

TEST(EndingText, NamesTheHeroAndHisWorthiestCompanions) {
    FixtureWorld world;
    world->localization.SetLanguage(GameLanguage::English);
    const Slide slide{.imagePath = "", .text = "[主人公の名前]/[後継ぎA]/[跡継ぎB]", .textEn = ""};
    // No hero has been chosen yet, so defaults fill the tokens. The empty English text falls back
    // to the other one.
    EXPECT_EQ(SlideText(*world, slide), "Hero/—/—");

    world.StartAs(kTakeda);
    EXPECT_EQ(SlideText(*world, slide), "Takeda Shingen/Yamagata Masakage/—");

    world.Recruit(kOkuni).current_level = 2;
    AllyStatus& twin = world.Recruit(kKatsuie);
    const AllyStatus& masakage = *world->roster.Find(kMasakage);
    // The twin gets Masakage's total of the three stats, all in one of them. At the same level and
    // total the lower id decides; with one point less, the total does, and Masakage comes first.
    twin.current_power = masakage.current_power + masakage.current_mag + masakage.current_agi;
    twin.current_mag = twin.current_agi = 0;
    world->localization.SetLanguage(GameLanguage::Japanese);
    EXPECT_EQ(SlideText(*world, slide), "武田信玄/出雲阿国/柴田勝家") << "by level, then the lower id";
    --twin.current_power;
    EXPECT_EQ(SlideText(*world, slide), "武田信玄/出雲阿国/山県昌景");

    twin.party_flag = AllyJob::Fallen;
    twin.current_level = 10;
    EXPECT_EQ(SlideText(*world, slide), "武田信玄/出雲阿国/山県昌景") << "the rebel who fell is no heir";
    twin.party_flag = AllyJob::None;
    twin.nakama_flag = 0;
    EXPECT_EQ(SlideText(*world, slide), "武田信玄/出雲阿国/山県昌景") << "nor one who left with his fallen house";

    // Replacement has to be a single pass: looking again at the inserted name would turn it into
    // an heir's.
    world->roster.Hero()->chara_name = "[跡継ぎB]";
    EXPECT_EQ(SlideText(*world, slide), "[跡継ぎB]/出雲阿国/山県昌景") << "a hero may be named like a token";
}

TEST(EndingText, TheSurvivorIsARealHouseThatStillStands) {
    FixtureWorld world;
    world.StartAs(kOda);
    const Slide slide{.imagePath = "", .text = "[生き残り大名]", .textEn = ""};
    world->gameData.defeatedDaimyoIds = {kTakeda};
    EXPECT_EQ(SlideText(*world, slide), "上杉謙信");
    world->localization.SetLanguage(GameLanguage::English);
    EXPECT_EQ(SlideText(*world, slide), "Uesugi Kenshin");
    // Both rivals have fallen and the player's own house does not count as the survivor, so a
    // general word is used, even in English.
    world->gameData.defeatedDaimyoIds = {kTakeda, kUesugi};
    EXPECT_EQ(SlideText(*world, slide), "敵大名");
    // A copy, since push_back may move the rows; it also keeps the front row's Japanese name for
    // the comparison below.
    DaimyoData mori = world->strategyData.daimyoDataList.front();
    mori.daimyo_id = 4;
    mori.daimyo_name_en = "Mori Motonari";
    world->strategyData.daimyoDataList.push_back(mori);
    EXPECT_EQ(SlideText(*world, slide), "Mori Motonari") << "the table's last row stands as well";
    world->strategyData.daimyoDataList.back().daimyo_name_en = " ";
    EXPECT_EQ(SlideText(*world, slide), mori.daimyo_name) << "a house without an English name keeps its own";
    world->strategyData.daimyoDataList.back().daimyo_name = "";
    EXPECT_EQ(SlideText(*world, slide), "敵大名") << "a house without a name is passed over";
}

TEST(EndingProgress, ClearsThePlayersHouseWhenTheSaveHoldsNoClearMark) {
    FixtureWorld world;
    world.StartAs(kTakeda);
    // With the mark at 0 the credit goes to the player's own house, Takeda.
    world->gameData.clearMarkDaimyoId = 0;
    RecordProgress(*world);
    EXPECT_THAT(world->saves.progress.GetMasterClearedSet(), ElementsAre(kTakeda));
}

}  // namespace
}  // namespace gorvane::testing
