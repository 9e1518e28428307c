/*
 * Checks how the game's CSV tables become typed rows, and which faults in them are skipped,
 * reported or bad enough to stop the start. A test writes its own version of a table into a
 * fixture world's data, restarts the game there, then compares the loaded lists, the lookups on
 * them and the captured log with what it expects. Written files stay in place for the rest of a
 * test, so cases that must not influence one another build a world of their own. The last tests
 * work on a running campaign, where reloading must treat the officers' changed state with care.
 */
#include <gmock/gmock.h>

#include "core/masterdata/table.h"
#include "support/fixture_world.h"
#include "support/log_capture.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using ::testing::_;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Optional;
using ::testing::Pair;

class Tables : public ::testing::Test {
protected:
    /// Starts the game with one table replaced.
    Core& With(const Path& file, std::string_view text) {
        // The file stays replaced for later restarts in the same test, so several calls add up.
        world.data.Write(file, text);
        // Clearing before the restart leaves only this load's messages, which lets tests compare
        // the whole problem list with ElementsAre.
        log.Clear();
        EXPECT_EQ(world.Restart(), std::nullopt);
        return *world;
    }

    // Declared before the world so that it already listens while the world is constructed and
    // loads its tables; the first test reads messages from that load.
    LogCapture log;
    FixtureWorld world;
};

TEST_F(Tables, TheFixtureWorldLoadsWithoutComplaint) {
    EXPECT_THAT(log.problems, IsEmpty());
    // The text stops after the dungeon count with a comma, so counts logged after it are not
    // checked here. A row added to one of the named fixture tables changes this line.
    EXPECT_TRUE(log.Has("enemy=6, ally=15, item=12, quality=2, prefix=3, levelUp=40, skill=12, dungeon=4, "));
    // The row is compared as a whole and its values are given by position, so a field added to or
    // moved within AllyData means reordering this list too.
    EXPECT_EQ(*world->masterData.FindAlly(kNobunaga), (AllyData{101,
                                                                "織田信長",
                                                                "Oda Nobunaga",
                                                                "おだのぶなが",
                                                                "尾張の大名。",
                                                                "Lord of Owari.",
                                                                1,
                                                                "oda_nobunaga",
                                                                1,
                                                                0,
                                                                AllyJob::None,
                                                                100,
                                                                10,
                                                                40,
                                                                4,
                                                                90,
                                                                80,
                                                                70,
                                                                "1",
                                                                "10001",
                                                                "2",
                                                                "5",
                                                                "10002",
                                                                "3",
                                                                "c_101",
                                                                20,
                                                                0,
                                                                0,
                                                                10}));
}

TEST_F(Tables, OfficersAreReadByColumnNameAndLeniently) {
    // The header names chara_id twice and the later column counts: the first row gets 7, not 9.
    // Its quoted cell keeps the comma and line breaks and turns doubled quotes into single ones,
    // while the power "x" leaves the default. The rows whose second chara_id is 0, -3 or "none"
    // are dropped. The last row ends before chara_name, which stays empty, and its padded " 12 "
    // is read as 12.
    const auto& allies = With("ally_master.csv",
                              "chara_id,retsuden,power,chara_id,chara_name\n"
                              "9,\"one,\n\n\"\"two\"\" three\",x,7, 名 \n\n1,,1,0\n1,,1,-3\n1,,1,none\n1,, 12 ,8\n")
                             .masterData.allyDataList;
    EXPECT_THAT(allies, ElementsAre(AllyData{.chara_id = 7, .chara_name = "名", .retsuden = "one,\n\n\"two\" three"},
                                    AllyData{.chara_id = 8, .power = 12}));
}

