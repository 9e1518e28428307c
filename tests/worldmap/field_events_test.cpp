/*
 * Checks the small language of the field event table and the events written in it. Loading turns
 * the file into rows and reports what it cannot read; drawing leaves out rows that are disabled,
 * weightless, barred by their condition or unable to happen, then picks by weight; running an
 * action changes the world and returns the tokens for the text, or nothing when it could not take
 * place. Drawing also remembers the last event in GameData, so tests that draw repeatedly have to
 * mind lastFieldEventId.
 */
#include "worldmap/rules/field_events.h"

#include <gmock/gmock.h>

#include "support/campaign.h"
#include "support/fixture_world.h"
#include "support/log_capture.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(FieldGrammar, Conditions) {
    const FieldFacts facts{.gold = 99, .party_size = 3, .ally_size = 3, .has_unjoined = false};
    // Clauses are joined by semicolons and must hold together. A missing operator reads as at
    // least, so with 99 gold "gold99" holds and "gold100" does not. An unknown name such as luck,
    // or a number that cannot be read, does not bar the event.
    for (const char* holds : {"", "gold99", "GOLD <= 99 ; party_size>2", "gold>=lots", "luck>5", "has_unjoined==0",
                              "ally_size!=4", "gold>-1", "gold=>5"}) {
        EXPECT_TRUE(CheckConditionAll(holds, facts)) << holds;
    }
    for (const char* fails : {"gold>=100", "gold100", "gold>99", "gold<=98", "gold>0;ally_size<3", "ally_size!=3",
                              "has_unjoined==1", "PARTY_SIZE>3"}) {
        EXPECT_FALSE(CheckConditionAll(fails, facts)) << fails;
    }
    EXPECT_TRUE(CheckConditionAll("has_unjoined==1", {.has_unjoined = true})) << "as the shipped table asks";
}

TEST(FieldGrammar, ArgumentsAmountsAndPages) {
    // Keys ignore case and blanks, and the later of two equal ones wins, so cost is -20. The empty
    // part between the bars is dropped. A value that is no number, or a pair with two equals
    // signs, leaves the caller's default.
    const FieldArguments args("Pool = a || b ,cost=1,COST= -20 ,amount=x,odd=1=2");
    EXPECT_THAT(args.GetList("pool"), ElementsAre("a", "b"));
    EXPECT_EQ(args.GetInt("cost", 0), -20);
    EXPECT_EQ(args.GetInt("amount", 7), 7);
    EXPECT_EQ(args.GetStr("odd", "none"), "none");

    // For level 7: 10 x 7 + 50 = 120 and 3 x 7 x 2 = 42. A leading minus is dropped. In 4**2+1 the
    // broken product adds nothing, leaving 1, and a product too large for an int stops at INT_MAX.
    const std::pair<const char*, int> amounts[] = {
        {"10*{LVL}+50", 120}, {"3 * {LVL} * 2", 42}, {"-5", 5}, {"4**2+1", 1}, {"", 0}, {"99999*99999", INT_MAX}};
    for (const auto& [expression, amount] : amounts) EXPECT_EQ(EvaluateAmount(expression, 7), amount) << expression;

    // The text is cut into pages before the tokens are filled in, so a name that reads [pg] makes
    // no new page. A token without a value stays as written.
    EXPECT_THAT(FieldEventPages("a[br]{gold}[pg]{ally} {item}", {{"gold", "5"}, {"ally", "[pg]"}}),
                ElementsAre("a\n5", "[pg] {item}"));
    EXPECT_THAT(FieldEventPages("{ally} rises by {amount}.", {{"ally", "{amount}"}, {"amount", "1"}}),
                ElementsAre("{amount} rises by 1."))
        << "a hero may be named like a token";
}

struct FieldEvents : ::testing::Test {
    FixtureWorld world;
    // Refers into world and so has to be declared after it.
    AllyStatusManager& roster = world->roster;
    LogCapture log;

    FieldEvents() {
        world.StartAs(kOda);
        world->gameData.currentRegionID = 1;
    }

    // Hands the action straight to the world, past the weight, the condition and the draw. An
    // empty answer means that it could not take place.
    std::optional<FieldTokens> Run(std::string type, std::string arg = "") {
        return RunFieldAction(*world, {1, true, 1, "", std::move(type), std::move(arg), "", "", ""});
    }
};

