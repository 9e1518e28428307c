/*
 * Checks the arithmetic of a battle: damage and healing, turn order, modifiers and the choice of
 * targets. `ScriptedRandom` hands out its values in the order given, so the expected numbers are
 * exact and also fix the order and the number of draws. Calls in a row share one list of values,
 * two for each damage skill. Many cases are chosen so that a different rounding or order of steps
 * would give another number.
 */
#include <gmock/gmock.h>

#include "battle/rules/damage.h"
#include "battle/rules/modifiers.h"
#include "battle/rules/orders.h"
#include "battle/rules/targets.h"
#include "duel.h"
#include "support/log_capture.h"

namespace gorvane::testing {
namespace {

using ::testing::ElementsAre;

// A draw of 0 is the low end of a formula's range, and 1 its high end.

TEST(Damage, NormalAttack) {
    // The first draw scales the attack from half to all of it, the second the defence in the same
    // way. Defence is rounded up before it is taken off, and the result is at least 1, as 10
    // against 50 shows.
    const struct {
        int attack, defence;
        float spreadDraw, guardDraw;
        int damage;
    } cases[] = {
        {100, 21, 1, 0, 89},     // 100 - ceil(10.5)
        {100, 23, 1, 0.5f, 82},  // 100 - ceil(17.25)
        {100, 21, 0, 1, 29},     // 50 - 21
        {5, 0, 0, 0, 2},         // Halves go to the even neighbour.
        {7, 0, 0, 0, 4},        {10, 50, 1, 1, 1},
    };
    for (const auto& [attack, defence, spreadDraw, guardDraw, damage] : cases) {
        ScriptedRandom random;
        random.values = {spreadDraw, guardDraw};
        EXPECT_EQ(CalcNormalAttackDamage(attack, defence, {}, random), damage) << attack << " on " << defence;
    }
    ScriptedRandom random;
    random.values = {1, 0};
    // The multiplier works on the attack before the defence comes off. Multiplying the finished 89
    // would give about 133 instead.
    EXPECT_EQ(CalcNormalAttackDamage(100, 21, {.normalAttackMultiplier = 1.5f}, random), 139) << "150 - ceil(10.5)";
}

TEST(Damage, SkillsOfBothSides) {
    // Rate 2, attack 50, spell 100, defence 20, a spear with a bonus of 20%: 90 by force, 190 by magic.
    const struct {
        // `magicLead` is how far the attacker's `raw_mag` exceeds the defender's. On a spell, 400
        // doubles an ally's damage and triples an enemy's, while 200 behind halves the ally's and
        // leaves the enemy the minimum of 1. Attacks by force ignore it. A stat called "other"
        // counts as a spell for an ally and as force for an enemy.
        const char *stat, *element;
        int magicLead, byAlly, byEnemy;
    } cases[] = {
        {"atk", "none", 400, 108, 90},   {"spell", "none", 0, 228, 190}, {"spell", "none", 400, 456, 570},
        {"spell", "none", -200, 114, 1}, {"spell", "none", -400, 1, 1},  {"other", "none", 400, 456, 90},
        {"atk", "fire", 0, 1, 1},        {"atk", "ice", 0, 162, 135},    {"atk", "light", 0, 54, 45},
        {"atk", "holy", 0, 86, 72},      {"atk", "wind", 0, 108, 90},
    };
    for (const auto& [stat, element, magicLead, byAlly, byEnemy] : cases) {
        SCOPED_TRACE(::testing::Message() << stat << " " << element << " " << magicLead);
        Duel duel(1, 1);
        AllyStatus& ally = duel.allies[0];
        BattleEnemy& enemy = duel.enemies[0];
        ally.atk = enemy.power = 50;
        ally.spell = enemy.spell = 100;
        ally.def = enemy.def = 20;
        // Resistance is a percentage taken off: 100 leaves the minimum of 1, and -50 adds half, so
        // 90 becomes 135. Of holy's 20, 108 keeps 86.4, rounded to 86. Wind is not set and changes
        // nothing.
        ally.resist_fire = enemy.resist_fire = 100;
        ally.resist_ice = enemy.resist_ice = -50;
        ally.resist_light = enemy.resist_light = 50;
        ally.resist_holy = enemy.resist_holy = 20;
        ally.weapon_type = enemy.weapon_type = 2;
        duel.data.spearDamageBonus = 0.2f;
        // The other two bonuses are made huge, so using the wrong one would be plain to see. The
        // enemy carries the same weapon kind and gains nothing from it.
        duel.data.rangedDamageBonus = duel.data.cavalryDamageBonus = 9;
        SkillData skill = MakeSkill(1, "damage", "single", 0, 2);
        skill.base_stat = stat;
        skill.skill_att = element;
        duel.random.values = {1, 0, 1, 0};

        ally.raw_mag = magicLead;
        EXPECT_EQ(CalcAllySkillDamage(ally, enemy, skill, duel.data, duel.random), byAlly);
        // Swapping hands the same lead to the enemy, now the attacker.
        std::swap(ally.raw_mag, enemy.raw_mag);
        EXPECT_EQ(CalcEnemySkillDamage(enemy, ally, skill, duel.random), byEnemy);
    }
    // A spell weaker than the defence, far behind in magic: the lead's factor stops at 0, so no sign turns it to harm.
    Duel duel(1, 1);
    // At these rolls the spell falls short by 10 - 50 = -40. An ally 1200 behind would have a
    // factor of 1 - 3 = -2, and the two negatives would make 80.
    duel.allies[0].spell = duel.enemies[0].spell = 10;
    duel.allies[0].def = duel.enemies[0].def = 100;
    duel.enemies[0].raw_mag = 1200;
    SkillData spell = MakeSkill(1, "damage", "single", 0, 1);
    spell.base_stat = "spell";
    duel.random.values = {1, 0, 1, 0};
    EXPECT_EQ(CalcAllySkillDamage(duel.allies[0], duel.enemies[0], spell, duel.data, duel.random), 1);
    std::swap(duel.allies[0].raw_mag, duel.enemies[0].raw_mag);
    EXPECT_EQ(CalcEnemySkillDamage(duel.enemies[0], duel.allies[0], spell, duel.random), 1);
}

TEST(Damage, AnAllysSkillGainsTheBonusOfItsOwnWeaponKindAlone) {
    // Rate 2 on an attack of 50 against a defence of 20 at the strongest roll: 90 before the bonus.
    const struct {
        // Kinds 1, 2 and 3 take the ranged, spear and cavalry bonus; 0 and 4 take none.
        int weaponType, damage;
    } cases[] = {{0, 90}, {1, 99}, {2, 108}, {3, 117}, {4, 90}};
    for (const auto& [weaponType, damage] : cases) {
        Duel duel(1, 1);
        AllyStatus& ally = duel.allies[0];
        ally.atk = 50;
        duel.enemies[0].def = 20;
        ally.weapon_type = weaponType;
        duel.data.rangedDamageBonus = 0.1f;
        duel.data.spearDamageBonus = 0.2f;
        duel.data.cavalryDamageBonus = 0.3f;
        duel.random.values = {1, 0};
        const SkillData skill = MakeSkill(1, "damage", "single", 0, 2);
        EXPECT_EQ(CalcAllySkillDamage(ally, duel.enemies[0], skill, duel.data, duel.random), damage) << weaponType;
    }
    // The bonus multiplies the fraction as well: at the middle rolls 87.5 - 15 = 72.5, and 72.5 by 1.2 is 87.
    Duel duel(1, 1);
    duel.allies[0].atk = 50;
    duel.allies[0].weapon_type = 2;
    duel.enemies[0].def = 20;
    duel.data.spearDamageBonus = 0.2f;
    duel.random.values = {0.5f, 0.5f};
    const SkillData skill = MakeSkill(1, "damage", "single", 0, 2);
    // Rounding 72.5 to 72 before the bonus would give 86.
    EXPECT_EQ(CalcAllySkillDamage(duel.allies[0], duel.enemies[0], skill, duel.data, duel.random), 87);
}

TEST(Damage, AnEnemyHealsByItsPowerOrItsSpellRoundedWithoutARoll) {
    BattleEnemy enemy;
    enemy.power = 53;
    enemy.spell = 71;
    SkillData skill = MakeSkill(1, "heal", "single", 0, 0.5f);
    EXPECT_EQ(CalcEnemyHealAmount(enemy, skill), 26);  // 26.5 goes to the even neighbour.
    skill.base_stat = "spell";
    // 35.5 goes up to 36, again the even neighbour. Both halves together rule out plain rounding
    // down or up.
    EXPECT_EQ(CalcEnemyHealAmount(enemy, skill), 36);
}

TEST(Damage, SkillAndHealRollsSpanTheirRanges) {
    // Rate 2 on an attack of 50 against a defence of 20: a skill takes three quarters to all of 100, less half to all
    // of 20; a heal gives three quarters to all of 100.
    const struct {
        float strengthDraw, defenceDraw;
        int damage, heal;
    } cases[] = {{0, 1, 55, 75}, {1, 0, 90, 100}, {0.5f, 0.5f, 72, 88}, {0.09f, 1, 57, 77}};
    // At 0.09 the strength is 77.25, which gives 77 for the heal and 57.25, so 57, after the full
    // defence.
    for (const auto& [strengthDraw, defenceDraw, damage, heal] : cases) {
        SCOPED_TRACE(::testing::Message() << strengthDraw << " " << defenceDraw);
        Duel duel(1, 1);
        duel.allies[0].atk = duel.enemies[0].power = 50;
        duel.allies[0].def = duel.enemies[0].def = 20;
        const SkillData skill = MakeSkill(1, "damage", "single", 0, 2);
        // Five draws serve three calls: two for each damage skill and one for the heal, which has
        // no defence to roll.
        duel.random.values = {strengthDraw, defenceDraw, strengthDraw, defenceDraw, strengthDraw};
        EXPECT_EQ(CalcAllySkillDamage(duel.allies[0], duel.enemies[0], skill, duel.data, duel.random), damage);
        EXPECT_EQ(CalcEnemySkillDamage(duel.enemies[0], duel.allies[0], skill, duel.random), damage);
        EXPECT_EQ(CalcAllyHealAmount(duel.allies[0], skill, duel.random), heal);
    }
}

TEST(Damage, DefendingHalvesItAndHPStaysInBounds) {
    Duel duel(2, 1);
    ApplyDefendStartOfTurn(duel.field, {.allyCommands = {{CommandType::Defend}, {}}});
    // Half of 11 is rounded down to 5, but a blow of 1 still costs 1. That leaves 100 - 5 - 1 =
    // 94.
    EXPECT_EQ(duel.field.Hurt(AllyAt(0), 11), 5);
    EXPECT_EQ(duel.field.Hurt(AllyAt(0), 1), 1);
    EXPECT_EQ(duel.allies[0].currentHP, 94);
    EXPECT_EQ(duel.field.Hurt(EnemyAt(0), 11), 11);
    // The full damage is returned although just 100 points were there to lose; the hit points stop
    // at 0.
    EXPECT_EQ(duel.field.Hurt(AllyAt(1), 500), 500);
    EXPECT_EQ(duel.allies[1].currentHP, 0);
    // 94 plus INT_MAX would not fit an int, so the addition itself has to be bounded, not just its
    // result.
    duel.field.Heal(AllyAt(0), INT_MAX);
    EXPECT_EQ(duel.allies[0].currentHP, 100);
}

// The officer's speed is 20 plus his level of 10, which ties him with both allies and the enemy at
// place 2. Allies win the tie, id 5 before id 9, and the fallen third ally gets no turn.
TEST(ActionOrder, FastestFirstThenAlliesByIdThenEnemiesByPlace) {
    Duel duel(3, 4);
    for (AllyStatus& ally : duel.allies) ally.spd = 30;
    duel.allies[0].chara_id = 9;
    duel.allies[1].chara_id = 5;
    duel.allies[2].currentHP = 0;
    duel.enemies[0].agi = 29;
    duel.enemies[1].agi = 20;
    duel.enemies[1].level = 10;
    duel.enemies[1].isBusho = true;
    duel.enemies[2].agi = 30;
    duel.enemies[3].agi = 31;
    EXPECT_THAT(BuildActionOrder(duel.field),
                ElementsAre(EnemyAt(3), AllyAt(1), AllyAt(0), EnemyAt(1), EnemyAt(2), EnemyAt(0)));
}

// Buffs of 10, 20 and 15 give 120, since the strongest counts alone; with a debuff of 10 the
// result is 100 * 1.2 * 0.9 = 108. Halves go to the even neighbour: 27.5 to 28, 16.5 to 16. A stat
// above 0 does not fall below 1, but a base of 0 stays 0. A lowering token applied as a buff has
// no effect.
TEST(Modifiers, TheStrongestOfEachKindHoldsAndKindsMultiply) {
    const struct {
        int base;
        std::vector<std::string> buffs, debuffs;
        int attack;
    } cases[] = {
        {25, {"atk+10%"}, {}, 28},
        {15, {"atk+10%"}, {}, 16},
        {100, {"atk+10%", "atk+20%", "atk+15%"}, {}, 120},
        {100, {"atk+20%", "atk+15%"}, {"def-10%"}, 120},
        {100, {}, {"atk-10%", "atk-30", "atk-20%"}, 70},
        {100, {"atk+20%"}, {"atk-10%"}, 108},
        {3, {}, {"atk-90%"}, 1},
        {0, {"atk+20%"}, {"atk-90%"}, 0},
        {100, {"def+50%", "luck+50%", "atk-50%"}, {}, 100},
    };
    for (const auto& [base, buffs, debuffs, attack] : cases) {
        Duel duel(1, 0);
        duel.allies[0].atk = base;
        ModifierEngine engine(duel.field);
        for (const std::string& token : buffs) engine.Apply(AllyAt(0), ModType::Buff, token);
        for (const std::string& token : debuffs) engine.Apply(AllyAt(0), ModType::Debuff, token);
        EXPECT_EQ(duel.allies[0].atk, attack) << "from " << base;
    }
}

// Speed is raised with the level counted in: (20 + 10) * 1.2 = 36, and taking the level off again
// leaves `agi` at 26. Raising `agi` alone would give 24.
TEST(Modifiers, ACleanseLeavesTheBuffsAndAnOfficersSpeedIncludesHisLevel) {
    Duel duel(0, 1);
    BattleEnemy& officer = duel.enemies[0];
    officer.isBusho = true;
    officer.level = 10;
    officer.agi = 20;
    officer.def = 50;
    officer.spell = 30;
    ModifierEngine engine(duel.field);
    engine.Apply(EnemyAt(0), ModType::Buff, "spd+20%");
    engine.Apply(EnemyAt(0), ModType::Debuff, "def-20%");
    engine.Apply(EnemyAt(0), ModType::Debuff, "spell-20%");
    EXPECT_EQ(std::pair(officer.def, officer.spell), std::pair(40, 24));
    // Defence and spell return to their bases, while the speed buff stays in force.
    engine.RemoveAll(EnemyAt(0), ModType::Debuff);
    EXPECT_EQ(std::pair(officer.def, officer.spell), std::pair(50, 30));
    EXPECT_EQ(officer.agi, 26);
}

TEST(Modifiers, UnreadableTokens) {
    Duel duel(1, 0);
    const LogCapture log;
    ModifierEngine(duel.field).Apply(AllyAt(0), ModType::Buff, "atk+much%");
    // An unreadable amount is not stored at all, and it is logged as a problem.
    EXPECT_TRUE(duel.allies[0].activeBuffs.empty());
    EXPECT_EQ(log.problems.size(), 1u);
    ModifierEngine(duel.field).Apply(AllyAt(0), ModType::Buff, "hp+10%");
    EXPECT_EQ(duel.allies[0].activeBuffs.size(), 1u) << "another stat's token holds its place and changes nothing";
    EXPECT_EQ(log.problems.size(), 1u);

    // Spaces around the token are ignored, and the percentage comes back without its sign.
    EXPECT_EQ(TryParseCoreStatPercent(" spell-12.5% ")->percent, 12.5f);
    // This parser is strict: it wants the percent sign, digits on both sides of a decimal point, a
    // single sign and a stat it knows.
    for (const char* token : {"", "%", "atk+10", "atk+%", "atk+1.%", "atk+-1%", "hp+10%"}) {
        EXPECT_FALSE(TryParseCoreStatPercent(token)) << token;
    }
}

// A type it does not know is aimed at the party.
TEST(Targets, AnAllysSkillIsAimedAtTheSideItsKindActsOn) {
    const struct {
        const char* type;
        Side side;
    } cases[] = {{"damage", Side::Enemies},     {"debuff", Side::Enemies}, {"dispel", Side::Enemies},
                 {"enemy_aura", Side::Enemies}, {"heal", Side::Allies},    {"buff", Side::Allies},
                 {"reflesh", Side::Allies},     {"unknown", Side::Allies}};
    for (const auto& [type, side] : cases) EXPECT_EQ(TargetSide(MakeSkill(1, type, "single", 0)), side) << type;
}

TEST(Targets, AnEnemyHealsItsWorstHurtOfficerOrElseAnyone) {
    Duel duel(0, 3);
    duel.enemies[0].currentHP = 5;
    duel.enemies[1].currentHP = 40;
    duel.enemies[2].currentHP = 10;
    duel.enemies[1].isBusho = duel.enemies[2].isBusho = true;
    // An officer with 10 goes before a common soldier with 5, and before the officer with 40.
    EXPECT_EQ(PickEnemyToHeal(duel.field, duel.random), EnemyAt(2));
    // 51 is above half, so neither officer needs help. The pick then falls to a random draw, and
    // index 0 is the common soldier.
    duel.enemies[1].currentHP = duel.enemies[2].currentHP = 51;
    duel.random.integers = {0};
    EXPECT_EQ(PickEnemyToHeal(duel.field, duel.random), EnemyAt(0));
    // The draw counts those still standing, so index 0 now means place 1.
    duel.enemies[0].currentHP = 0;
    duel.random.integers = {0};
    EXPECT_EQ(PickEnemyToHeal(duel.field, duel.random), EnemyAt(1)) << "never the fallen";
}

}  // namespace
}  // namespace gorvane::testing