TEST_F(Tables, ANumberReadByColumnNameThatIsNoneAndAMissingColumnAreReportedWhereTheyAre) {
    // Written without a restart of its own; the one inside With loads both changed tables, so the
    // problem list below covers the two together.
    world.data.Write("town_master.csv",
                     "town_id,town_name,town_name_en,town_image\n1,京,Kyoto,town\n2o,堺,Sakai,town\n");
    const StrategyTables& tables =
        With("GorvaneDaimyo.csv",
             "daimyo_id,daimyo_name,daimyo_name_en,daimyo_shiro_id,daimyo_image,difficulty,chara_id\n"
             "1,織田信長,Oda Nobunaga,,oda_nobunaga,1,101\n2,武田信玄,Takeda Shingen,2,takeda_shingen,2,201\n")
            .strategyData;
    // The header says "difficulty" where "difficulty_level" is looked for, so that field is 0 in
    // both rows although the cells hold 1 and 2.
    EXPECT_THAT(tables.daimyoDataList, ElementsAre(FieldsAre(1, _, _, 0, _, 0, 101), FieldsAre(2, _, _, 2, _, 0, 201)));
    // The id "2o" is read as 0, and a town with id 0 is not kept, so Sakai is missing from the
    // list.
    EXPECT_THAT(tables.townDataList, ElementsAre(::testing::Field(&TownData::town_id, 1)));
    // The missing column is reported once for the table, not once for each row. An empty number
    // cell counts as no integer when its column is there.
    EXPECT_THAT(
        log.problems,
        ElementsAre("GorvaneDaimyo.csv, line 2, column 4 (daimyo_shiro_id): \"\" is not an integer and is read as 0",
                    "GorvaneDaimyo.csv has no column \"difficulty_level\"",
                    "town_master.csv, line 3, column 1 (town_id): \"2o\" is not an integer and is read as 0"));
}

TEST_F(Tables, SkillsAreFoundByIdOrName) {
    // This table is read by position, so the header can be a lone "h". Ten cells are needed: row 2
    // has nine and is dropped. The English name and note are optional cells 11 and 12, though the
    // struct holds the name directly after the Japanese one.
    const auto& tables = With("skill_master.csv",
                              "h\n1, 斬 ,damage,atk,fire,all,1.5,none,4,説明\n2,short,damage,atk,none,all,1,none,4\n"
                              "3,99,heal,spell,none,single,0.5,none,2,n,Name,Note\n")
                             .masterData;
    EXPECT_THAT(tables.skillDataList,
                ElementsAre(FieldsAre(1, "斬", "", "damage", "atk", "fire", "all", 1.5f, "none", 4, "説明", ""),
                            FieldsAre(3, "99", "Name", _, _, _, _, _, _, _, "n", "Note")));
    // The text is trimmed and tried as an id, so " 1 " and the name lead to the same row.
    EXPECT_EQ(tables.GetSkillByName(" 1 "), tables.GetSkillByName("斬"));
    // No skill has the id 99, so the lookup goes on to names and finds the row with id 3.
    EXPECT_EQ(tables.GetSkillByName("99"), &tables.skillDataList[1]);
    EXPECT_EQ(tables.GetSkillByName(""), nullptr);
}

TEST_F(Tables, ItemsPrefixesAndDropsHaveOptionalCells) {
    // Thirteen cells are required; the English name and the rarity may follow. Without a rarity
    // cell the value is 1, as for w_1, and an unreadable one also gives 1, as for w_3, but a
    // written 0 is kept, as for w_4.
    EXPECT_THAT(With("item_master.csv",
                     "h\nw_1,a,1,2,3,4,5,6,7,8,9,10,11\n\nw_2,b,1\nw_3,c,0,0,0,0,0,0,0,0,0,0,0,C,x\n"
                     "w_4,d,0,0,0,0,0,0,0,0,0,0,0,D,0\n")
                    .masterData.itemDataList,
                ElementsAre(FieldsAre("w_1", "a", "", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1),
                            ::testing::Field(&ItemData::item_rarity, 1), ::testing::Field(&ItemData::item_rarity, 0)));
    EXPECT_THAT(log.problems,
                ElementsAre("[LoadItemData] line 4: columns insufficient(3) -> need >=13, skip",
                            "item_master.csv, line 5, column 15: \"x\" is not an integer and is read as 1"));

    // Four cells are the minimum, so the third row is dropped. The quotes keep "atk:1,def:2" in
    // one cell, and the optional fifth cell is trimmed.
    EXPECT_THAT(With("prefix_master.csv", "h\n1,0.5,甲,\"atk:1\"\n2,0.25,乙,\"atk:1,def:2\", Second \n3,1,short\n")
                    .masterData.prefixDataList,
                ElementsAre(FieldsAre(1, 0.5f, "甲", "", "atk:1"), FieldsAre(2, 0.25f, "乙", "Second", "atk:1,def:2")));
    // Two cells are too few, so the row "7,8" is dropped; the third cell is split at each "&".
    EXPECT_THAT(With("drop_master.csv", "h\n7,8\n1,5,\"a&b&c\"\n").masterData.normalDropDataList,
                ElementsAre(FieldsAre(1, 5, ElementsAre("a", "b", "c"))));
    // Only the first cell counts and it is trimmed. The row that begins with a comma gives no id,
    // while the repeated "a" stays in the list twice.
    EXPECT_THAT(With("forge_rare_list.csv", "h\n a ,x\n,y\na\n").masterData.forgeRareItemIds, ElementsAre("a", "a"));
}