TEST_F(FieldEvents, OnlyRowsThatCanHappenAreDrawnByWeightAndNeverTwiceRunning) {
    world.data.Write("fieldevent_master.csv",
                     "header\n"
                     "1,Yes,3,,GOLD_GAIN,,,ja\n"
                     "7,1,9\n"
                     "2,1,1,gold>=100,GOLD_GAIN,,,ja\n"
                     "3,0,9,,GOLD_GAIN,,,ja\n"
                     "4,1,-9,,GOLD_GAIN,,,ja\n"
                     "5,1,9,party_size>3,GOLD_GAIN,,,ja\n"
                     "6,1,9,,mad_doctor,,,ja\n");
    const std::vector<FieldEventRow> rows = LoadEventTables(world->dataFiles).fieldEvents;
    // Puts each officer's agility above the hundred up to which the doctor treats, so row 6 has no
    // patient and cannot be drawn.
    for (AllyStatus& ally : roster.allyStatusList) ally.sessionBonusAgi = 100;

    std::map<int, int> drawn;
    for (int step = 0; step < 4000; ++step) {
        // Forgets the last event each time; the bar on repeating one would otherwise bend the
        // shares.
        world->gameData.lastFieldEventId = -1;
        const FieldEventRow* row = DrawFieldEvent(*world, rows, {.baseOccurProbability = 0.5f});
        // No event is counted under 0. With rows 1 and 2 that makes three keys; another row drawn
        // by mistake would add a fourth.
        ++drawn[row ? row->id : 0];
    }
    EXPECT_EQ(drawn.size(), 3u);
    // Half of 4000 steps bring an event. Weights 3 and 1 share those 2000 as 1500 and 500.
    EXPECT_NEAR(drawn[1], 1500, 120);
    EXPECT_NEAR(drawn[2], 500, 80);

    // Without gold row 2 drops out and row 1 alone is left: drawn once, then barred as the last
    // event, so nothing comes.
    roster.gold = 0;
    world->gameData.lastFieldEventId = -1;
    EXPECT_EQ(DrawFieldEvent(*world, rows, {.baseOccurProbability = 1}), &rows[0]);
    EXPECT_EQ(DrawFieldEvent(*world, rows, {.baseOccurProbability = 1}), nullptr);
}

TEST_F(FieldEvents, EveryCompanionCountsWhetherHeMarchesOrStaysAtHome) {
    world.data.Write("fieldevent_master.csv", "header\n1,1,1,ally_size>=4,GOLD_GAIN,,,ja\n");
    const std::vector<FieldEventRow> rows = LoadEventTables(world->dataFiles).fieldEvents;
    EXPECT_EQ(DrawFieldEvent(*world, rows, {.baseOccurProbability = 1}), nullptr) << "the three who march";
    // He brings the companions to four without having to march, which is enough for ally_size.
    world.Recruit(kKeiji);
    EXPECT_EQ(DrawFieldEvent(*world, rows, {.baseOccurProbability = 1}), &rows[0]);
}

TEST_F(FieldEvents, CellsAreReadWithoutTheBlanksAndQuotesAroundThem) {
    world.data.Write("fieldevent_master.csv",
                     "header\n3, y , 1 , gold>0 , GOLD_GAIN ,\"min=1,max=2\" , pic ,\"\"\"ja\"\"\", en \n");
    // The quotes let the argument hold a comma. The text loses its inner quotes as well, unlike
    // one in event_master.csv, which keeps a pair.
    EXPECT_THAT(LoadEventTables(world->dataFiles).fieldEvents,
                ElementsAre(::testing::FieldsAre(3, true, 1, "gold>0", "GOLD_GAIN", "min=1,max=2", "pic", "ja", "en")));
}

