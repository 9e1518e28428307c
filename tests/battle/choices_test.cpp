/*
 * Pins down how a fighter picks an action, first for an ally on auto battle and then for an enemy.
 * Each test sets up a small `Duel`, changes hit points, active modifiers or scripted random draws,
 * and compares the choice. Many cases come in pairs on either side of a threshold, so a changed
 * limit or comparison shows up at once. The skills below are shared by both halves, and the
 * enemy's half finds them by id through its own tables.
 */
#include <gtest/gtest.h>

#include "battle/rules/auto_battle.h"
#include "battle/rules/damage.h"
#include "battle/rules/enemy_choice.h"
#include "core/masterdata/master_tables.h"
#include "duel.h"

namespace gorvane::testing {
namespace {

const SkillData kHealOne = MakeSkill(1, "heal", "single", 6);
const SkillData kHealAll = MakeSkill(2, "heal", "all", 10);
const SkillData kCleanse = MakeSkill(3, "reflesh", "single", 1);
const SkillData kDispel = MakeSkill(4, "dispel", "all", 1);
const SkillData kPlainBuff = MakeSkill(5, "buff", "all", 1, 0, "atk+10%");
const SkillData kRally = MakeSkill(10005, "buff", "all", 1, 0, "atk+10% & def+10%");
const SkillData kDaunt = MakeSkill(11001, "debuff", "single", 1, 0, "spd-10%");
const SkillData kBlow = MakeSkill(6, "damage", "single", 2, 1);
const SkillData kGreatBlow = MakeSkill(7, "damage", "single", 9, 2);
const SkillData kTaunt = MakeSkill(50000, "enemy_aura", "all", 1);

// A default command, expected wherever no heal is cast.
constexpr AllyCommand kAttackFirst;

// `target` stays 0 for skills that act on a whole side.
AllyCommand Casts(const SkillData& skill, int target = 0) {
    return {CommandType::Skill, target, skill.skill_id};
}

// The ally at place 0 is the one who decides.
AllyCommand Decide(Duel& duel, const Skills& known, bool fullPower = false) {
    return DecideAutoActionForAlly(duel.field, 0, known, {{}, duel.data, fullPower}, duel.random);
}

// The limit lies between 35 and 36 hit points out of 100: 35 calls for a heal, 36 does not. With 9
// MP the heal for all, at 10, is out of reach, and with 5 so is the single one at 6. A fallen ally
// is not healed, so 0 beside 30 aims at the one with 30.
TEST(AutoBattle, HealsOnlyInDanger) {
    const struct {
        int secondHP, thirdHP, mp;
        Skills known;
        AllyCommand choice;
    } cases[] = {
        {80, 30, 10, {&kHealOne, &kHealAll}, Casts(kHealAll)},
        {100, 35, 10, {&kHealOne, &kHealAll}, Casts(kHealOne, 2)},
        {100, 35, 10, {&kHealAll}, Casts(kHealAll)},
        {20, 30, 9, {&kHealOne, &kHealAll}, Casts(kHealOne, 1)},
        {0, 30, 10, {&kHealOne, &kHealAll}, Casts(kHealOne, 2)},
        {36, 36, 10, {&kHealOne, &kHealAll}, kAttackFirst},
        {20, 30, 5, {&kHealOne, &kHealAll}, kAttackFirst},
    };
    for (const auto& [secondHP, thirdHP, mp, known, choice] : cases) {
        Duel duel(3, 1);
        duel.allies[0].currentMP = mp;
        duel.allies[1].currentHP = secondHP;
        duel.allies[2].currentHP = thirdHP;
        // Full power makes no difference to healing.
        for (const bool fullPower : {false, true}) {
            EXPECT_EQ(Decide(duel, known, fullPower), choice) << secondHP << " " << thirdHP << " " << mp;
        }
    }
}

// One scene is eased step by step, so that each remedy drops out and the next in line shows:
// cleanse, dispel, rally, debuff, attack. `kTaunt` is known throughout and never chosen.
TEST(AutoBattle, SupportsInOrderOfUrgency) {
    Duel duel(2, 2);
    const Skills known{&kPlainBuff, &kDaunt, &kRally, &kDispel, &kCleanse, &kTaunt};
    duel.allies[0].activeDebuffs = {{"atk-40%"}};
    duel.allies[1].activeDebuffs = {{"atk-50%"}, {"def-50%"}};
    // With the first enemy fallen, whatever is aimed at a single foe has to go to place 1.
    duel.enemies[0].currentHP = 0;
    duel.enemies[1].activeBuffs = {{"atk+160%"}};
    // At full power the same scene brings an attack and no support at all.
    EXPECT_EQ(Decide(duel, known, true), (AllyCommand{CommandType::Attack, 1}));
    // The party's debuffs add up to 40 + 50 + 50 = 140, which is just enough. The cleanse goes to
    // the ally who bears 100 of it.
    EXPECT_EQ(Decide(duel, known), Casts(kCleanse, 1));
    // Fractions of a per cent add up towards the pile.
    duel.allies[0].activeDebuffs = {{"atk-39.5%"}};
    duel.allies[1].activeDebuffs = {{"atk-50%"}, {"def-50.5%"}};
    EXPECT_EQ(Decide(duel, known), Casts(kCleanse, 1));
    duel.allies[1].activeDebuffs = {{"atk-50%"}, {"def-50%"}};
    // 139 is too little for a cleanse, so the enemy's buff of 160 is next.
    duel.allies[0].activeDebuffs = {{"atk-39%"}};
    EXPECT_EQ(Decide(duel, known), Casts(kDispel));
    // At 159 the dispel drops out too.
    duel.enemies[1].activeBuffs = {{"atk+159%"}};
    EXPECT_EQ(Decide(duel, known), Casts(kRally));
    duel.allies[0].activeBuffs = {{"atk+5%"}};
    EXPECT_EQ(Decide(duel, known), Casts(kRally)) << "for the defence that nobody has raised";
    duel.allies[0].activeBuffs = {{"def+5%"}};
    EXPECT_EQ(Decide(duel, known), Casts(kRally));
    // The plain buff is not cast even alone, though nobody has a raised attack here.
    EXPECT_EQ(Decide(duel, {&kPlainBuff}).command, CommandType::Attack);
    // Now one ally has attack raised and the other defence. Together they cover both parts of the
    // rally, so it is passed over.
    duel.allies[1].activeBuffs = {{"atk+5%"}};
    EXPECT_EQ(Decide(duel, known), Casts(kDaunt, 1));
    duel.enemies[1].activeDebuffs = {{"spd-5%"}};
    EXPECT_EQ(Decide(duel, known).command, CommandType::Attack);
}

// The estimates use average rolls: three quarters of an attack, seven eighths of a skill's
// strength, and three quarters of the defence. The first foe's defence of 4 takes off 3, so single
// blows go to place 1, the first foe without defence.
TEST(AutoBattle, DealsTheMostDamage) {
    // An attack of 28 expects 21; a skill of rate 1 expects 24.5, and 21 when it works from a spell of 24.
    Duel duel(1, 3);
    duel.allies[0].atk = 28;
    duel.allies[0].spell = 24;
    duel.enemies[0].def = 4;
    const SkillData sweep = MakeSkill(8, "damage", "all", 1, 0.5f);
    const SkillData dearBlow = MakeSkill(9, "damage", "single", 3, 1);
    SkillData spell = kBlow;
    spell.base_stat = "spell";

    EXPECT_EQ(Decide(duel, {&kBlow}), Casts(kBlow, 1));
    EXPECT_EQ(Decide(duel, {&kBlow, &sweep}), Casts(sweep));  // 9.25 + 12.25 + 12.25
    EXPECT_EQ(Decide(duel, {&kBlow, &dearBlow}), Casts(dearBlow, 1));
    // Of skills that expect the same, the dearer is cast, and of equals the first.
    SkillData cheapBlow = dearBlow, twin = dearBlow;
    cheapBlow.skill_id = 10;
    cheapBlow.skill_mp = 1;
    twin.skill_id = 11;
    EXPECT_EQ(Decide(duel, {&dearBlow, &cheapBlow}), Casts(dearBlow, 1));
    EXPECT_EQ(Decide(duel, {&dearBlow, &twin}), Casts(dearBlow, 1));
    // Both expect 21 here. A tie goes to the free attack, but at full power to the skill.
    EXPECT_EQ(Decide(duel, {&spell}), (AllyCommand{CommandType::Attack, 1}));
    EXPECT_EQ(Decide(duel, {&spell}, true), Casts(spell, 1));

    // Against a defence of 8 on every foe both expect 15: three quarters of it counts against the attack as well.
    for (BattleEnemy& enemy : duel.enemies) enemy.def = 8;
    EXPECT_EQ(Decide(duel, {&spell}), (AllyCommand{CommandType::Attack, 0}));
    EXPECT_EQ(Decide(duel, {&spell}, true), Casts(spell, 0));

    // The estimates themselves: 21 or 24.5 less 6, a stronger attack counted in full, and at least 1 against a wall.
    const AllyStatus& ally = duel.allies[0];
    EXPECT_FLOAT_EQ(ExpectedNormalAttackToEnemy(ally, duel.enemies[0], {}), 15);
    EXPECT_FLOAT_EQ(ExpectedNormalAttackToEnemy(ally, duel.enemies[0], {.normalAttackMultiplier = 2}), 36);
    EXPECT_FLOAT_EQ(ExpectedSkillDamageToEnemy(ally, duel.enemies[0], kBlow, duel.data), 18.5f);
    duel.enemies[0].def = 100;
    EXPECT_FLOAT_EQ(ExpectedSkillDamageToEnemy(ally, duel.enemies[0], kBlow, duel.data), 1);
}

// `Duel` is a base class and so is built before the members, which lets `enemy` refer to its first
// enemy. The reference holds as long as `enemies` is not resized.
struct EnemyChoice : ::testing::Test, Duel {
    EnemyChoice() : Duel(1, 1) {
        tables.skillDataList = {kHealOne, kCleanse, kDispel, kPlainBuff, kDaunt, kBlow, kGreatBlow, kTaunt};
    }