TEST_F(Tables, EnemiesAndRegionsSkipWhatTheyCannotUse) {
    // Tabs separate cells just as commas do, and empty header cells are left out. The header thus
    // comes down to enemy_id, name, name_en, skill_05, and the first row's cells 1, wolf, empty, 7
    // line up with it; "extra" has no column.
    const auto& enemies = With("enemy_master.csv", "enemy_id,,name\tname_en,skill_05,\t\n1,wolf\t,7,extra\n2,short\n")
                              .masterData.enemyDataList;
    ASSERT_EQ(enemies.size(), 1);
    EXPECT_EQ(enemies[0].name_ja, "wolf");
    // The row's name_en cell is empty, so the Japanese name stands in for it.
    EXPECT_EQ(enemies[0].name_en, "wolf");
    // The column skill_05 fills the second of six slots; slots without a column hold 0.
    EXPECT_THAT(enemies[0].skillByLevel, ElementsAre(0, 7, 0, 0, 0, 0));
    EXPECT_THAT(log.problems, Contains("[LoadEnemyData] line 3: columns insufficient (2)"));

    // The second cell is not an enemy, which is why 8 is absent from the result. Cells after it
    // that are not numbers are passed over, leaving 3 and 5. The later row for region 1 replaces
    // the earlier one, so its 9 is gone.
    EXPECT_THAT(
        With("enemy_field_master.csv", "h\n1,old,9\n1,8,3,word,5\n2,short\nx,bad,1\n").masterData.enemyFieldDict,
        ElementsAre(Pair(1, ElementsAre(3, 5))));
    EXPECT_TRUE(log.Has("行4の列数が不足: 2,short"));
    EXPECT_TRUE(log.Has("行5のregion_idが整数ではありません: x"));
}

TEST_F(Tables, DungeonsHaveAnEnemyListForEveryFloor) {
    // Names are split at "_" and trimmed. Enemy lists start at the tenth cell; only one is given
    // for three floors, so the rest are filled with empty strings to keep one entry per floor.
    EXPECT_THAT(With("dungeon_master.csv", "h\n5,城,Castle,img,文,Text,3, 門 _ 丸 ,,1_2\n").masterData.dungeonDataList,
                ElementsAre(FieldsAre(5, "城", "Castle", "img", "文", "Text", 3, ElementsAre("門", "丸"), IsEmpty(),
                                      ElementsAre("1_2", "", ""))));
    // In the row with six cells the English text comes from the sixth, not from the fifth. The
    // two-cell row is dropped, and the others keep the file's order instead of being sorted by id.
    EXPECT_THAT(With("dungeon_event_master.csv", "h\n1, good ,\"a,b\",fx\n3,short\n2,bad,c,fx,skipped,English\n")
                    .masterData.dungeonEventDataList,
                ElementsAre(FieldsAre(1, "good", "a,b", "", "fx"), FieldsAre(2, "bad", "c", "English", "fx")));
}

