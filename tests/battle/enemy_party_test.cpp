/*
 * Checks how the foes of a battle are put together: table rows scaled to a level, the level chosen
 * from the map, the party and the kind of battle, a group drawn at random or read from a list, and
 * the officers drafted for the final battle. Most cases use the EnemyParty fixture, editing its
 * game data and then calling Build or Ids, which read that data afresh, so one case can change a
 * field and build again. Lists are text such as busho201_3, an officer followed by a common enemy;
 * the draft writes them and the builder reads them.
 */
#include "battle/rules/enemy_party.h"

#include <gmock/gmock.h>

#include "battle/rules/enemy_levels.h"
#include "battle/rules/final_battle.h"
#include "platform/base/text.h"
#include "support/fixture_world.h"
#include "support/log_capture.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using ::testing::ElementsAre;

struct EnemyParty : ::testing::Test {
    EnemyParty() {
        world.StartAs(kOda);
        data.homeCastlePos = {};
    }

    std::vector<BattleEnemy> Build() { return BuildEnemyParty(*world, {}, {}, world.random); }
    // Reduces a freshly built party to its ids in order of position. Each call builds again and so
    // draws again from world.random.
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (const BattleEnemy& enemy : Build()) ids.push_back(enemy.enemy_id);
        return ids;
    }

    FixtureWorld world;
    // Refers into world, so it must stay declared after it.
    GameData& data = world->gameData;
    LogCapture log;
};

TEST_F(EnemyParty, RowsScaleWithTheirLevel) {
    const BattleEnemy sorcerer(*world->masterData.FindEnemy(5), 5, GameLanguage::English);
    EXPECT_EQ(sorcerer.enemyName, "Sorcerer");
    EXPECT_THAT((std::array{sorcerer.currentHP, sorcerer.power, sorcerer.spell, sorcerer.raw_mag, sorcerer.def,
                            sorcerer.Spd(), sorcerer.exp, sorcerer.gold}),
                ElementsAre(45, 9, 30, 18, 2, 29, 60, 150));
    EXPECT_THAT(sorcerer.unlockedSkills, ElementsAre(5, 6));
    const BattleEnemy spearman(*world->masterData.FindEnemy(3), 5, GameLanguage::English);
    const BattleEnemy wolf(*world->masterData.FindEnemy(2), 5, GameLanguage::English);
    EXPECT_EQ(spearman.def, 8) << "a body of 4 and 1 a level";

    // His first skill is given by name, which an enemy can't use.
    const BattleEnemy katsuie(*world->masterData.FindAlly(kKatsuie), 6, 3, GameLanguage::Japanese);
    EXPECT_THAT((std::array{katsuie.currentHP, katsuie.power, katsuie.spell, katsuie.raw_mag, katsuie.def,
                            katsuie.Spd(), katsuie.exp, katsuie.gold}),
                ElementsAre(155, 34, 23, 30, 18, 44, 30, 30));
    EXPECT_THAT(katsuie.unlockedSkills, ElementsAre(1));
    // Each foe has a single resistance other than zero, each in a different place, so two elements
    // mixed up in the loading would show. The wolf's -20 checks that a negative value is kept.
    for (const auto& [foe, resists] : {std::pair{&sorcerer, std::array{0, 0, 0, 30}},
                                       {&spearman, {0, 0, 20, 0}},
                                       {&wolf, {-20, 0, 0, 0}},
                                       {&katsuie, {0, 20, 0, 0}}}) {
        EXPECT_EQ((std::array{foe->resist_fire, foe->resist_ice, foe->resist_light, foe->resist_holy}), resists)
            << foe->enemyName;
    }
}

