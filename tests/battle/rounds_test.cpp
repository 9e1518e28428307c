/*
 * Plays battles through their own buttons and panels, then checks the outcome in hit points and
 * modifiers, log text, sounds and pictures. The skill tests share one path: `Stage` or
 * `StageAFoesSkill` prepares a field with round numbers, orders are given, `WatchOneAction` waits
 * for a single turn, and `ExpectOutcome` compares the result with a row of a table. Skills and
 * master data must be in place before the battle is met, while the fighters' own values are set
 * after it. The other tests play whole rounds, or look at the layout and the icons of the panels.
 */
#include <gmock/gmock.h>

#include "duel.h"
#include "fighter.h"

namespace gorvane::testing {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::Le;

/// Each unit as "<HP> <its modifiers>", the allies first.
std::vector<std::string> Describe(const Battlefield& field) {
    std::vector<std::string> units;
    for (const Side side : {Side::Allies, Side::Enemies}) {
        for (const Unit unit : field.Everyone(side)) {
            units.push_back(std::to_string(field.HP(unit)));
            // Buffs come before debuffs, so a unit's text has a fixed order whichever was applied
            // first.
            for (const StatMod& mod : field.Mods(unit).activeBuffs) units.back() += " " + mod.effect;
            for (const StatMod& mod : field.Mods(unit).activeDebuffs) units.back() += " " + mod.effect;
        }
    }
    return units;
}

/// Two allies against an officer and a bandit, all at 40 of 100 HP; the second of each side has a buff and a debuff.
/// Only the first of each side can act, and every blow does 1 damage.
struct SkillCase {
    SkillData skill;
    // In the order of `Describe`: first ally, second ally, first foe, second foe.
    std::array<std::string, 4> after;
    const char* line;
    const char* sound;
};

void Stage(Fighter& player, const SkillData& skill) {
    player.TheGame().masterData.skillDataList.push_back(skill);
    // Taken out of the party before the battle is met, he leaves two allies, so two orders
    // complete a round.
    player.TheGame().roster.Find(fixture::kHideyoshi)->party_flag = AllyJob::None;
    player.Data().difficulty = GameDifficulty::Hard;
    player.Meet("busho201_1");
    for (int i = 0; i < 2; ++i) {
        // 40 of 100 leaves room to see both a loss and a gain.
        player.Ally(i).currentHP = player.Enemy(i).currentHP = 40;
        player.Ally(i).current_maxHP = player.Enemy(i).maxHP = 100;
        // Defence far above any attack here brings each blow down to the least damage, 1, which
        // makes the expected numbers exact.
        player.Ally(i).def = player.Enemy(i).def = 100000;
    }
    // Modifiers of 0% can be seen in the text without changing the speed. They name `spd` so that
    // a new modifier of the same stat replaces them: after spd+9% the unit reads "40 spd+9%
    // spd-0%", not with two buffs.
    for (const Unit unit : {AllyAt(1), EnemyAt(1)}) player.Field().Mods(unit) = {{{"spd+0%"}}, {{"spd-0%"}}};
}

/// As `Stage`, with the first foe knowing the skill and moving first, hard enough to use it.
void StageAFoesSkill(Fighter& player, const SkillData& skill) {
    Stage(player, skill);
    // The list is replaced, not extended, so the foe has no other skill to choose.
    player.Enemy(0).unlockedSkills = {skill.skill_id};
    player.Enemy(0).agi = 999;
    // A foe's heal multiplies this by the skill's factor: 10 times 2 gives the 20 HP that the
    // table of enemy skills expects.
    player.Enemy(0).power = 10;
}

/// Until the first actor's frame has come and gone.
void WatchOneAction(Player& player, std::string_view actor) {
    // Both waits are needed. The frame is still dark when the orders are given, so waiting only
    // for it to go out would return before the action has begun.
    player.WaitUntil([&] { return player.Node(actor)->IsLit(); }).WaitUntil([&] {
        return !player.Node(actor)->IsLit();
    });
}

void ExpectOutcome(Fighter& player, const SkillCase& expected) {
    // Names the row in a failure, since many rows share these expectations.
    SCOPED_TRACE(expected.skill.skill_type + " " + expected.skill.skill_target);
    EXPECT_THAT(Describe(player.Field()), ::testing::ElementsAreArray(expected.after));
    EXPECT_THAT(player.LogText(), ::testing::HasSubstr(expected.line));
    EXPECT_THAT(player.Heard(), Contains(expected.sound));
}

constexpr const char* kUntouched = "40 spd+0% spd-0%";

/// The first ally, fastest of all, is told to cast the skill on the first target offered.
void ChooseToCastFirst(Fighter& player, const SkillData& skill) {
    // The slot holds a skill's name, so the skill must already be in the master data, where
    // `Stage` puts it.
    player.Ally(0).skill_a = skill.skill_name;
    player.Ally(0).spd = 999;
    player.Ally(0).currentMP = 10;
    // One submit picks the skill and one its target; the second ally's order to defend then sets
    // the round going.
    player.Choose("skillButton").Submit(2).Choose("defendButton");
}

/// As `ChooseToCastFirst`, and the ally acts.
void CastFirst(Fighter& player, const SkillData& skill) {
    ChooseToCastFirst(player, skill);
    WatchOneAction(player, "ally0");
}

TEST(Rounds, EveryTypeOfAllySkill) {
    // The single dispel and the single reflesh change the second unit, although the first target
    // offered is taken: the first unit has nothing to lose. An effect joined by "&" becomes two
    // separate modifiers, and a heal stops at the maximum of 100.
    const SkillCase cases[] = {
        {MakeSkill(90, "damage", "single", 3, 1, "atk-5%"),
         {"40", kUntouched, "39 atk-5%", kUntouched},
         "Takeda Shingen takes 1 damage and is weakened",
         "skill_none"},
        {MakeSkill(90, "damage", "all", 3, 1),
         {"40", kUntouched, "39", "39 spd+0% spd-0%"},
         "Bandit takes 1 damage.",
         "skill_none"},
        {MakeSkill(90, "heal", "single", 3, 9, "atk+5%"),
         {"100 atk+5%", kUntouched, "40", kUntouched},
         "HP and grows stronger",
         "ally_heal"},
        {MakeSkill(90, "heal", "all", 3, 9),
         {"100", "100 spd+0% spd-0%", "40", kUntouched},
         "Everyone in the party recovers up to",
         "ally_heal"},
        {MakeSkill(90, "buff", "all", 3, 0, "spd+9%"),
         {"40 spd+9%", "40 spd+9% spd-0%", "40", kUntouched},
         "Stats rise",
         "ally_buff"},
        {MakeSkill(90, "debuff", "single", 3, 0, "atk-5% & spd-5%"),
         {"40", kUntouched, "40 atk-5% spd-5%", kUntouched},
         "Stats fall",
         "enemy_debuff"},
        {MakeSkill(90, "dispel", "single", 3), {"40", kUntouched, "40", "40 spd-0%"}, "stripped away", "enemy_debuff"},
        {MakeSkill(90, "reflesh", "single", 3), {"40", "40 spd+0%", "40", kUntouched}, "shakes off", "ally_heal"},
        {MakeSkill(90, "enemy_aura", "all", 3, 0, "spd+9%"),
         {"40", kUntouched, "40 spd+9%", "40 spd+9% spd-0%"},
         "Stats rise",
         "ally_buff"},
    };
    for (const SkillCase& expected : cases) {
        // A new game for each row, so that neither modifiers nor spent MP carry over.
        Fighter player;
        Stage(player, expected.skill);
        CastFirst(player, expected.skill);
        ExpectOutcome(player, expected);
        // 10 MP less the cost of 3.
        EXPECT_THAT(player.Text("ally0/mpText"), ::testing::StartsWith("MP: 7/"));
        // The aura is a value of the whole field and does not show in `Describe`, so it is checked
        // apart, and must stay 0 for the other types.
        EXPECT_EQ(player.Field().enemyAuraBonus, expected.skill.skill_type == "enemy_aura" ? 0.15f : 0);
    }
}

TEST(Rounds, ASkillsBlowSoundsOfItsElement) {
    // The last row has no sound named after its element and gets the general one for an ally's
    // skill.
    const std::pair<const char*, const char*> cases[] = {{"fire", "skill_fire"},
                                                         {"ice", "skill_ice"},
                                                         {"light", "skill_light"},
                                                         {"holy", "skill_holy"},
                                                         {"wind", "ally_skill"}};
    for (const auto& [element, sound] : cases) {
        SkillData blow = MakeSkill(90, "damage", "single", 3, 1);
        // Set before `Stage`, which stores a copy of the skill; a later change would not reach the
        // battle.
        blow.skill_att = element;
        Fighter player;
        Stage(player, blow);
        CastFirst(player, blow);
        EXPECT_THAT(player.Heard(), Contains(sound)) << element;
    }
}

TEST(Rounds, ADispelForAllStripsTheBuffsOfEveryFoeWhoHoldsOne) {
    const SkillData dispel = MakeSkill(90, "dispel", "all", 3);
    Fighter player;
    Stage(player, dispel);
    // `Stage` gives a buff to the second foe only, and with a single holder this could not be told
    // from a dispel on one target.
    player.Field().Mods(EnemyAt(0)) = {{{"atk+5%"}}, {}};
    CastFirst(player, dispel);
    EXPECT_THAT(Describe(player.Field()), ElementsAre("40", kUntouched, "40", "40 spd-0%"));
}

TEST(Rounds, AHealedPanelBlinksTwiceInItsColourAndThenShowsAsBefore) {
    const SkillData heal = MakeSkill(90, "heal", "single", 3, 9);
    Fighter player;
    Stage(player, heal);
    // Not `CastFirst`, which would return only after the action, with the blink already past.
    ChooseToCastFirst(player, heal);

    // The healer heals himself, so his frame is shown before and after its blink.
    const ui::Ref<ui::Image> frame = player.Node<ui::Image>("ally0/FrameRect");
    const ui::Color cyan{0, 1, 1, 1};
    std::vector<std::pair<bool, int>> blink;  // Each stretch of the blink: shown or not, and for how many frames.
    player.WaitUntil([&] { return frame->GetColor() == cyan; });
    // The colour stays cyan while the frame is hidden, so it marks the whole length of the blink.
    // The limit of 120 frames ends the loop if the colour never changes back.
    for (int frames = 0; frame->GetColor() == cyan && frames < 120; ++frames) {
        // A change of visibility opens a new stretch, and each frame is then counted into the
        // latest one.
        if (blink.empty() || blink.back().first != frame->IsShown()) blink.emplace_back(frame->IsShown(), 0);
        ++blink.back().second;
        player.Step();
    }
    ASSERT_THAT(blink,
                ElementsAre(::testing::Key(true), ::testing::Key(false), ::testing::Key(true), ::testing::Key(false)));
    for (const auto& [shown, frames] : blink) EXPECT_NEAR(frames, 6, 1) << "a tenth of a second at 60 frames";
    EXPECT_TRUE(frame->IsShown()) << "the acting panel's frame, as it was";
}

TEST(Rounds, AHealForEveryoneLeavesTheFallenDown) {
    const SkillData heal = MakeSkill(90, "heal", "all", 3, 9, "atk+5%");
    Fighter player;
    Stage(player, heal);
    player.Ally(1).currentHP = 0;
    CastFirst(player, heal);
    // The fallen ally gets neither HP nor the skill's atk+5%, and keeps the modifiers he had.
    EXPECT_THAT(Describe(player.Field()), ElementsAre("100 atk+5%", "0 spd+0% spd-0%", "40", kUntouched));
    EXPECT_THAT(player.LogText(), AllOf(::testing::HasSubstr("Everyone in the party recovers"),
                                        ::testing::HasSubstr("HP and grows stronger")));
}

TEST(Rounds, TheAuraIsSetNotAddedAndOnlyADispelOfEveryFoeLiftsItWithTheFallenLeftAlone) {
    const struct {
        SkillData skill;
        float aura;
        const char* sound;
    } cases[] = {
        {MakeSkill(90, "enemy_aura", "all", 3, 0, "spd+9%"), 0.15f, "ally_buff"},
        {MakeSkill(90, "dispel", "single", 3), 0.15f, "enemy_debuff"},
        {MakeSkill(90, "dispel", "all", 3), 0, "enemy_debuff"},
    };
    for (const auto& [skill, aura, sound] : cases) {
        SCOPED_TRACE(skill.skill_type + " " + skill.skill_target);
        Fighter player;
        Stage(player, skill);
        // The aura is already at its full value, so a second one that added to it would show 0.30.
        player.Field().enemyAuraBonus = 0.15f;
        player.Enemy(1).currentHP = 0;
        CastFirst(player, skill);
        EXPECT_EQ(player.Field().enemyAuraBonus, aura);
        // The sound goes with the blink of each frame, so a second one would mean that the fallen
        // foe had been included.
        EXPECT_EQ(std::ranges::count(player.Heard(), sound), 1) << "only the living foe's frame blinks";
    }
}

TEST(Rounds, ASkillThatFellsAFoeSaysSoAndShadesIt) {
    const SkillData strike = MakeSkill(90, "damage", "single", 3, 1);
    Fighter player;
    Stage(player, strike);
    // The blow of 1 takes exactly his last point.
    player.Enemy(0).currentHP = 1;
    CastFirst(player, strike);
    EXPECT_THAT(player.LogText(), ::testing::HasSubstr("Takeda Shingen falls!"));
    EXPECT_FALSE(player.IsVisible("enemy0/portraitImage"));
    // The shade shows the same picture as the portrait that is now hidden.
    EXPECT_EQ(player.Node<ui::Image>("enemy0/shadeImage")->PictureName(),
              player.Node<ui::Image>("enemy0/portraitImage")->PictureName())
        << "his shade stays behind";
}

TEST(Rounds, EveryTypeOfEnemySkill) {
    // These skills cost 0. A blow does 1 even to a defender, so the least damage holds after
    // defence has been counted. Dispel works on the party's buffs here and reflesh on the foes'
    // own debuffs, so the side that is changed depends on who casts.
    const SkillCase cases[] = {
        {MakeSkill(90, "damage", "all", 0, 1, "spd-5%"),
         {"39 spd-5%", "39 spd+0% spd-5%", "40", kUntouched},
         "Shibata Katsuie takes 1 damage and is weakened",
         "skill_none"},
        {MakeSkill(90, "heal", "single", 0, 2, "atk+5%"),
         {"40", kUntouched, "60 atk+5%", kUntouched},
         "Takeda Shingen recovers 20 HP and",
         "ally_heal"},
        {MakeSkill(90, "heal", "all", 0, 2),
         {"40", kUntouched, "60", "60 spd+0% spd-0%"},
         "Every foe recovers up to 20 HP.",
         "ally_heal"},
        {MakeSkill(90, "buff", "single", 0, 0, "atk+5%"),
         {"40", kUntouched, "40 atk+5%", kUntouched},
         "Takeda Shingen grows stronger",
         "ally_buff"},
        {MakeSkill(90, "buff", "all", 0, 0, "spd+5%"),
         {"40", kUntouched, "40 spd+5%", "40 spd+5% spd-0%"},
         "Every foe grows stronger",
         "ally_buff"},
        {MakeSkill(90, "debuff", "single", 0, 0, "spd-5%"),
         {"40 spd-5%", kUntouched, "40", kUntouched},
         "Oda Nobunaga is weakened",
         "enemy_debuff"},
        {MakeSkill(90, "debuff", "all", 0, 0, "spd-5%"),
         {"40 spd-5%", "40 spd+0% spd-5%", "40", kUntouched},
         "The whole party",
         "enemy_debuff"},
        {MakeSkill(90, "dispel", "all", 0), {"40", "40 spd-0%", "40", kUntouched}, "uses Skill 90", "enemy_debuff"},
        {MakeSkill(90, "reflesh", "single", 0), {"40", kUntouched, "40", "40 spd+0%"}, "uses Skill 90", "ally_heal"},
    };
    for (const SkillCase& expected : cases) {
        Fighter player;
        StageAFoesSkill(player, expected.skill);
        // The allies only defend, so what changes on the field comes from the foe's skill.
        player.Choose("defendButton").Choose("defendButton");
        WatchOneAction(player, "enemy0");
        ExpectOutcome(player, expected);
    }
}

TEST(Rounds, AFoesSkillForAllItsSideLeavesItsFallenDown) {
    // One skill that gives HP and one that gives only a modifier, as the fallen must be left out
    // of both.
    for (const SkillData& skill :
         {MakeSkill(90, "heal", "all", 0, 9, "atk+5%"), MakeSkill(90, "buff", "all", 0, 0, "atk+5%")}) {
        SCOPED_TRACE(skill.skill_type);
        Fighter player;
        StageAFoesSkill(player, skill);
        player.Enemy(1).currentHP = 0;
        player.Choose("defendButton").Choose("defendButton");
        WatchOneAction(player, "enemy0");
        // Index 3 is the second foe: still at 0, and without the atk+5%.
        EXPECT_EQ(Describe(player.Field())[3], "0 spd+0% spd-0%");
    }
}

TEST(Rounds, AnAllyFelledByAFoesSkillLooksFallenWithoutALineOfIt) {
    const SkillData sweep = MakeSkill(90, "damage", "all", 0, 1);
    Fighter player;
    StageAFoesSkill(player, sweep);
    player.Ally(0).currentHP = 1;
    player.Choose("defendButton").Choose("defendButton");
    WatchOneAction(player, "enemy0");
    EXPECT_FALSE(player.IsVisible("ally0/portraitImage"));
    EXPECT_EQ(player.Ally(1).currentHP, 39) << "the blow goes on to the next";
    // A foe felled by a skill does get such a line; for an ally only his panel tells of it.
    EXPECT_THAT(player.LogText(), ::testing::Not(::testing::HasSubstr("falls!")));
}

TEST(Rounds, ASingleHealTellsWhatItGaveBackBelowTheTop) {
    // The ally's heal and the officer's would each give far more than the 5 and the 55 HP that are missing.
    const SkillData heal = MakeSkill(90, "heal", "single", 3, 20);
    {
        Fighter player;
        Stage(player, heal);
        player.Ally(0).currentHP = 95;
        // The gain in the log is what was added, 100 less 95, not the strength of the heal.
        CastFirst(player, heal);
        EXPECT_EQ(player.Ally(0).currentHP, 100);
        EXPECT_THAT(player.LogText(), ::testing::HasSubstr("Oda Nobunaga recovers 5 HP."));
    }
    {
        Fighter player;
        StageAFoesSkill(player, heal);
        // The factor of 20 times the power of 10 would be 200 HP, against 55 missing.
        player.Enemy(0).currentHP = 45;
        player.Choose("defendButton").Choose("defendButton");
        WatchOneAction(player, "enemy0");
        EXPECT_EQ(player.Enemy(0).currentHP, 100);
        EXPECT_THAT(player.LogText(), ::testing::HasSubstr("Takeda Shingen recovers 55 HP."));
    }
}

TEST(Rounds, AnAttackOnAFallenEnemyFindsAnotherAndTheRoundEndsWithTheLast) {
    Fighter player;
    // Six submits are an attack and its target for each of the three allies. Two blows fell both
    // bandits, so the third ally never gets his turn.
    player.Meet("1_1").Doom(Side::Enemies).Submit(6).WaitFor("nextMark");
    EXPECT_TRUE(player.log.Has("Hashiba Hideyoshi attacks Bandit! / Bandit falls!"));
    EXPECT_TRUE(player.log.Has("Oda Nobunaga attacks Bandit! / Bandit falls!"));
    EXPECT_FALSE(player.log.Has("Katsuie attacks"));
    EXPECT_FALSE(player.IsVisible("enemy1/portraitImage"));
    EXPECT_EQ(player.Node("enemy1")->Parent()->State(), "fallen");
    EXPECT_EQ(player.Node<ui::Image>("enemy1/hpNowImage")->Fill(), 0);
    EXPECT_THAT(player.Heard(), AllOf(Contains("ally_attack"), Contains("battle_win")));
}

TEST(Rounds, ABlowShowsItsEffectOnThePanelItStrikes) {
    SkillData fire = MakeSkill(90, "damage", "single", 3, 1);
    fire.skill_att = "fire";
    Fighter player;
    player.TheGame().masterData.skillDataList.push_back(fire);
    // So many HP keep the foe standing through all three blows, and an agility of 0 lets him
    // strike last. The effects therefore come in a known order: skill, ally's blow, foe's blow.
    player.Meet("1").Enemy(0).currentHP = 100000;
    player.Enemy(0).agi = 0;
    player.Ally(0).skill_a = fire.skill_name;
    player.Ally(0).spd = 999;
    player.Ally(0).currentMP = 10;
    player.Choose("skillButton").Submit(2).Choose("attackButton").Choose("attackButton");
    const auto effectOn = [&](std::string_view panel) {
        const ui::Ref<> effects = player.Node(fmt::format("{}/effects", panel));
        // An empty name stands for no effect, which lets the waits below ask just whether there is
        // one.
        return effects->ChildCount() > 0 ? effects->Child(0)->Name() : "";
    };
    player.WaitUntil([&] { return !effectOn("enemy0").empty(); });
    EXPECT_EQ(effectOn("enemy0"), "FireEffect") << "the element of an ally's skill";
    player.Wait(0.6f);
    EXPECT_EQ(effectOn("enemy0"), "") << "for the half second that the battle gives it";
    player.WaitUntil([&] { return !effectOn("enemy0").empty(); });
    EXPECT_EQ(effectOn("enemy0"), "SlashEffect") << "an ally's blow";
    // Which ally the foe picks is not fixed, so the names on the three panels are joined. One
    // effect on one of them gives exactly its name, and a second would make the text longer.
    player.WaitUntil([&] { return !(effectOn("ally0") + effectOn("ally1") + effectOn("ally2")).empty(); });
    EXPECT_EQ(effectOn("ally0") + effectOn("ally1") + effectOn("ally2"), "DamageEffect") << "the foe's blow";
    // Eight pictures at twenty-seven a second, and a tenth of a second more.
    player.Wait(0.35f);
    EXPECT_EQ(effectOn("ally0") + effectOn("ally1") + effectOn("ally2"), "DamageEffect");
    // 8 / 27 is about 0.296 s, and with the tenth 0.396 s: the effect is still there after 0.35 s
    // and gone after 0.45 s.
    player.Wait(0.1f);
    EXPECT_EQ(effectOn("ally0") + effectOn("ally1") + effectOn("ally2"), "");
}

TEST(Rounds, OnceARoundIsOverOnlyTheOneToBeOrderedIsFramed) {
    Fighter player;
    player.Meet("1").Enemy(0).currentHP = 100000;
    // A harmless foe with plenty of HP makes sure that the round ends with everyone still
    // standing.
    player.Enemy(0).power = 0;
    player.Defend(3);
    player.AwaitOrders();
    std::string framed;
    // Joining the names checks two things at once: that the first ally is framed and that nobody
    // else is.
    for (const char* panel : {"ally0", "ally1", "ally2", "enemy0"}) {
        if (player.IsVisible(std::string(panel) + "/FrameRect")) framed += panel;
    }
    EXPECT_EQ(framed, "ally0") << "the last ally and the last foe to act are framed no more";
}

TEST(Rounds, ASingleHealOnAnAllyWhoFellMeanwhileHealsAnotherWhoLives) {
    Fighter player;
    player.Meet("1").Enemy(0).currentHP = 100000;
    player.Enemy(0).power = 0;
    AllyStatus& katsuie = player.Ally(1);
    AllyStatus& hideyoshi = player.Ally(2);
    // The slowest acts last, which leaves time to fell his target between the order and the heal.
    hideyoshi.spd = 0;
    // The first two allies defend, so the skill is the third one's, and one step to the right
    // moves from the first ally to the second.
    player.Choose("defendButton").Choose("defendButton").Choose("skillButton").Wait(0.2f).Submit().Right();
    EXPECT_TRUE(player.IsVisible("ally1/SkillSelectFrame"));
    player.Submit().Wait(0.3f);
    // Set directly while the round is running, after the target was confirmed, so that the heal
    // has to find it fallen.
    katsuie.currentHP = 0;
    player.AwaitOrders();
    EXPECT_TRUE(player.log.Has("Hashiba Hideyoshi uses First Aid"));
    EXPECT_TRUE(player.log.Has("recovers"));
    EXPECT_FALSE(player.log.Has("Katsuie recovers"));
    EXPECT_EQ(katsuie.currentHP, 0);
}

TEST(Rounds, EveryBlowIsBluntedByTheDefenceOfItsTarget) {
    Fighter player;
    player.Meet("1");
    BattleEnemy& wall = player.Enemy(0);
    wall.currentHP = wall.maxHP = 1000;
    wall.def = 100000;
    wall.power = 50;
    for (AllyStatus* ally : player.Field().battleAllies) ally->def = 100000;
    player.Choose("attackButton").Choose("attackButton").Choose("attackButton");
    player.AwaitOrders();
    EXPECT_EQ(wall.currentHP, 997) << "three blows of 1";
    int lost = 0;
    // Summed over the party because the foe may strike any of them; with one blow a round, the sum
    // is that blow.
    for (const AllyStatus* ally : player.Field().battleAllies) lost += ally->current_maxHP - ally->currentHP;
    EXPECT_EQ(lost, 1);

    wall.def = 0;
    for (AllyStatus* ally : player.Field().battleAllies) ally->atk = 40;
    player.Choose("attackButton").Choose("attackButton").Choose("attackButton");
    player.AwaitOrders();
    // From 20 to 40 for each of three blows. The wall's HP carry over from the first round, hence
    // 997.
    EXPECT_THAT(997 - wall.currentHP, AllOf(Ge(60), Le(120))) << "half to all of each attack of 40";
}

TEST(Rounds, DefendingWorksBeforeTheDefendersTurn) {
    Fighter player;
    // The foe moves before all three, so a defence that began only on the defender's own turn
    // would come too late.
    player.Meet("1").Enemy(0).agi = 999;
    player.Enemy(0).power = 40;
    player.Defend(3);
    int lost = 0;
    for (const AllyStatus* ally : player.Field().battleAllies) lost += ally->current_maxHP - ally->currentHP;
    // Half of the 20 to 40 that a power of 40 would otherwise do.
    EXPECT_THAT(lost, AllOf(Ge(10), Le(20)));
    EXPECT_TRUE(player.log.Has(fmt::format("takes {} damage", lost)));
}

TEST(Rounds, TheFastSpeedHalvesTheirWaits) {
    // Three defenders at 0.6 s, an attack at 1.5 s and the end of the round at 0.1 s.
    for (const auto& [mode, seconds] : {std::pair{0, 3.4}, {1, 1.7}}) {
        Fighter player;
        player.Data().battleSpeedMode = mode;
        player.Meet("1").Choose("defendButton").Choose("defendButton").MoveTo("defendButton").Hold(Key::Enter);
        // The clock is read once the button goes dark after the last order, so the time spent on
        // giving orders is not counted.
        player.WaitUntil([&] { return !player.Node("defendButton")->IsLit(); });
        const Clock& clock = player.TheGame().engine.clock;
        const double start = clock.realTime;
        player.AwaitOrders();
        EXPECT_NEAR(clock.realTime - start, seconds, 0.1);
    }
}

TEST(Panels, TheSkillListCoversNoEnemy) {
    for (const auto& [enemies, crowded] : {std::pair{"1_1_1", false}, {"1_1_1_1", true}, {"1_1_1_1_1", true}}) {
        Fighter player;
        player.Meet(enemies).Choose("skillButton");
        EXPECT_EQ(player.Node("enemyAreaContainer")->State() == "crowded", crowded) << "three foes have room";
        const Rect lastEnemy = player.Node("enemyAreaContainer")->Children().back()->ScreenRect();
        // The last foe's right edge must not pass the left edge of the list. The crowded layout,
        // used from four foes on, has to keep this true for five as well.
        EXPECT_LE(lastEnemy.Right(), player.Node("skillCommandArea")->ScreenRect().x) << enemies;
    }
}

TEST(Panels, ShowHeartsWeaponsModifiersAndCyclingPortraits) {
    Fighter player;
    // The names between the "&" are pictures shown in turn. The one that does not exist is
    // reported and skipped, so wolf and boar alternate, a second each. The tables are changed
    // before the battle is met.
    player.TheGame().masterData.enemyDataList[0].image = "wolf&nothing&boar.png";
    player.TheGame().masterData.enemyDataList[0].weapon_type = 0;
    player.TheGame().masterData.FindAlly(fixture::kKeiji)->weapon_type = 4;
    player.Meet("busho401_busho201_1");
    const auto picture = [&](std::string_view node) { return player.Node<ui::Image>(node)->PictureName(); };
    EXPECT_EQ(player.Text("enemy0"), "Maeda Keiji  Lv2");
    // The heart marks the officer who serves no one; the other officer and the bandit have none.
    EXPECT_TRUE(player.IsVisible("enemy0/Heart"));
    EXPECT_FALSE(player.IsVisible("enemy1/Heart") || player.IsVisible("enemy2/weaponIcon"));
    EXPECT_EQ(picture("enemy1/weaponIcon"), "Images/Icons/weapon_cavalry");
    EXPECT_EQ(picture("enemy0/weaponIcon"), "Images/Icons/weapon_other") << "the last weapon type";
    EXPECT_THAT(picture("enemy0/portraitImage"), ::testing::StartsWith("Images/Ally/")) << "an officer's own face";
    EXPECT_TRUE(player.log.Has("Images/Enemy/nothing"));
    for (const char* shown : {"Images/Enemy/wolf", "Images/Enemy/boar", "Images/Enemy/wolf"}) {
        EXPECT_EQ(picture("enemy2/portraitImage"), shown);
        player.Wait(1);
    }

    // The modifiers are put on the field from outside the battle, so the panels must be told to
    // refresh before their icons are read.
    ModifierEngine engine(player.Field());
    for (const int member : {0, 2}) {
        for (const char* buff : {"spd+10%", "atk+20%", "spell+9%"}) engine.Apply(AllyAt(member), ModType::Buff, buff);
        for (const char* debuff : {"atk-20%", "def-10%"}) engine.Apply(AllyAt(member), ModType::Debuff, debuff);
    }
    engine.Apply(AllyAt(1), ModType::Buff, "spell+10%");
    engine.Apply(AllyAt(1), ModType::Debuff, "spd-10%");
    player.TheGame().engine.scenes.Controller<BattleManager>()->RefreshAllAllyHPBars();
    const auto icons = [&](const std::string& member) {
        std::vector<std::string> pictures;
        for (const ui::Ref<>& icon : player.Node(member + "/BuffIconPanel")->Children())
            pictures.push_back(icon.As<ui::Image>()->PictureName());
        return pictures;
    };
    for (const char* member : {"ally0", "ally2"}) {
        // Five modifiers leave two icons: atk+20% and atk-20% together show none, and neither does
        // spell+9%, while 10% is enough for spd and def.
        EXPECT_THAT(icons(member), ElementsAre("Images/Icons/debuff_def", "Images/Icons/buff_spd")) << member;
    }
    EXPECT_THAT(icons("ally1"), ElementsAre("Images/Icons/buff_spell", "Images/Icons/debuff_spd"));

    AllyStatus& hero = player.Ally(0);
    // A quarter itself still counts as low and one point more does not. Division rounds down, so
    // this also holds when the maximum is no multiple of four.
    hero.currentHP = hero.current_maxHP / 4;
    EXPECT_EQ(player.Step().Node("ally0/hpRow")->State(), "low") << "a quarter of his HP left";
    hero.currentHP += 1;
    EXPECT_EQ(player.Step().Node("ally0/hpRow")->State(), "");
    hero.currentMP = hero.current_maxMP / 2;
    EXPECT_FLOAT_EQ(player.Step().Node<ui::Image>("ally0/mpNowImage")->Fill(),
                    static_cast<float>(hero.currentMP) / static_cast<float>(hero.current_maxMP));

    // A lord whose house has fallen serves no one, but a foe who only bears his number is no officer.
    player.TheGame().masterData.FindAlly(fixture::kNobunaga)->shikanID = 0;
    // A bare number names a plain enemy; an officer would be written with "busho" before it.
    player.Meet("101");
    EXPECT_FALSE(player.IsVisible("enemy0/Heart"));
}

}  // namespace
}  // namespace gorvane::testing