TEST_F(Tables, PlacesAreNamedInEitherLanguage) {
    using enum GameLanguage;
    // A header name is still recognised with quotes and spaces around it.
    const auto& strategy =
        With("GorvaneShiro.csv", " \"shiro_id\" ,shiro_name,shiro_name_en\n0,無,None\n1,\"甲,城\",First\n2,乙城,\n")
            .strategyData;
    EXPECT_EQ(strategy.shiroDataList.size(), 3);
    // The castle row with id 0 is loaded, which makes the size 3, but asking for the name of
    // castle 0 gives an empty text rather than "None".
    EXPECT_EQ(strategy.GetShiroDisplayName(0, English), "");
    // An empty English name falls back to the Japanese one.
    EXPECT_EQ(strategy.GetShiroDisplayName(2, English), "乙城");
    EXPECT_EQ(strategy.GetTownDisplayName(2, English), "Sakai");
    // These lookups take a name in one language and return it in the requested one; the daimyo
    // case below goes from English to Japanese.
    EXPECT_EQ(strategy.LocalizeShiroName("甲,城", English), "First");
    EXPECT_EQ(strategy.LocalizeShiroName("乙城", English), "乙城");
    EXPECT_EQ(strategy.LocalizeDaimyoName("Oda Nobunaga", Japanese), "織田信長");
    EXPECT_EQ(strategy.LocalizeDaimyoName("一般武将", English), "Ordinary Officer") << "the table's last row";
    EXPECT_EQ(strategy.LocalizeTownName("京", Japanese), "京");
    // Unlike castles, a town with id 0 is not kept, nor is one whose id is no number. The missing
    // town_name_en column does not keep town 3 out.
    EXPECT_THAT(With("town_master.csv", "town_id,town_name\n0,無\nx,乙\n3,堺\n").strategyData.townDataList,
                ElementsAre(::testing::Field(&TownData::town_id, 3)));

    // Castle ids are split at "&" and trimmed; "word" and 0 are left out. Row 2 names no castle
    // and the last row has id 0, so neither becomes an honour.
    EXPECT_THAT(With("Shogunate_master.csv", "shogunate_id,shogunate_castles\n1,3& 5 &word&0\n2,\n0,1\n")
                    .strategyData.shogunateDataList,
                ElementsAre(FieldsAre(1, ElementsAre(3, 5), _, _, _, _)));
}

TEST_F(Tables, AnHonoursCastleThatIsNoIdIsLeftOutAndReported) {
    // The second part is a digit one followed by the letter O. It is reported, whereas the empty
    // part between the two "&" is left out silently, so the problem list has a single entry.
    EXPECT_THAT(
        With("Shogunate_master.csv",
             "shogunate_id,shogunate_castles,shogunate_image,shogunate_text,shogunate_text_en,shogunate_effect\n"
             "1,9&1O&&11,shogunate_letter,甲,Kai,power+1\n")
            .strategyData.shogunateDataList,
        ElementsAre(FieldsAre(1, ElementsAre(9, 11), _, _, _, _)));
    EXPECT_THAT(log.problems,
                ElementsAre("Shogunate_master.csv, line 2: \"1O\" in shogunate_castles is not a castle's id, "
                            "so the honour comes without it"));
}

TEST_F(Tables, AMissingTableIsLoggedAndEmpty) {
    // With can only replace a file, so this test removes one and restarts by itself. The log is
    // not cleared, which works because the fixture's first load reports no problems.
    std::filesystem::remove(world.data / "skill_master.csv");
    EXPECT_EQ(world.Restart(), std::nullopt);
    EXPECT_THAT(world->masterData.skillDataList, IsEmpty());
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("skill_master.csv not found: ")));
}

TEST(EmptyTables, AreLoggedAndEmpty) {
    // The second case has a header and a blank line but no data, and is treated like a file with
    // nothing in it.
    const struct {
        std::string file, text;
    } cases[] = {{"skill_master.csv", ""}, {"skill_master.csv", "skill_id,skill_name\n\n"}, {"ally_master.csv", ""}};
    for (const auto& [file, text] : cases) {
        FixtureWorld world;
        world.data.Write(file, text);
        // Created after the world, so it records the restart alone and not the load of the
        // unchanged tables.
        const LogCapture log;
        EXPECT_EQ(world.Restart(), std::nullopt);
        EXPECT_THAT(log.problems, ElementsAre(HasSubstr(file + " has no rows: "))) << text;
    }
}

TEST(BadTables, StopTheStartAndSayWhere) {
    const struct {
        std::string file, text, message;
    } cases[] = {
        {"levelup_master.csv", "level,sum_exp\n1,0\n\n2,2o\n", "line 4, column 2 (sum_exp): \"2o\" is not an integer"},
        {"levelup_master.csv", "level\n1,99999999999\n", "line 2, column 2: \"99999999999\" is not an integer"},
        {"quarity_master.csv", "a,b,c,d\n1,nan,x,1\n", "line 2, column 2 (b): \"nan\" is not a number"},
        {"skill_master.csv", "h\n1,\"two\nlines\",t,s,a,g,1,e,1,n\n2,n,t,s,a,g,x,e,1,n\n",
         "line 4, column 7: \"x\" is not a number"},
        {"skill_master.csv", "h\n1,斬,damage,atk,none,all,1,5,none,4,説明,Cut,Note\n",
         "line 2, column 9: \"none\" is not an integer; the row has a cell too many, as if a comma had split one of "
         "its "
         "cells"},
        {"dungeon_master.csv", "h\n1,,,,,,2000000000,,x\n",
         "line 2, column 7: \"2000000000\" is more floors than a dungeon can have"},
    };
    for (const auto& [file, text, message] : cases) {
        FixtureWorld world;
        world.data.Write(file, text);
        // Restart returns the message that stopped the start, and it must match in full, beginning
        // with the file's name.
        EXPECT_THAT(world.Restart(), Optional(file + ", " + message));
    }
}