TEST_F(FieldEvents, AnIdOrAWeightThatIsNoIntegerIsReadAsZeroAndReportedWhereItIs) {
    world.data.Write("fieldevent_master.csv",
                     "id,enabled,weight,condition,type,arg,image,text_ja,text_en\n"
                     "x,1,3,,GOLD_GAIN,,,ja\n"
                     "2,1,9x,,GOLD_GAIN,,,ja\n");
    // Drops whatever building the world has logged, since the problems are compared as a complete
    // list.
    log.Clear();
    EXPECT_THAT(LoadEventTables(world->dataFiles).fieldEvents,
                ElementsAre(::testing::FieldsAre(0, true, 3, _, _, _, _, "ja", _),
                            ::testing::FieldsAre(2, true, 0, _, _, _, _, _, _)));
    EXPECT_THAT(
        log.problems,
        ElementsAre("fieldevent_master.csv, line 2, column 1 (id): \"x\" is not an integer and is read as 0",
                    "fieldevent_master.csv, line 3, column 3 (weight): \"9x\" is not an integer and is read as 0"));

    // An event of id 0 is still never drawn twice running.
    const std::vector<FieldEventRow> rows = LoadEventTables(world->dataFiles).fieldEvents;
    // Here -1 has to stand for no event yet; with 0 the row of id 0 would count as just seen.
    world->gameData.lastFieldEventId = -1;
    EXPECT_EQ(DrawFieldEvent(*world, rows, {.baseOccurProbability = 1}), &rows[0]);
    EXPECT_EQ(DrawFieldEvent(*world, rows, {.baseOccurProbability = 1}), nullptr);
}

TEST_F(FieldEvents, ASwitchThatSaysNeitherYesNorNoIsReadAsNoAndReportedWhereItIs) {
    world.data.Write("fieldevent_master.csv",
                     "id,enabled,weight,condition,type,arg,image,text_ja,text_en\n"
                     "1,TRUE,3,,GOLD_GAIN,,,ja\n"
                     "2,0,3,,GOLD_GAIN,,,ja\n"
                     "3,１,3,,GOLD_GAIN,,,ja\n"
                     "4, No ,3,,GOLD_GAIN,,,ja\n"
                     "5,n,3,,GOLD_GAIN,,,ja\n");
    log.Clear();
    const auto enabled = [](bool on) { return ::testing::Field(&FieldEventRow::enabled, on); };
    EXPECT_THAT(LoadEventTables(world->dataFiles).fieldEvents,
                ElementsAre(enabled(true), enabled(false), enabled(false), enabled(false), enabled(false)));
    // The digit in row 3 is a full-width one, so it is not taken for 1. The spellings 0, No and n
    // are proper refusals and go unreported.
    EXPECT_THAT(log.problems,
                ElementsAre("fieldevent_master.csv, line 4, column 2 (enabled): \"１\" is neither 1 nor 0, "
                            "so the event never happens"));
}

TEST_F(FieldEvents, ARowWithACellTooManyInEitherEventTableIsReported) {
    world.data.Write("fieldevent_master.csv",
                     "id,enabled,weight,condition,type,arg,image,text_ja,text_en\n"
                     "1,1,3,,GOLD_GAIN,,field_battlefield,古戦場,骨を拾う,An old field\n");
    world.data.Write("event_master.csv",
                     "id,name,image,text,eventType,effectExpr,text_en\n"
                     "1,a,pic,一揆,鎮めた,gold,expr,A rising\n");
    log.Clear();
    LoadEventTables(world->dataFiles);
    // An unquoted comma in a text splits it in two, which gives one cell too many. The campaign
    // table is read first, so its report comes first although its file was written second.
    EXPECT_THAT(log.problems,
                ElementsAre("event_master.csv, line 2: 8 cells where the table has 7 columns; a text that holds a "
                            "comma must be in double quotes",
                            "fieldevent_master.csv, line 2: 10 cells where the table has 9 columns; a text that "
                            "holds a comma must be in double quotes"));
}

TEST_F(FieldEvents, AMerchantSellsOnlyToThoseWhoCanPay) {
    const std::size_t items = world->inventory.inventoryList.size();
    // The purse holds 100, so a price of 101 is refused before an item is handed over; 100 is
    // accepted and empties it.
    EXPECT_EQ(Run("GIVE_ITEM", "pool=w_002,cost=101"), std::nullopt);
    EXPECT_EQ(world->inventory.inventoryList.size(), items);

    const FieldTokens tokens = Run("give_item", "pool=w_002,cost=100").value();
    EXPECT_EQ(roster.gold, 0);
    EXPECT_EQ(world->inventory.inventoryList.back().item_id, "w_002");
    EXPECT_EQ(tokens, (FieldTokens{{"gold", "100"}, {"item", world->inventory.inventoryList.back().displayName}}));

    roster.gold = 1;
    EXPECT_EQ(Run("GIVE_ITEM", "pool=w_002,cost=1")->at("gold"), "1");
    EXPECT_EQ(roster.gold, 0) << "the smallest price is paid too";
}

