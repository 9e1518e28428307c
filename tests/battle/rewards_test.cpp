/*
 * Checks what a won battle leaves behind: an officer's offer to join, a dropped item, gold and
 * experience, newly learned skills, the level 30 crystal and the ending of the campaign. The
 * fixture sets up a party and one weak foe, and a test then adds foes or changes campaign data.
 * Chance is scripted: a test queues the floats and integers that the rules will draw, so a draw
 * can sit right beside a threshold. Within a test, later expectations build on the state left by
 * earlier ones.
 */
#include "battle/rules/rewards.h"

#include <gmock/gmock.h>

#include "battle/rules/aftermath.h"
#include "core/inventory/item_rules.h"
#include "support/fixture_world.h"
#include "support/log_capture.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

struct Rewards : ::testing::Test {
    Rewards() {
        world.StartAs(kOda);
        field.battleAllies = world->roster.GetOrderedPartyAllies();
        field.battleEnemies = {BattleEnemy(*tables.FindEnemy(1), 1, GameLanguage::English)};
    }

    void AddOfficer(int id, int level = 11) {
        field.battleEnemies.emplace_back(*tables.FindAlly(id), level, 3, GameLanguage::English);
    }
    /// The first enemy and the first of every choice is picked.
    std::string DropAt(std::deque<float> draws) {
        world.random.values = std::move(draws);
        // Index 0 for every pick; a test that wants another foe or item fills the queues itself
        // instead of calling this.
        world.random.integers = {0, 0, 0, 0};
        return RollDrop(field, tables, {}, data, world.random).value_or(Drop{}).itemId;
    }

    FixtureWorld world;
    // The references bind before the constructor's body calls `StartAs`, and `world` must stay
    // declared above them, since members are initialised in order of declaration.
    MasterTables& tables = world->masterData;
    GameData& data = world->gameData;
    Battlefield field;
};

TEST_F(Rewards, OnlyAMasterlessOfficerOffersToJoin) {
    const auto offerAt = [&](float draw) {
        world.random.values = {draw};
        RollRecruitOffer(field, tables, {}, data, world.random);
        // Taking the offer out puts -1 back, so that one call's offer cannot pass for the next
        // one's.
        return std::exchange(data.pendingBushoCharaId, -1);
    };
    AddOfficer(kShingen);
    AddOfficer(kKatsuie);
    EXPECT_EQ(offerAt(0), -1);
    AddOfficer(kKeiji, 16);
    EXPECT_EQ(offerAt(0.25f), -1);
    EXPECT_EQ(offerAt(0.24f), kKeiji);
    EXPECT_EQ(data.pendingBushoLevel, 15) << "nine tenths of 16, rounded up";
    EXPECT_EQ(data.pendingBushoCost, 750);

    data.visitedMeishoIds = {1, 2};
    data.difficulty = GameDifficulty::Hard;
    field.enemyAuraBonus = 0.15f;
    // The bonuses raise the chance from 0.25: the aura's 0.15 makes 0.40, and the visited ids with
    // the Hard difficulty bring it to between 0.465 and 0.475.
    EXPECT_EQ(offerAt(0.475f), -1);
    EXPECT_EQ(offerAt(0.465f), kKeiji);
}

TEST_F(Rewards, Drops) {
    EXPECT_EQ(DropAt({0.49f}), "w_001");
    EXPECT_EQ(DropAt({0.5f}), "");
    AddOfficer(kShingen);
    EXPECT_EQ(DropAt({0.14f}), "c_101");
    // 0.16 misses the officer's 0.15, and the second draw, 0, then wins the normal drop, whose
    // limit is 0.5.
    EXPECT_EQ(DropAt({0.16f, 0}), "w_001");
    // A missed roll leaves the officer who is picked to drop with a normal item of his level, not his crystal.
    world.random.values = {0.15f, 0};
    world.random.integers = {1, 0, 0};
    EXPECT_EQ(RollDrop(field, tables, {}, data, world.random).value_or(Drop{}).itemId, "w_002");
    field.enemyAuraBonus = 0.15f;
    EXPECT_EQ(DropAt({0.29f}), "c_101");
    data.visitedMeishoIds = {1, 2};
    data.difficulty = GameDifficulty::Hard;
    EXPECT_EQ(DropAt({0.36f}), "c_101");
    EXPECT_EQ(DropAt({0.38f, 0}), "w_001");

    data.specialBattleType = "oie";
    // In this type of battle even a draw of 0 brings no crystal, though the officer is still in
    // the field.
    EXPECT_EQ(DropAt({0}), "w_001");
    AddOfficer(50002);
    // Draws of 1 would miss both chances above, so this foe's own item does not hang on them.
    EXPECT_EQ(DropAt({1, 1}), "s_50002");
    field.battleEnemies.clear();
    EXPECT_EQ(DropAt({0, 0}), "");
}

TEST_F(Rewards, ANormalDropPicksAClassBeforeAnItem) {
    tables.normalDropDataList = {{1, 5, {"r_1", "c_1", "w_1", "w_2", "r_2"}}, {6, 9, {"c_1", "c_2"}}};
    // Index 1 into the bare list would give c_1; r_2 shows that a class is chosen first and then
    // the second item in it. Levels 5 and 6 test that a band includes both its ends, and 10 lies
    // beyond the last band.
    world.random.integers = {1, 1, 1};
    EXPECT_EQ(RollNormalDrop(tables, 5, world.random), "r_2");
    EXPECT_EQ(RollNormalDrop(tables, 6, world.random), "c_2");
    EXPECT_EQ(RollNormalDrop(tables, 10, world.random), "");
}