TEST_F(EnemyParty, TheLastSkillOfARowComesAtLevelThirty) {
    // Works on a copy, so the row in the fixture's table keeps its own last skill.
    EnemyData sorcerer = *world->masterData.FindEnemy(5);
    sorcerer.skillByLevel.back() = 7;
    const AllyData& nobunaga = *world->masterData.FindAlly(kNobunaga);
    // The levels on either side of the threshold: at 29 the last skill is missing, at 30 it is
    // there exactly once, for a common enemy and an officer alike.
    for (const int level : {29, 30}) {
        SCOPED_TRACE(level);
        const auto learnt = level == 30 ? 1 : 0;
        EXPECT_EQ(std::ranges::count(BattleEnemy(sorcerer, level, GameLanguage::English).unlockedSkills, 7), learnt);
        EXPECT_EQ(std::ranges::count(BattleEnemy(nobunaga, level, 3, GameLanguage::English).unlockedSkills, 3), learnt);
    }
}

TEST_F(EnemyParty, TheMapLevelGrowsWithDistanceFromHome) {
    data.homeCastlePos = {2, 3, 0};
    EXPECT_EQ(CalcEnemyLevel(data, {2, 3, 0}), 1);
    // Six across and four along from home gives level 3; the 50 in the third coordinate does not
    // push it up.
    EXPECT_EQ(CalcEnemyLevel(data, {-4, 7, 50}), 3);
    EXPECT_EQ(CalcEnemyLevel(data, {900, 0, 0}), 95);
    EXPECT_EQ(CalcEnemyLevel(data, MapPosition::None()), 1);
    // A forced level overrides the distance, since home itself would give 1, but it is held to the
    // same ceiling of 95.
    data.forcedEnemyLevel = 120;
    EXPECT_EQ(CalcEnemyLevel(data, {2, 3, 0}), 95);
}

TEST_F(EnemyParty, TheAverageRoundsHalvesToEven) {
    // The roster's last member is among those counted.
    world->roster.Find(kKatsuie)->party_flag = AllyJob::SubCommander;
    // The sub-commander is left out, so two levels are averaged: 3 and 4 make 3.5 and round to 4,
    // 4 and 5 make 4.5 and also round to 4, 5 and 6 make 5.5 and round to 6.
    for (const auto& [level, average] : {std::pair{3, 4}, {4, 4}, {5, 6}}) {
        world->roster.Find(kNobunaga)->current_level = level;
        world->roster.Find(kHideyoshi)->current_level = level + 1;
        EXPECT_EQ(MeasureParty(world->roster, kNobunaga).average, average);
        // Shingen is not in this party, so the hero's level falls back to the average.
        EXPECT_EQ(MeasureParty(world->roster, kShingen).hero, average);
    }
}

TEST(ListedEnemyLevel, FollowsTheKindOfBattle) {
    // The hero is at level 30, and the party at 20.
    const struct {
        // In a normal castle at map level 10, other foes get 13 and officers one more for every
        // three full turns: 15 on turn 7. At map level 18 both stop at the party's 20, and from 20
        // up the result is the map level plus one. On Hard, map level 10 gives 25, halfway between
        // hero and party. A houi battle starts from the same 25 and gains a level on turn 11 and
        // another on turn 17.
        const char* type;
        bool hard;
        int turn, mapLevel, ofOfficer, ofOthers;
    } cases[] = {
        {"", false, 7, 10, 15, 13},     {"", false, 30, 18, 20, 20},     {"", false, 7, 20, 21, 21},
        {"", true, 7, 10, 25, 25},      {"", true, 7, 40, 41, 41},       {"houi", false, 10, 1, 25, 25},
        {"houi", false, 11, 1, 26, 26}, {"houi", false, 16, 1, 26, 26},  {"houi", false, 17, 1, 27, 27},
        {"oie", false, 1, 1, 20, 20},   {"kokujin", true, 1, 1, 19, 19}, {"honnouji", true, 3, 10, 14, 13},
    };
    for (const auto& [type, hard, turn, mapLevel, ofOfficer, ofOthers] : cases) {
        SCOPED_TRACE(::testing::Message() << type << " on turn " << turn << " at " << mapLevel);
        GameData data;
        data.specialBattleType = type;
        // Must follow the line that sets the type: rows with an empty type count as castle
        // battles, the named ones as special battles.
        data.isDungeonBattle = !data.IsSpecialBattle();
        data.difficulty = hard ? GameDifficulty::Hard : GameDifficulty::Normal;
        data.turn = turn;
        EXPECT_EQ(ListedEnemyLevel(data, mapLevel, {30, 20}, EnemyKind::Officer), ofOfficer);
        EXPECT_EQ(ListedEnemyLevel(data, mapLevel, {30, 20}, EnemyKind::Other), ofOthers);
    }
    GameData hardCastle;
    hardCastle.isDungeonBattle = true;
    hardCastle.difficulty = GameDifficulty::Hard;
    EXPECT_EQ(ListedEnemyLevel(hardCastle, 10, {20, 20}, EnemyKind::Other), 18)
        << "two below a party that has caught up";
    EXPECT_EQ(StageLevel(0, {1, 1}), 1) << "a stage's foes are never below level 1";
}