/// A table written so, and the warning the game logs of it as it still starts.
struct WarnedTable {
    std::string file, text, message;
};

// Each case gets a fresh world, so one table's fault cannot show up in the next case. The log is
// created after the world's first load and hears only the restart.
void ExpectEachStartsAndIsReported(std::initializer_list<WarnedTable> cases) {
    for (const auto& [file, text, message] : cases) {
        FixtureWorld world;
        world.data.Write(file, text);
        const LogCapture log;
        EXPECT_EQ(world.Restart(), std::nullopt) << file;
        // Contains is used because a faulty row may cause further warnings besides the expected
        // one.
        EXPECT_THAT(log.problems, Contains(file + ", " + message));
    }
}

// The expected width is the header's cell count in tables read by column name, such as 3 for the
// daimyo table here, and a fixed number in tables read by position, whose header may be just "h".
// The advice about quotes is given only for tables that understand them.
TEST(BadTables, AreReportedWhereACommaOrAQuoteSplitsOrJoinsTexts) {
    ExpectEachStartsAndIsReported({
        {"skill_master.csv", "h\n1,斬,damage,atk,none,all,1.5,none,4,敵一体に攻撃,強攻撃。,Cut,Hits one.\n",
         "line 2: 13 cells where the table has 12 columns; a text that holds a comma must be in double quotes"},
        {"item_master.csv", "h\nw_1,刀,1,0,0,0,0,0,0,0,0,0,0,Sword,Plain,1\n",
         "line 2: 16 cells where the table has 15 columns; a text in this table cannot hold a comma"},
        {"GorvaneDaimyo.csv",
         "daimyo_id,daimyo_name,daimyo_name_en\n1,織田信長,Oda Nobunaga\n2,武田,信玄,Takeda Shingen\n",
         "line 3: 4 cells where the table has 3 columns; a text that holds a comma must be in double quotes"},
        {"skill_master.csv", "h\n1,斬,damage,atk,none,all,1.5,none,4,\"敵一体,Cut,Hits one.\n2,突\n3,打\n",
         "line 2: a double quote is never closed, so the 2 lines after it were read into this row"},
        {"skill_master.csv", "h\n1,斬,damage,atk,none,all,1.5,none,4,\"敵一体,Cut,Hits one.\n2,突\n",
         "line 2: a double quote is never closed, so the line after it was read into this row"},
        {"skill_master.csv", "h\n1,斬,damage,atk,none,all,1.5,none,4,敵一体,Cut,Hits one.\n2,突,\"刺す\n",
         "line 3: a double quote is never closed, so the rest of the line was read as one cell"},
        {"dungeon_event_master.csv", "h\n1,good,\"金を得た,get_gold_10,Gold!\n2,bad,罠,damage_hp_10%,Trap\n",
         "line 2: a double quote is never closed, so the rest of the line was read as one cell"},
        // One row a table, at one cell past what each reads.
        {"ally_master.csv", "chara_id,chara_name,retsuden,retsuden_en\n7,甲,槍の名手,のち出家,A spearman\n",
         "line 2: 5 cells where the table has 4 columns; a text that holds a comma must be in double quotes"},
        {"levelup_master.csv", "h\n1,0\n2,1,200\n",
         "line 3: 3 cells where the table has 2 columns; a text in this table cannot hold a comma"},
        {"quarity_master.csv", "h\n1,0.3,良い,1.2,Fine,Good\n",
         "line 2: 6 cells where the table has 5 columns; a text in this table cannot hold a comma"},
        {"drop_master.csv", "h\n1,10,w_001&a_001,s_001\n",
         "line 2: 4 cells where the table has 3 columns; a text in this table cannot hold a comma"},
        {"dungeon_event_master.csv", "h\n1,good,金を得た,get_gold_10,Gold,at last\n",
         "line 2: 6 cells where the table has 5 columns; a text that holds a comma must be in double quotes"},
        {"Shogunate_master.csv",
         "shogunate_id,shogunate_castles,shogunate_image,shogunate_text,shogunate_text_en,shogunate_effect\n"
         "1,1&2,shogunate_letter,管領に,任じられた,Named deputy,power+3\n",
         "line 2: 7 cells where the table has 6 columns; a text that holds a comma must be in double quotes"},
    });
}

