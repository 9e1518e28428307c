/*
 * Follows campaign events from their table through the choice of one for a turn to what they do to
 * the world. An event is first prepared, which fills in its text and may abort it, and then
 * applied, which changes gold, officers, items or the coming battle. Battle events leave their
 * result in GameData as strings of enemies joined by underscores, leader first. Draws come from
 * scripted values, so a test states the outcome of each roll before it runs the event.
 */
#include <gmock/gmock.h>

#include "core/state/ids.h"
#include "platform/base/text.h"
#include "support/campaign.h"
#include "support/fixture_world.h"
#include "support/log_capture.h"
#include "worldmap/rules/conquest.h"
#include "worldmap/rules/event_decision.h"
#include "worldmap/rules/event_effects.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The text is three placeholders between slashes, so the result shows which of them an event
// filled: one that does not apply stays as written, as in "織田信長/出雲阿国/[謀反武将名]".
EventData Event(std::string type, std::string effect = "", std::string name = "", int id = 1) {
    return {
        id, std::move(name), "", "[主人公の名前]/[chara_name]/[謀反武将名]", "", std::move(type), std::move(effect)};
}

struct CampaignEvents : ::testing::Test {
    FixtureWorld world;
    // Refers into world, which therefore has to be declared, and so built, before it.
    GameData& data = world->gameData;
    LogCapture log;

    CampaignEvents() {
        world.StartAs(kOda);
        // The levels expected below follow from this 11: nine tenths of it is 9.9, which becomes
        // 10.
        SetLevel(*world, *world->roster.Hero(), 11);
    }

    /// Fires the event and closes its panel. The answer is its text; none when it was aborted.
    std::optional<std::string> Run(const EventData& event) {
        const std::optional<PreparedEvent> prepared = PrepareEvent(*world, event);
        // An aborted event stops here, before its effect could touch the world.
        if (!prepared) return std::nullopt;
        ApplyEventEffect(*world, *prepared);
        return prepared->text;
    }
};

TEST_F(CampaignEvents, TheTableKeepsDoubledQuotesAndSkipsRowsItCannotUse) {
    // The doubled backslash puts the two characters \n into the file, which loading turns into a
    // line break.
    world.data.Write("event_master.csv",
                     "header\n"
                     "1,a,pic,\"x, \"\"y\"\"\\nz\",text,\n"
                     "2,too,few,cells,text\n"
                     "two,b,pic,ja,text,,en\n"
                     " 3 ,c,pic,ja,gold,expr,e\\nn\n"
                     "4,d,pic,\"\"\"Halt!\"\"\",text,\n");
    const std::vector<EventData> events = LoadEventTables(world->dataFiles).eventList;
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].text, "x, \"\"y\"\"\nz");
    EXPECT_EQ(events[1].id, 3);
    EXPECT_EQ(events[1].text_en, "e\nn");
    EXPECT_EQ(events[2].text, "\"Halt!\"") << "a text wholly in quotes keeps them";
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("line 4")));
}

TEST(EventDecision, TheStoryHasItsTurnsAndTheRestIsDrawnByKind) {
    const std::vector<EventData> events{Event("", "", "仕官・甲", 101), Event("", "", "茶人", 201),
                                        Event("", "", "南蛮船", 301), Event("", "", "国人一揆", 401),
                                        Event("", "", "お家再興", 501)};
    // On a turn of the story the draw does not matter. On turn 2 the kinds take successive shares
    // of it, upper end excluded: 0.09 gives 101 and 0.1 already 201. With nobody masterless the
    // first share drops out, so a draw of 0 gives 201.
    const struct {
        int turn;
        float draw;
        bool anyMasterless;
        int id;
    } cases[] = {{9, 0, true, 9},        {15, 0, true, 9},           {21, 0, true, 9},           {10, 0, true, 10},
                 {16, 0, true, 10},      {22, 0, true, 10},          {27, 0, true, 12},          {35, 0, true, 1401},
                 {23, 0, true, 11},      {26, 0, true, 14},          {30, 0, true, 15},          {2, 0.09f, true, 101},
                 {2, 0.1f, true, 201},   {2, 0.34f, true, 401},      {2, 0.41f, true, kNoEvent}, {2, 0, false, 201},
                 {2, 0.21f, false, 501}, {2, 0.25f, false, kNoEvent}};
    ScriptedRandom random;
    for (const auto& c : cases) {
        random.values = {c.draw};
        EXPECT_EQ(DecideEventForThisReturn(c.turn, events, {}, c.anyMasterless, random), c.id)
            << c.turn << " " << c.draw;
    }
    random.values = {0};
    // These two chances lie on either side of a narrow tolerance: 0.7002 yields no event even for
    // a draw of 0, while 0.70005 is still accepted.
    EXPECT_EQ(DecideEventForThisReturn(2, events, {.allyChance = 0.7002f}, true, random), kNoEvent);
    EXPECT_EQ(DecideEventForThisReturn(2, events, {.allyChance = 0.70005f}, true, random), 101);
}