TEST_F(EnemyParty, AFieldGroupIsOneToFourOfItsRegionWithAtMostOneOfficerInFront) {
    data.currentRegionID = 1;
    std::set<std::pair<bool, std::size_t>> shapes;
    std::set<int> met;
    for (int i = 0; i < 300; ++i) {
        const std::vector<int> ids = Ids();
        // Ids above 100 are officers here. at(0) throws on an empty group, which also keeps
        // begin() + 1 below within range.
        shapes.emplace(ids.at(0) > 100, ids.size());
        met.insert(ids.begin(), ids.end());
        EXPECT_TRUE(std::all_of(ids.begin() + 1, ids.end(), [](int id) { return id < 100; }) && ids.size() <= 4);
    }
    // Two kinds of leader times four group sizes: all eight combinations must turn up within the
    // 300 draws.
    EXPECT_EQ(shapes.size(), 8u);
    EXPECT_THAT(met, ElementsAre(1, 2, kKeiji, kMagoichi));
}

TEST_F(EnemyParty, ARegionWithoutEnemiesFallsBackToTheFirstFive) {
    // Region 8 has a list, but its one id is in no table, so it must fall back just as region 7
    // does.
    world->masterData.enemyFieldDict[8] = {77};
    for (const int region : {7, 8}) {
        data.currentRegionID = region;
        // Cleared on each pass, because exactly one problem is expected for each region.
        log.Clear();
        world.random.values = {1};
        // The first integer sets the group size to 1 and the second picks index 4, the fifth row
        // of the fallback.
        world.random.integers = {1, 4};
        EXPECT_THAT(Ids(), ElementsAre(5));
        EXPECT_EQ(log.problems.size(), 1u);
    }
    // The table's last row is as much a region's as any other.
    world->masterData.enemyFieldDict[9] = {101};
    data.currentRegionID = 9;
    log.Clear();
    world.random.values = {1};
    world.random.integers = {1, 0};
    EXPECT_THAT(Ids(), ElementsAre(101));
    EXPECT_TRUE(log.problems.empty());

    // With no rows at all even the fallback is empty, and the result is an empty party.
    world->masterData.enemyDataList.clear();
    EXPECT_TRUE(Ids().empty());
}