TEST(BadTables, AreReportedWhereAnIdIsThereTwice) {
    ExpectEachStartsAndIsReported({
        {"ally_master.csv", "chara_id,chara_name\n7,甲\n8,乙\n7,丙\n",
         "line 4: the chara_id 7 is there twice, first on line 2"},
        {"item_master.csv", "h\nw_1,刀,1,0,0,0,0,0,0,0,0,0,0\n\nw_1,槍,1,0,0,0,0,0,0,0,0,0,0\n",
         "line 4: the item_id w_1 is there twice, first on line 2"},
        {"skill_master.csv", "h\n1,斬,damage,atk,none,all,1.5,none,4,n\n1,突,damage,atk,none,all,1,none,4,n\n",
         "line 3: the skill_id 1 is there twice, first on line 2"},
        {"GorvaneDaimyo.csv",
         "daimyo_id,daimyo_name,daimyo_name_en\n1,織田信長,Oda Nobunaga\n1,武田信玄,Takeda Shingen\n",
         "line 3: the daimyo_id 1 is there twice, first on line 2"},
        {"GorvaneShiro.csv", "shiro_id,shiro_name,shiro_name_en\n1,清洲城,Kiyosu Castle\n1,躑躅ヶ崎館,Tsutsujigasaki\n",
         "line 3: the shiro_id 1 is there twice, first on line 2"},
        {"enemy_master.csv", "enemy_id,name\n1,bandit\n1,wolf\n",
         "line 3: the enemy_id 1 is there twice, first on line 2"},
        {"dungeon_master.csv",
         "h\n1,清洲城,Kiyosu Castle,castle_plain,尾張の要。,The key.,1,本丸,Keep,3_3\n"
         "1,躑躅ヶ崎館,Tsutsujigasaki,castle_plain,甲斐の館。,The seat.,1,本丸,Keep,1_2\n",
         "line 3: the dungeon_id 1 is there twice, first on line 2"},
        {"quarity_master.csv", "h\n1,0.2,【良】,1.1,Fine\n1,0.1,【上】,1.2,Choice\n",
         "line 3: the quality_level 1 is there twice, first on line 2"},
        {"prefix_master.csv", "h\n1,0.04,鋭き,atk:0.05,Keen\n1,0.04,堅き,def:0.08,Sturdy\n",
         "line 3: the prefix_id 1 is there twice, first on line 2"},
    });
}

TEST_F(Tables, ACommaAtTheEndOfARowIsHarmless) {
    // The row has nine cells for seven columns, but the two extra ones are empty and so do not
    // raise the warning about split texts.
    EXPECT_THAT(With("GorvaneDaimyo.csv",
                     "daimyo_id,daimyo_name,daimyo_name_en,daimyo_shiro_id,daimyo_image,difficulty_level,chara_id\n"
                     "1,織田信長,Oda Nobunaga,1,oda_nobunaga,1,101,,\n")
                    .strategyData.daimyoDataList,
                ElementsAre(FieldsAre(1, "織田信長", "Oda Nobunaga", 1, "oda_nobunaga", 1, 101)));
    EXPECT_THAT(log.problems, IsEmpty());
}

TEST_F(Tables, ADoubleQuoteInATableThatTakesNoneIsALetter) {
    // The item table keeps the quote as part of the name and still splits at every comma. The row
    // has 14 cells, so the English name is read and the rarity takes its default of 1.
    EXPECT_THAT(With("item_master.csv", "h\nw_1,\"村正,0,0,0,0,0,0,0,0,0,0,0,Muramasa\n").masterData.itemDataList,
                ElementsAre(FieldsAre("w_1", "\"村正", "Muramasa", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1)));
    EXPECT_THAT(log.problems, IsEmpty());
}