TEST(EventDecision, AReturnBeforeTheThirdStepCountsItsOwnThreeSteps) {
    GameData data;
    StartEventCountdown(data, 9);
    EXPECT_FALSE(CountEventStep(data));
    EXPECT_FALSE(CountEventStep(data));
    // Starting again replaces the pending event and sets the count back, so the two steps already
    // taken for event 9 do not shorten the wait for event 10.
    StartEventCountdown(data, 10);
    EXPECT_FALSE(CountEventStep(data));
    EXPECT_FALSE(CountEventStep(data));
    EXPECT_TRUE(CountEventStep(data));
    EXPECT_EQ(data.pendingEventId, 10);
}

TEST_F(CampaignEvents, GoldFollowsTheCastlesAndNeverFallsBelowZero) {
    // With two castles the first row gives 500 + 200 = 700 and the second 500 - 600, held at 0. An
    // unknown name in brackets or an amount without a sign changes nothing, and a sum too large
    // for an int stops at INT_MAX.
    data.playerCastleIds = {1, 2};
    const std::pair<const char*, int> cases[] = {{"gold:+[castles]*100", 700},
                                                 {"x gold:-[castles]*300 y", 0},
                                                 {"gold:+[towns]*100", 500},
                                                 {"gold:100", 500},
                                                 {"gold:+[castles]*99999999999", INT_MAX}};
    for (const auto& [expression, gold] : cases) {
        world->roster.gold = 500;
        Run(Event("gold", expression));
        EXPECT_EQ(world->roster.gold, gold) << expression;
    }
    // The log tells the full change asked for, not the 500 that could be taken.
    EXPECT_TRUE(log.Has("Gold -600 : 500 → 0"));
}

TEST_F(CampaignEvents, OfficersJoinAtNineTenthsOfTheHerosLevel) {
    EXPECT_THAT(*Run(Event("ally", "ADD_ALLY: 403")), HasSubstr("織田信長/出雲阿国"));
    const AllyStatus& okuni = *world->roster.Find(kOkuni);
    EXPECT_EQ(okuni.current_level, 10);
    // 10 x 10 x 9, the experience at which level 10 starts.
    EXPECT_EQ(okuni.sum_exp, 900);
    EXPECT_EQ(okuni.currentHP, 50 + 9 * 6);
    EXPECT_EQ(okuni.party_flag, AllyJob::None);

    world.random.integers = {2};
    Run(Event("ally", "add_ally:777"));
    EXPECT_TRUE(world->roster.Find(kMusashi)) << "the third of those still unbound stands in for a missing row";

    // He is already above the level a newcomer would get; joining again must not pull him down to
    // 10.
    SetLevel(*world, *world->roster.Find(kKatsuie), 20);
    Run(Event("ally", "add_ally:102"));
    EXPECT_EQ(world->roster.Find(kKatsuie)->current_level, 20);
    EXPECT_TRUE(world->roster.Find(kKatsuie)->IsInParty());
    Run(Event("ally", "add_ally:403"));
    EXPECT_EQ(world->roster.Find(kOkuni)->party_flag, AllyJob::None) << "one known outside the party stays outside";

    Run(Event("konoe"));
    EXPECT_TRUE(world->roster.Find(KONOE_ALLY_ID)->IsInParty());
    EXPECT_EQ(world->roster.Find(KONOE_ALLY_ID)->shikanID, kOda);

    // A shikanID of 0 marks an officer without a lord. Binding those to Takeda empties the pool
    // from which an event with no id draws, so its placeholder stays unfilled too.
    for (AllyData& row : world->masterData.allyDataList) row.shikanID = row.shikanID == 0 ? kTakeda : row.shikanID;
    const std::size_t members = world->roster.allyStatusList.size();
    EXPECT_THAT(*Run(Event("ally")), HasSubstr("/[chara_name]/"));
    EXPECT_EQ(world->roster.allyStatusList.size(), members) << "with every officer bound to a lord, nobody joins";
    EXPECT_TRUE(log.Has("ally指定が見つかりません"));
}