TEST_F(Rewards, BonusesAndSharesRoundUp) {
    field.battleEnemies[0].exp = 91;
    data.poliBonus = 10;
    data.busiBonus = 25;
    // 91 and a tenth is 100.1, hence 101. The gold follows the other bonus: 10 and a quarter is
    // 12.5, hence 13.
    EXPECT_EQ(CalcSpoils(field, data).exp, 101);
    EXPECT_EQ(CalcSpoils(field, data).gold, 13);
    field.battleEnemies.push_back(field.battleEnemies[0]);
    EXPECT_EQ(CalcSpoils(field, data).exp, 201) << "every foe pays: 182 and a tenth";
    // Rounding comes once, after the sum: 20 and a quarter is exactly 25, where rounding for each
    // foe would give 26.
    EXPECT_EQ(CalcSpoils(field, data).gold, 25);
    field.battleEnemies.pop_back();

    world.Recruit(kKeiji, AllyJob::Training);
    world.Recruit(kMagoichi, AllyJob::None);
    world.Recruit(kMasakage, AllyJob::Agriculture);
    world.Recruit(kOkuni, AllyJob::Business);
    world.Recruit(kKanetsugu, AllyJob::Policing);
    world.Recruit(kMusashi, AllyJob::SubCommander);
    world.Recruit(kShingen, AllyJob::Fallen);
    world.Recruit(kKenshin).nakama_flag = 0;
    world.Recruit(50001, AllyJob::Training);  // the roster's last
    std::vector<std::pair<int, int>> shares;
    // The shares do not divide up the 100; together they come to 232. The three fighters get a
    // third each, rounded up, and so does the subcommander, who joined after the field was filled.
    // The fallen officer and the one without the companion flag get nothing. The order goes by
    // role, not by recruitment: Keiji joined first but stands near the end.
    for (const auto& [ally, exp] : ShareExp(100, field, world->roster.allyStatusList, data)) {
        shares.emplace_back(ally->chara_id, exp);
    }
    EXPECT_THAT(shares, ElementsAre(Pair(kNobunaga, 34), Pair(kKatsuie, 34), Pair(kHideyoshi, 34), Pair(kMusashi, 34),
                                    Pair(kMasakage, 13), Pair(kOkuni, 13), Pair(kKanetsugu, 13), Pair(kMagoichi, 7),
                                    Pair(kKeiji, 25), Pair(50001, 25)));
}

TEST_F(Rewards, ASkillIsAnnouncedOnReachingItsLevel) {
    const auto learned = [&](int from, int to) {
        std::vector<int> ids;
        for (const SkillData* skill : GetNewlyUnlockedSkills(*world->roster.Hero(), {from, to}, tables)) {
            ids.push_back(skill->skill_id);
        }
        return ids;
    };
    EXPECT_THAT(learned(4, 5), ElementsAre(10001));
    // The starting level is excluded and the new one included, so the skill of level 5 is not
    // announced again.
    EXPECT_THAT(learned(5, 9), ElementsAre());
    EXPECT_THAT(learned(9, 30), ElementsAre(2, 5, 10002, 3));
}

TEST_F(Rewards, TheCrystalIsClaimedOnceAndOnlyWhenItExists) {
    AllyStatus& hero = *world->roster.Hero();
    hero.current_level = 29;
    EXPECT_FALSE(TryGetLevel30CrystalReward(hero, tables));
    hero.current_level = 31;
    hero.crystal = "c_999";
    const LogCapture log;
    // The missing item is reported at level 31, so the claim is open from level 30 upwards. A
    // failed try does not use it up: the valid id further down, blanks trimmed, still pays.
    EXPECT_FALSE(TryGetLevel30CrystalReward(hero, tables));
    EXPECT_TRUE(log.Has("item_id=c_999 / chara_id=101"));
    hero.crystal = "0";
    EXPECT_FALSE(TryGetLevel30CrystalReward(hero, tables));
    hero.crystal = " c_101 ";
    hero.current_level = 30;
    EXPECT_EQ(TryGetLevel30CrystalReward(hero, tables), tables.FindItem("c_101"));
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("item_id=c_999"))) << "a crystal that is none or known is no fault";
    hero.current_level = 31;
    EXPECT_FALSE(TryGetLevel30CrystalReward(hero, tables));
}

TEST_F(Rewards, TheEndingDependsOnCompanionsAndGold) {
    const struct {
        int companions, gold;
        const char* ending;
    } cases[] = {{50, 50000, "End_1"}, {50, 49999, "End_2"}, {49, 50000, "End_3"}, {49, 49999, "End_4"}};
    for (const auto& [companions, gold, ending] : cases) {
        // Fresh entries clear the companion flags of the previous case. The cases stand on and one
        // below each limit, 50 companions and 50000 gold.
        tables.allyDataList.assign(60, {});
        for (int i = 0; i < companions; ++i) tables.allyDataList[i].nakama_flag = 1;
        world->roster.gold = gold;
        data.specialBattleType = "shiro999";
        data.shiro999BattlePhase = 3;
        data.shiro999Reserve2 = data.shiro999Reserve3 = "201";
        WinCampaign(*world, {});
        EXPECT_EQ(world->handOver.endingContext.EndingId, ending);
        EXPECT_THAT(
            std::tuple(data.specialBattleType, data.shiro999BattlePhase, data.shiro999Reserve2, data.shiro999Reserve3),
            FieldsAre("", 0, "", ""))
            << "the final battle is over, so that a campaign played on can meet it afresh";
    }
}

}  // namespace
}  // namespace gorvane::testing