TEST_F(EnemyParty, AListSkipsWhatItCannotUseAndACastleFieldsItsOfficers) {
    data.isDungeonBattle = true;
    // Nothing is built from the empty piece, the repeated officer, the prefix without a number or
    // with a letter, the unknown officer 9, the word or the unknown enemy 77. Only the repeated
    // officer is logged. A common enemy may repeat, so 3 appears twice.
    data.fixedEnemyString = "busho201__busho201_busho_bushoX_busho9_3_wolf_77_3";
    EXPECT_THAT(Ids(), ElementsAre(kShingen, 3, 3));
    EXPECT_THAT(log.problems, ElementsAre("[BattleManager] Duplicate busho skipped: 201"));

    data.fixedEnemyString.clear();
    data.currentDungeonID = kUesugi;
    EXPECT_THAT(Ids(), ElementsAre(kKenshin, kKanetsugu));
    // Against a party that has outgrown the map, officers rise further with the turns than other foes, whether they
    // guard the keep or a list names them.
    for (AllyStatus& ally : world->roster.allyStatusList) ally.current_level = 40;
    // From a forced map level of 1 on turn 30, a common enemy reaches 1 + 3 = 4 and an officer 4 +
    // 30 / 3 = 14, both far below the party's 40.
    data.forcedEnemyLevel = 1;
    data.turn = 30;
    const auto levels = [&] {
        std::vector<int> found;
        for (const BattleEnemy& enemy : Build()) found.push_back(enemy.level);
        return found;
    };
    EXPECT_THAT(levels(), ElementsAre(14, 14)) << "the keep's guard";
    data.fixedEnemyString = "busho201_3";
    EXPECT_THAT(levels(), ElementsAre(14, 4));
    data.fixedEnemyString.clear();
    data.turn = 0;
    // Zero means that no level is forced.
    data.forcedEnemyLevel = 0;
    world->masterData.allyDataList.back().shikanID = kUesugi;
    EXPECT_THAT(Ids(), ElementsAre(kKenshin, kKanetsugu, 50004)) << "the officer table's last row guards as well";
    for (AllyData& row : world->masterData.allyDataList) row.shikanID = kUesugi;
    EXPECT_EQ(Ids().size(), 5u) << "no more than five guard the keep";
    data.currentDungeonID = 55;
    EXPECT_TRUE(Ids().empty());
    EXPECT_TRUE(log.Has("shiro_id=55"));
}

TEST_F(EnemyParty, DungeonsToughenTheirEnemiesAndHardModeTheirOfficers) {
    data.isDungeonBattle = true;
    data.fixedEnemyString = "busho102_1";
    data.forcedEnemyLevel = 5;
    // The forced 5 becomes level 6, where this officer has 155 HP, and a dungeon doubles that to
    // 310.
    EXPECT_EQ(Build()[0].currentHP, 310);

    data.difficulty = GameDifficulty::Hard;
    const std::vector<BattleEnemy> party = Build();
    const auto stats = [](const BattleEnemy& foe) {
        return std::array{foe.currentHP, foe.power, foe.spell, foe.def, foe.Spd()};
    };
    // Hard doubles the officer's HP once more, to 620, and raises his speed of 44 by a fifth to
    // 52.8, rounded up to 53.
    EXPECT_THAT(stats(party[0]), ElementsAre(620, 40, 29, 30, 53));
    EXPECT_THAT(stats(party[1]), ElementsAre(180, 20, 0, 0, 15));
    data.forcedEnemyLevel = 3;
    EXPECT_EQ(Build()[0].Spd(), 45) << "37 and a fifth, rounded up";
    data.forcedEnemyLevel = 5;

    // The final battle quickens its common soldiers by their level, 14 + 5 at level 5, and no officer.
    data.isDungeonBattle = false;
    data.difficulty = GameDifficulty::Normal;
    data.specialBattleType = "shiro999";
    const std::vector<BattleEnemy> finalParty = Build();
    EXPECT_EQ(finalParty[0].Spd(), 40);
    EXPECT_EQ(finalParty[1].Spd(), 19);

    data.specialBattleType = "honnouji";
    data.difficulty = GameDifficulty::Hard;
    const BattleEnemy rebel = Build()[0];
    EXPECT_EQ(std::tuple(rebel.level, rebel.power, rebel.spell, rebel.Spd()), std::tuple(6, 34, 23, 44))
        << "on Hard only a castle's officers are raised";
}

// Cuts the five letters of "busho" off each piece. A piece shorter than that makes substr throw,
// so use it only on lists made up of officers.
std::vector<int> OfficersOf(const std::string& list) {
    std::vector<int> ids;
    for (const std::string_view piece : Split(list, "_")) ids.push_back(ParseInt(piece.substr(5)).value());
    return ids;
}