    /// The id of the skill chosen; 0 for an attack.
    int Choose(std::vector<int> skillIds, std::deque<float> values = {1, 1}, bool hardMode = false) {
        enemy.unlockedSkills = std::move(skillIds);
        random.values = std::move(values);
        const SkillData* skill = DecideEnemyAction(field, 0, tables, hardMode, random);
        return skill ? skill->skill_id : 0;
    }

    MasterTables tables;
    BattleEnemy& enemy = enemies[0];
};

// A draw below the gate means an attack, one above it a skill. The gate is 0.5 for a common
// soldier, 0.3 in hard mode and 0.2 for an officer.
TEST_F(EnemyChoice, OfficersAndHardModeUseSkillsMoreOften) {
    const struct {
        bool officer, hard;
        float gate;
    } cases[] = {{false, false, 0.5f}, {false, true, 0.3f}, {true, false, 0.2f}};
    for (const auto& [officer, hard, gate] : cases) {
        enemy.isBusho = officer;
        EXPECT_EQ(Choose({6}, {gate - 0.01f}, hard), 0);
        EXPECT_EQ(Choose({6}, {gate + 0.01f}, hard), 6);
    }
    // The loop leaves `isBusho` set. An officer in hard mode uses a skill even on a draw of 0.
    EXPECT_EQ(Choose({6}, {0}, true), 6);
}

TEST_F(EnemyChoice, UsesOnlyWhatTheSituationCallsFor) {
    enemy.currentHP = 50;
    // A common soldier neither heals at half his hit points nor buffs. There is nothing to cleanse
    // or dispel yet, and 999 is not in the tables.
    EXPECT_EQ(Choose({1, 3, 4, 5, 999}), 0);
    EXPECT_EQ(Choose({50000}, {1, 0}), 50000) << "a common soldier may call them out";
    enemy.isBusho = true;
    EXPECT_EQ(Choose({50000}, {1, 0}), 0);
    for (const int id : {1, 5, 11001}) EXPECT_EQ(Choose({id}), id);

    // One point above half is too healthy for a heal, and the modifiers set next make the buff and
    // the debuff needless.
    enemy.currentHP = 51;
    enemy.activeBuffs = allies[0].activeBuffs = {{"atk+5%"}};
    enemy.activeDebuffs = allies[0].activeDebuffs = {{"spd-5%"}};
    EXPECT_EQ(Choose({1, 5, 11001}), 0);
    for (const int id : {3, 4}) EXPECT_EQ(Choose({id}), id);

    // A cleanse answers a debuff on the enemies' side, a dispel a buff on the party's.
    enemy.activeBuffs.clear();
    allies[0].activeDebuffs.clear();
    for (const int id : {3, 4}) EXPECT_EQ(Choose({id}), id);
    // After the swap each modifier sits on the side where neither skill looks for it.
    std::swap(enemy.activeDebuffs, allies[0].activeDebuffs);
    std::swap(enemy.activeBuffs, allies[0].activeBuffs);
    for (const int id : {3, 4}) EXPECT_EQ(Choose({id}), 0);
}

// The six lots come out as two for the heal, three for damage and one for the buff. Within damage
// the skill of 9 MP beats the one of 2.
TEST_F(EnemyChoice, DrawsATypeByWeightAndThenItsDearestSkill) {
    enemy.isBusho = true;
    enemy.currentHP = 1;
    std::vector<int> chosen;
    for (int lot = 0; lot < 6; ++lot) {
        random.integers = {lot};
        chosen.push_back(Choose({1, 6, 7, 5}));  // The second damage skill comes before the buff.
    }
    EXPECT_EQ(chosen, (std::vector{1, 1, 7, 7, 7, 5}));
    tables.skillDataList.push_back(MakeSkill(8, "buff", "all", 2, 0, "def+10%"));
    random.integers = {1};
    // Lot 0 belongs to the buffs as one type, so lot 1 is already damage. With a lot for each buff
    // it would fall on the second buff.
    EXPECT_EQ(Choose({5, 8, 7}), 7) << "two buffs still draw as one lot";

    // Lot 0 alone would pick the damage skill. A second value below 0.3 chooses the debuff before
    // the lots count, and 0.3 itself does not. `Choose` refills the values but not these integers.
    random.integers = {0, 0, 0};
    EXPECT_EQ(Choose({6, 11001}, {1, 0.29f}), 11001);
    EXPECT_EQ(Choose({6, 11001}, {1, 0.3f}), 6);
}

}  // namespace
}  // namespace gorvane::testing