TEST_F(CampaignEvents, AnOfficerJoiningAtALevelTheTableLeavesOutHasTheExperienceOfTheLevelBelow) {
    std::erase_if(world->masterData.levelUpDataList, [](const LevelUpData& row) { return row.level == 10; });
    Run(Event("ally", "ADD_ALLY: 403"));
    const AllyStatus& okuni = *world->roster.Find(kOkuni);
    EXPECT_EQ(okuni.current_level, 10);
    // With the row for 10 gone, level 9 supplies the figure: 10 x 9 x 8 = 720.
    EXPECT_EQ(okuni.sum_exp, 720);
}

TEST_F(CampaignEvents, AHeroNamedLikeAPlaceholderKeepsHisName) {
    world->masterData.FindAlly(data.mainCharaId)->chara_name = "[chara_name]";
    // A name put into the text is not searched for placeholders again; otherwise the hero would be
    // called 出雲阿国 as well.
    EXPECT_EQ(Run(Event("ally", "add_ally:403")), "[chara_name]/出雲阿国/[謀反武将名]");
}

TEST_F(CampaignEvents, AGiftAlwaysHasAQualityAndAPrefix) {
    EventData gift = Event("item", "item: w_001 && w_002");
    gift.text_en = "[item_name] for [居城]";
    world->localization.SetLanguage(GameLanguage::English);
    // Fixed draws settle which of the two items is given and its quality and prefix, so that the
    // full name can be compared.
    world.random.integers = {1};
    world.random.values = {0.99f, 0.5f};
    data.playerCastleIds.push_back(kTakeda);
    EXPECT_EQ(Run(gift), "Superb Sturdy Great Sword for Kiyosu Castle") << "the first castle held is home";
    EXPECT_EQ(world->inventory.inventoryList.back().displayName, "Superb Sturdy Great Sword");
}

TEST_F(CampaignEvents, AnUprisingIsLedByItsStrongestAndARestorationByItsHead) {
    // Power and magic: Musashi 143, Magoichi 135, Keiji 125, Okuni 95.
    EXPECT_THAT(*Run(Event("battle", "", "国人一揆・筵旗")), HasSubstr("/宮本武蔵/"));
    EXPECT_EQ(data.specialBattleType, "kokujin");
    // The order is by power and magic together, so it begins with 404 at 143 and ends with 403 at
    // 95.
    EXPECT_EQ(data.fixedEnemyString, "busho404_busho402_busho401_busho403");
    EXPECT_EQ(data.forcedEnemyLevel, 10);

    world.random.integers = {1};
    world.random.values = {0.4f, 0.9f, 0.2f, 0.1f};
    EXPECT_THAT(*Run(Event("battle", "", "お家再興")), HasSubstr("/大内輝弘/"));
    EXPECT_EQ(data.specialBattleType, "oie");
    // The head of the fallen house, 50002, comes first and is the one named in the text; the
    // followers stand behind him.
    EXPECT_EQ(data.fixedEnemyString, "busho50002_busho401_busho403_busho404");
    EXPECT_EQ(data.forcedEnemyLevel, 10);
}

TEST_F(CampaignEvents, TheEncirclementKeepsItsMightiestForTheSecondWave) {
    // Masakage is kept out as a companion. Katsuie has that mark removed, so his belonging to the
    // hero's own house is what alone excludes him.
    world->masterData.FindAlly(kMasakage)->nakama_flag = 1;
    world->masterData.FindAlly(kKatsuie)->nakama_flag = 0;
    Run(Event("battle", "", "包囲網結成"));
    EXPECT_EQ(data.fixedEnemyString, "busho201_busho302") << "a companion takes no part, nor one of our own house";
    EXPECT_EQ(data.houiReserveString, "busho301");
    EXPECT_EQ(data.houiBattlePhase, 1);
    EXPECT_EQ(data.forcedEnemyLevel, -1);
}