TEST_F(EnemyParty, TheFinalBattleDraftsFromBandsOfTheRankings) {
    // Officer 1000 + n is n-th by power, 2000 + n by magic, and 3000 + n by agility.
    std::vector<AllyData>& rows = world->masterData.allyDataList;
    // Each series is strong in one stat alone and drops by one with each place, so an id tells
    // both the ranking and the place in it.
    for (const auto& [firstId, stat] :
         {std::pair{1000, &AllyData::power}, {2000, &AllyData::mag}, {3000, &AllyData::agi}}) {
        for (int place = 1; place <= 15; ++place) {
            rows.emplace_back().chara_id = firstId + place;
            // The row is fetched again through back(), since a reference kept from an earlier pass
            // could dangle once the vector grows.
            rows.back().shikanID = kTakeda;
            rows.back().*stat = 1000 - place;
        }
    }
    data.specialDungeonTargetDaimyoId = kUesugi;
    // Were he ranked, he would stand first by power and shift every place expected below. He is
    // looked up only after the table has stopped growing.
    world->masterData.FindAlly(kKenshin)->power = 5000;  // the last opponent, never drafted as one of his own guards

    std::set<int> firstByPower;
    std::set<int> lastByAgility;
    std::set<int> seriesByTotal;
    for (int attempt = 0; attempt < 200; ++attempt) {
        InitializeShiro999Battles(*world, world.random);
        // Joined, the three lists of four give positions 0 to 3, 4 to 7 and 8 to 11, with the last
        // opponent leading the third.
        const auto ids = OfficersOf(data.fixedEnemyString + "_" + data.shiro999Reserve2 + "_" + data.shiro999Reserve3);
        // Twelve different ids prove that no officer is drafted twice, and an assertion is needed
        // because ids[11] is read below.
        ASSERT_EQ(std::set(ids.begin(), ids.end()).size(), 12u);
        EXPECT_EQ(ids[8], kKenshin);
        firstByPower.insert(ids[1] - 1000);
        lastByAgility.insert(ids[11] - 3000);
        // The first officer of each of the first two lists is drafted by total. Places of equal
        // rank have equal totals in all three series, so each series must turn up.
        for (const int byTotal : {ids[0], ids[4]}) seriesByTotal.insert(byTotal / 1000);
    }
    EXPECT_THAT(firstByPower, ElementsAre(3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
    EXPECT_THAT(lastByAgility, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_THAT(seriesByTotal, ElementsAre(1, 2, 3)) << "the total of the three stats drafts from each ranking";
}

TEST_F(EnemyParty, ASmallPoolLeavesTheFinalBattleShortOfOfficers) {
    // One who appears only in events serves a lord of his own, the strongest of all, and is never drafted.
    AllyData& guard = *world->masterData.FindAlly(50004);
    guard.shikanID = 999;
    guard.power = guard.mag = guard.agi = 999;
    // The fixture's few officers cannot fill three lists of four, so the draft stops short and
    // does not repeat anyone.
    InitializeShiro999Battles(*world, world.random);
    EXPECT_EQ(OfficersOf(data.fixedEnemyString).size(), 1u);
    EXPECT_EQ(OfficersOf(data.shiro999Reserve2).size(), 1u);
    EXPECT_EQ(OfficersOf(data.shiro999Reserve3).size(), 2u);
}

TEST_F(EnemyParty, ALastOpponentWithNoOfficerLeftAnywhereFacesTheHeroAlone) {
    for (AllyData& row : world->masterData.allyDataList) {
        // A lord id of 0 takes an officer out of the draft, which leaves only the opponent
        // himself.
        if (row.chara_id != kKenshin) row.shikanID = 0;
    }
    data.specialDungeonTargetDaimyoId = kUesugi;
    InitializeShiro999Battles(*world, world.random);
    EXPECT_EQ(data.fixedEnemyString, "");
    EXPECT_EQ(data.shiro999Reserve2, "");
    EXPECT_THAT(OfficersOf(data.shiro999Reserve3), ElementsAre(kKenshin));
}

TEST(FinalBattle, TheLordOfTheTablesFirstHouseCanBeTheLastOpponent) {
    FixtureWorld world;
    // The player leads another house, so that Oda can be the opponent.
    world.StartAs(kTakeda);
    world->gameData.specialDungeonTargetDaimyoId = kOda;
    InitializeShiro999Battles(*world, world.random);
    EXPECT_EQ(OfficersOf(world->gameData.shiro999Reserve3).front(), kNobunaga);
}

}  // namespace
}  // namespace gorvane::testing