TEST_F(Tables, ReloadingRestoresTheOfficersUnlessItFails) {
    world.StartAs(kOda);
    // The drop table's first cell must be a number, so "x" makes the whole load fail.
    world.data.Write("drop_master.csv", "h\nx,1,a\n");
    EXPECT_THROW(world->masterData.LoadAllMasterData(), DataError);
    // The flag set by the campaign survives, which shows that a failed load leaves the officers in
    // memory as they were.
    EXPECT_EQ(world->masterData.FindAlly(kKatsuie)->nakama_flag, 1);

    // A table with a header alone does not throw, so this load succeeds and the officers come
    // fresh from their file, with the flag back at 0.
    world.data.Write("drop_master.csv", "h\n");
    world->masterData.LoadAllMasterData();
    EXPECT_EQ(world->masterData.FindAlly(kKatsuie)->nakama_flag, 0);
}

TEST_F(Tables, LookingForMissingOfficersKeepsTheCampaign) {
    world.StartAs(kOda);
    MasterDataManager& tables = world->masterData;
    // An officer that exists only in memory; the reload must not drop it because the file lacks
    // it.
    tables.allyDataList.push_back({.chara_id = 30001});
    // A copy, not a reference, since the reload changes the list itself.
    std::vector<AllyData> before = tables.allyDataList;
    // With the lone "h" as header the officers are read by position, in two layouts. The row for 7
    // has 26 cells, with the skills from cell 14 and an English name and weapon type at the end.
    // The row for 8 has 27 cells, three more of them before the skills, which therefore start at
    // cell 17.
    world.data.Write("ally_master.csv",
                     "h\n101,changed,i,0,0,0,1,1,1,1,1,1,1,,,,,,,,0,0,0,0\n"
                     "7,short,i,0,0,0,1,1,1,1,10,11,12,a,,,,,,c,1,2,3,4,Short,2\n"
                     "8,long,i,0,0,0,1,1,1,1,10,11,12,13,14,15,a,,,,,,c,1,2,3,4\n");
    tables.ReloadAllyData();

    // Only officers 7 and 8 are added, at the end. 101 is known already, so its row in memory
    // stays and the name "changed" is not taken over.
    ASSERT_EQ(tables.allyDataList.size(), before.size() + 2);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), tables.allyDataList.begin()));
    const auto read = [&](int id) {
        const AllyData& row = *tables.FindAlly(id);
        return std::tuple(row.mag, row.agi, row.skill_01, row.crystal, row.resist_holy, row.weapon_type);
    };
    // The magic value is cell 12 in the shorter layout and cell 13 in the longer, and agility is
    // cell 13 against cell 15. The weapon type is 0 where the row has no cell for it.
    EXPECT_THAT(read(7), FieldsAre(11, 12, "a", "c", 4, 2));
    EXPECT_THAT(read(8), FieldsAre(12, 14, "a", "c", 4, 0));
}

TEST_F(Tables, OnlyOfficersWhoAreNotWithThePlayerAreMet) {
    const MasterTables& tables = world->masterData;
    world.StartAs(kOda);
    world.Recruit(kOkuni);
    // One scripted integer for each of the three calls that find someone; it is the index among
    // the candidates, so 0 and 1 pick two different officers from the same pool.
    world.random.integers = {0, 1, 0};
    EXPECT_EQ(tables.GetRandomBusho(2, kNobunaga, world.random)->chara_id, kMusashi);
    EXPECT_EQ(tables.GetRandomBusho(2, kNobunaga, world.random)->chara_id, kMasakage);
    EXPECT_EQ(tables.GetRandomBusho(1, kKeiji, world.random)->chara_id, kMagoichi);
    world.Recruit(kMagoichi);
    // Magoichi was the only candidate left here, so recruiting him empties the pool and the result
    // is null. A first argument that matches no officer, such as 99, gives null as well.
    EXPECT_EQ(tables.GetRandomBusho(1, kKeiji, world.random), nullptr);
    EXPECT_EQ(tables.GetRandomBusho(99, kNobunaga, world.random), nullptr);
    // The pool holds pointers into the officer table, in the table's order, so the comparison is
    // by address.
    EXPECT_THAT(tables.GetBushoPool_NotNakama_WithShikan(),
                ElementsAre(tables.FindAlly(kShingen), tables.FindAlly(kMasakage), tables.FindAlly(kKenshin),
                            tables.FindAlly(kKanetsugu)));
    // Setting shikanID is enough to bring the last row into the pool, which shows that the search
    // runs to the end of the table.
    world->masterData.allyDataList.back().shikanID = kUesugi;
    EXPECT_EQ(tables.GetBushoPool_NotNakama_WithShikan().back(), &tables.allyDataList.back()) << "the table's last row";
}

}  // namespace
}  // namespace gorvane::testing