TEST_F(CampaignEvents, EachWaveOfTheEncirclementHasItsLeaderAndThreeFollowers) {
    // Seven more officers give both waves enough to choose from. They have no power set, so the
    // leaders stay 201 and 301.
    for (int id = 1001; id <= 1007; ++id) {
        // The reference is used before the next emplace_back, which may move the rows.
        AllyData& follower = world->masterData.allyDataList.emplace_back();
        follower.chara_id = id;
        follower.shikanID = kTakeda;
    }
    Run(Event("battle", "", "包囲網結成"));
    const auto wave = [](std::string_view list) { return Split(list, "_"); };
    ASSERT_EQ(wave(data.fixedEnemyString).size(), 4u);
    ASSERT_EQ(wave(data.houiReserveString).size(), 4u);
    EXPECT_EQ(wave(data.fixedEnemyString)[0], "busho201");
    EXPECT_EQ(wave(data.houiReserveString)[0], "busho301");
}

TEST_F(CampaignEvents, ACreatedHerosLeagueGathersNearTheRowOfHisTown) {
    // Forty rows at the end of the table, stronger the further down they stand.
    for (int i = 0; i < 40; ++i) {
        AllyData& row = world->masterData.allyDataList.emplace_back();
        row.chara_id = 1001 + i;
        row.shikanID = kTakeda;
        row.power = 1000 + i;
    }
    data.mainCharaId = kFirstCustomCharaId;
    data.heroRowIndexHint = 0;
    Run(Event("battle", "", "包囲網結成"));
    // 1026 is the twenty-sixth row added, so the thirty are made up of those and four that stood
    // in the table before; the strongest of them leads the reserve.
    EXPECT_EQ(Split(data.houiReserveString, "_")[0], "busho1026") << "the thirty nearest the top of the table";

    data.heroRowIndexHint = -1;
    Run(Event("battle", "", "包囲網結成"));
    EXPECT_EQ(Split(data.houiReserveString, "_")[0], "busho1040") << "without a row, the thirty at its end";
}

TEST_F(CampaignEvents, ALikelyRebelLeftAtHomeMeetsTheHeroAlone) {
    world.Recruit(kKeiji);
    world.Recruit(kKenshin, AllyJob::SubCommander);
    world.Recruit(kShingen, AllyJob::Business);
    // The draw of 0 takes the first of the likely rebels, here Shingen, who was recruited but does
    // not march.
    world.random.integers = {0};
    EXPECT_THAT(*Run(Event("battle", "", "本能寺の変")), HasSubstr("/武田信玄"));
    EXPECT_EQ(data.fixedEnemyString, "busho201");
    EXPECT_EQ(data.pendingDeathCharaId, kShingen);
    EXPECT_EQ(data.forcedEnemyLevel, 9);
    // The two who marched with the hero are put aside for afterwards; the party that remains is
    // the hero alone.
    EXPECT_THAT(data.honnoujiSavedParty, ElementsAre(kKatsuie, kHideyoshi));
    EXPECT_THAT(world->roster.GetOrderedPartyAllies(), ElementsAre(world->roster.Hero()));
}

TEST_F(CampaignEvents, ABattleWithNobodyToFightLeavesNoTrace) {
    std::erase_if(world->masterData.allyDataList, [](const AllyData& row) { return row.shikanID != kOda; });
    // A full copy, compared after each name, so a battle that gives up halfway with a single field
    // already written would be noticed.
    const GameData before = data;
    for (const char* name : {"国人一揆", "包囲網結成", "本能寺", "お家再興"}) {
        EXPECT_EQ(Run(Event("battle", "", name)), std::nullopt) << name;
        EXPECT_TRUE(data == before) << name;
    }
}

TEST_F(CampaignEvents, TheFinalOpponentIsARealDaimyoStillStanding) {
    ConquerCastle(*world, 2);  // Takeda's only castle
    ASSERT_TRUE(ChooseFinalOpponent(*world));
    EXPECT_EQ(data.specialDungeonTargetDaimyoId, kUesugi);
    EXPECT_EQ(data.specialDungeonOpponentName, "上杉謙信");

    data.isClearedData = true;
    EXPECT_FALSE(ChooseFinalOpponent(*world)) << "a lost rebellion's cleared save reaches the summons too";

    // Cleared again, so that the refusal below can come only from the daimyo defeated.
    data.isClearedData = false;
    data.defeatedDaimyoIds.insert(kUesugi);
    EXPECT_FALSE(ChooseFinalOpponent(*world)) << "rows 300 and 500 are left";
}

}  // namespace
}  // namespace gorvane::testing