TEST_F(FieldEvents, GoldGoesByThePartysAverageLevelAndGrowthToAPartyMember) {
    SetLevel(*world, *roster.Hero(), 10);
    // (10 + 1 + 1) / 3 = 4, times 10.
    EXPECT_EQ(Run("GOLD_GAIN", "amount=10*{LVL}")->at("gold"), "40") << "levels 10, 1 and 1";
    EXPECT_EQ(roster.gold, 140);
    SetLevel(*world, *roster.Hero(), 9);
    // (9 + 1 + 1) / 3 is 3.67, cut to 3 before the multiplication; cutting afterwards would give
    // 36.
    EXPECT_EQ(Run("GOLD_GAIN", "amount=10*{LVL}")->at("gold"), "30") << "levels 9, 1 and 1, rounded down";

    // Sends the other two out of the party, so that Katsuie is the only one who can grow.
    roster.Hero()->party_flag = roster.Find(kHideyoshi)->party_flag = AllyJob::None;
    roster.Find(kKatsuie)->currentHP = 50;
    EXPECT_EQ(Run("GROW_ALLY", "stat=MaxHP,amount=5"),
              (FieldTokens{{"ally", "柴田勝家"}, {"stat", "maxhp"}, {"amount", "5"}}));
    EXPECT_EQ(roster.Find(kKatsuie)->base_maxHP, 100);
    EXPECT_EQ(roster.Find(kKatsuie)->currentHP, 55) << "a wounded officer gains what the maximum grew by";
    // Without arguments it is power that grows, by one: 45 to 46.
    Run("GROW_ALLY");
    EXPECT_EQ(roster.Find(kKatsuie)->raw_power, 46);
}

TEST_F(FieldEvents, TheDoctorRaisesTheWeakestToTheHerosLevel) {
    SetLevel(*world, *roster.Hero(), 9);
    Run("MAD_DOCTOR");
    const AllyStatus& katsuie = *roster.Find(kKatsuie);
    EXPECT_EQ(katsuie.current_level, 9);
    // Each strength gains 20, from 45, 30 and 50, besides the rise in level.
    EXPECT_EQ(std::tuple(katsuie.raw_power, katsuie.raw_mag, katsuie.raw_agi), std::tuple(65, 50, 70));
}

TEST_F(FieldEvents, TheDoctorTreatsOnlyThoseOfAtMostAHundredInEachStrength) {
    // One point beyond the limit in agility shuts everyone out; Katsuie alone is let back in
    // below.
    for (AllyStatus& ally : roster.allyStatusList) ally.sessionBonusAgi = 101;
    AllyStatus& katsuie = *roster.Find(kKatsuie);
    katsuie.sessionBonusAgi = 0;
    // Brings his power to exactly 100, which still counts as treatable. The 20 gained put him over
    // the limit, so the second visit finds nobody.
    katsuie.sessionBonusPower = 100 - katsuie.init_power;
    EXPECT_EQ(Run("MAD_DOCTOR").value().at("ally"), "柴田勝家");
    EXPECT_EQ(katsuie.GetInitialPower(), 120);
    EXPECT_FALSE(Run("MAD_DOCTOR")) << "nobody is left at a hundred or below";
}

TEST_F(FieldEvents, TheDoctorWeighsAgilityWithTheOtherStrengths) {
    // By power and magic alone Katsuie would have 135 against 130 and Hideyoshi would be chosen;
    // with agility it is 185 against 210.
    roster.Find(kKatsuie)->sessionBonusMag = 60;  // 45 + 90 + 50, below Hideyoshi's 40 + 90 + 80
    EXPECT_EQ(Run("MAD_DOCTOR").value().at("ally"), "柴田勝家");
}

TEST_F(FieldEvents, TheDoctorTreatsNoOfficerWhoFellInTheRebellion) {
    AllyStatus& katsuie = *roster.Find(kKatsuie);
    // He would be the weakest and is below the hero's level, so only his having fallen keeps him
    // from being chosen.
    katsuie.party_flag = AllyJob::Fallen;
    SetLevel(*world, *roster.Hero(), 9);
    EXPECT_NE(Run("MAD_DOCTOR").value().at("ally"), "柴田勝家");
    EXPECT_EQ(std::tuple(katsuie.current_level, katsuie.sessionBonusPower), std::tuple(1, 0));
}

TEST_F(FieldEvents, AWandererJoinsIdleWhenThePartyIsFull) {
    ASSERT_TRUE(Run("RECRUIT_WANDERER"));
    EXPECT_TRUE(roster.allyStatusList.back().IsInParty());
    ASSERT_TRUE(Run("RECRUIT_WANDERER"));
    // The first wanderer filled the last place in the party. This one still joins, but without a
    // post.
    EXPECT_TRUE(roster.allyStatusList.back().IsCompanion());
    EXPECT_EQ(roster.allyStatusList.back().party_flag, AllyJob::None);
    EXPECT_FALSE(Run("RECRUIT_WANDERER")) << "the region had two";
}

TEST_F(FieldEvents, AWandererJoinsWithTheHpAndMpThatFarmingAndTheCollectionsRaised) {
    world->gameData.agriBonus = 10;
    world->gameData.otherMaxMPBonus = 0.5f;
    ASSERT_TRUE(Run("RECRUIT_WANDERER"));
    const AllyStatus& wanderer = roster.allyStatusList.back();
    ASSERT_TRUE(wanderer.IsInParty());
    EXPECT_GT(wanderer.current_maxHP, wanderer.base_maxHP);
    // The raised maximum has to be worked out before HP and MP are filled; the other way round he
    // would join with less than he can hold.
    EXPECT_EQ(wanderer.currentHP, wanderer.current_maxHP);
    EXPECT_GT(wanderer.current_maxMP, wanderer.base_maxMP);
    EXPECT_EQ(wanderer.currentMP, wanderer.current_maxMP);
}

TEST_F(FieldEvents, AnOfficerWandersOnlyOnceHisLordHasFallen) {
    // The only officer who could wander here serves Takeda, so there is nobody to meet until that
    // house releases its men.
    world->masterData.bushoFieldDict[world->gameData.currentRegionID] = {202};
    EXPECT_FALSE(Run("RECRUIT_WANDERER"));
    roster.ReleaseBushoFromDaimyo(kTakeda);
    EXPECT_TRUE(Run("RECRUIT_WANDERER"));

    // One who joined from a house that fell later has left with it, and wanders like any other.
    world->masterData.bushoFieldDict[world->gameData.currentRegionID] = {kKeiji};
    // The lord is set both in his own record and in the table row, so that he counts as one of
    // that house when it falls.
    world.Recruit(kKeiji).shikanID = kUesugi;
    world->masterData.FindAlly(kKeiji)->shikanID = kUesugi;
    roster.ReleaseBushoFromDaimyo(kUesugi);
    // He remains on the roster though no longer a companion, and the meeting below brings the same
    // record back.
    ASSERT_FALSE(roster.Find(kKeiji)->IsCompanion());
    EXPECT_TRUE(Run("RECRUIT_WANDERER"));
    EXPECT_TRUE(roster.Find(kKeiji)->IsCompanion());
}

TEST_F(FieldEvents, AnActionThatFailsSaysWhy) {
    EXPECT_FALSE(Run("DANCE"));
    // A pool of nothing but separators comes out as an empty list.
    EXPECT_FALSE(Run("GIVE_ITEM", "pool=|"));
    EXPECT_FALSE(Run("GROW_ALLY", "stat=luck"));
    EXPECT_THAT(log.problems,
                ElementsAre(HasSubstr("Unknown type: DANCE"), HasSubstr("pool is empty"), HasSubstr("stat: luck")));
    // Run after the problems were compared, so this asks only that the action fails, not what it
    // reports.
    EXPECT_FALSE(Run("GIVE_ITEM", "pool=w_999")) << "an item the table lacks";
}

}  // namespace
}  // namespace gorvane::testing
