/*
 * Checks the numbers behind the characters: stats and their bonuses, experience, party membership
 * and order, and the random sources. Tests write fields of the game data, the tables, an item or a
 * character directly and then call Refresh or RefreshAllFinalStats, because derived values such as
 * def and current_maxHP are stored and follow only on recalculation. Equipping an item and gaining
 * experience recalculate by themselves. The expected numbers rest on the rows of FixtureWorld, so
 * a changed row there changes them too.
 */
#include <climits>

#include <gmock/gmock.h>

#include "support/fixture_world.h"
#include "support/log_capture.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using ::testing::ElementsAre;
using ::testing::FieldsAre;

// Each test gets its own world, started as Oda with Nobunaga as hero and Katsuie and Hideyoshi in
// the party, so edits to tables and game data do not leak into the next test.
class Characters : public ::testing::Test {
protected:
    Characters() { world.StartAs(kOda); }

    // Dereferences the result of Find unchecked, so the id must already be in the roster; others
    // have to be recruited first.
    AllyStatus& Ally(int charaId) { return *world->roster.Find(charaId); }

    std::vector<int> Party() {
        std::vector<int> ids;
        for (const AllyStatus* ally : world->roster.GetOrderedPartyAllies()) ids.push_back(ally->chara_id);
        return ids;
    }

    FixtureWorld world;
};

TEST(Stats, ScaleWithLevelInSinglePrecision) {
    // The values fit half the stat at level 1 plus a twentieth for each level above it, rounded
    // up: 22.5 gives 23, 42.75 gives 43, and level 11 reaches the full 45.
    EXPECT_EQ(CalcScaledStat(45, 1), 23);
    EXPECT_EQ(CalcScaledStat(45, 10), 43);
    EXPECT_EQ(CalcScaledStat(45, 11), 45);
    // In double precision this is a hair above 12.
    EXPECT_EQ(CalcScaledStat(20, 3), 12);
    // The largest inputs must stay at the limit of int and not overflow.
    EXPECT_EQ(CalcScaledStat(INT_MAX, INT_MAX), INT_MAX);
}

TEST_F(Characters, BaseBonusesAreScaledAndFinalValuesAreNot) {
    AllyStatus& hero = Ally(kNobunaga);
    hero.subBonusPower = 3;
    hero.sessionBonusPower = 2;
    world.Equip(hero, "c_101");
    world.Equip(hero, "w_101");
    world.Equip(hero, "r_001");
    // The raw 105 already contains the base bonuses and is halved at level 1 to 52.5, kept as 53.
    // The further 40 in atk is added whole, after the scaling.
    EXPECT_THAT(std::tie(hero.raw_power, hero.current_power, hero.atk), FieldsAre(105, 53, 93));
    EXPECT_THAT(std::tie(hero.spell, hero.spd, hero.def, hero.resist_holy), FieldsAre(45 + 15, 40 + 7, 0, 20));
    EXPECT_EQ(hero.GetInitialPower(), 92);
}

TEST_F(Characters, PrefixRatiosAddUpAndFlatAmountsIgnoreAPercentSign) {
    // Mixes the forms the parser must cope with: an entry without a colon, blanks around a value,
    // quotes around an entry, a value that is no number and an unknown stat.
    world->masterData.prefixDataList.push_back(
        {.prefix_id = 9, .prefix_bonus = "none,def: +50% ,\"maxHP:+20%\",spd:abc,x:1"});
    AllyStatus& hero = Ally(kNobunaga);
    world.Equip(hero, "a_001", 0, 2);
    EXPECT_EQ(hero.def, 18);

    const LogCapture log;
    world.Equip(hero, "s_001", 0, 9);
    // The higher maximum of 120 does not heal: currentHP stays at 100.
    EXPECT_THAT(std::tie(hero.def, hero.spd, hero.current_maxHP, hero.currentHP), FieldsAre(48, 35, 120, 100));
    // One problem in all: the unreadable number counts as 0 and is reported, while the entry
    // without a colon and the unknown stat are passed over silently.
    EXPECT_THAT(log.problems, ElementsAre("[AllyStatus] ParseRatio failed for \"abc\" -> 0"));
}

TEST_F(Characters, APrefixRaisesByItsExactShareWithoutAStrayPoint) {
    AllyStatus& hero = Ally(kNobunaga);
    const int invId = world.Equip(hero, "a_001", 0, 9);
    // Shares round up, as 7 with 5% is 7.35 and gives 8. A product a hair above a whole number
    // would therefore gain a point: 25 with 8% must be 27, not 28. The fourth row adds two shares
    // before applying them, 50 with 18% being 59.
    for (const auto& [bonus, base, raised] : {std::tuple{"def:0.08", 25, 27},
                                              {"def:8%", 75, 81},
                                              {"def:0.18", 50, 59},
                                              {"def:0.1,def:0.08", 50, 59},
                                              {"def:-0.15", 20, 17},
                                              {"def:0.05", 7, 8}}) {
        // Replaces the row under the id the worn armour already carries, so Refresh picks up the
        // new share without equipping again.
        world->masterData.prefixDataList = {{.prefix_id = 9, .prefix_bonus = bonus}};
        world->inventory.Find(invId)->final_def = base;
        world->roster.Refresh(hero);
        EXPECT_EQ(hero.def, raised) << bonus << " on " << base;
    }
    world->masterData.prefixDataList = {{.prefix_id = 9, .prefix_bonus = ""}};
    world->roster.Refresh(hero);
    const int plainSpeed = hero.spd;
    world->masterData.prefixDataList = {{.prefix_id = 9, .prefix_bonus = "spd:0.5"}};
    world->roster.Refresh(hero);
    EXPECT_GT(hero.spd, plainSpeed) << "a speed share raises speed too";
}

TEST_F(Characters, FarmingHelpsOnlyThePartyAndPoolsShrinkWithTheirMaxima) {
    AllyStatus& ally = Ally(kKatsuie);
    world->gameData.agriBonus = 10;
    world->gameData.otherMaxMPBonus = 0.5f;
    world->roster.RefreshAllFinalStats();
    ally.RestoreFully();
    // The farming bonus of 10 is a percentage: 95 becomes 104.5, kept as 105.
    EXPECT_THAT(std::tie(ally.currentHP, ally.currentMP), FieldsAre(105, 30));

    // Leaving the party takes the farming bonus away at the next Refresh, and current HP is cut
    // from 105 to the new maximum of 95. The MP bonus does not depend on membership, so 30 stays.
    ally.party_flag = AllyJob::Agriculture;
    world->roster.Refresh(ally);
    EXPECT_THAT(std::tie(ally.current_maxHP, ally.currentHP, ally.currentMP), FieldsAre(95, 95, 30));
}

TEST_F(Characters, FarmingAddsItsWholePerCentWithoutAStrayPoint) {
    AllyStatus& ally = Ally(kKatsuie);
    world->gameData.agriBonus = 20;
    // Rounded up like the prefixes: 7 with 20% is 8.4 and gives 9, while 25 must give exactly 30.
    for (const auto& [base, raised] : {std::pair{25, 30}, {500, 600}, {95, 114}, {7, 9}}) {
        ally.base_maxHP = base;
        world->roster.Refresh(ally);
        EXPECT_EQ(ally.current_maxHP, raised) << base;
    }
}

TEST_F(Characters, ExperienceRaisesSeveralLevelsAtOnce) {
    AllyStatus& ally = Ally(kKatsuie);
    ally.currentHP = 1;
    // Level 2 needs 20 experience in total, so 19 leaves one to go.
    EXPECT_FALSE(ally.AddExp(19, world->statSources).LeveledUp());
    EXPECT_EQ(ally.GetExpToNextLevel(world->masterData), 1);
    EXPECT_THAT(ally.EnumerateLearnedSkills(), ElementsAre("槍突き"));

    // The total of 300 reaches level 6 in one call; the result holds the level before and the
    // level after. HP goes from 1 to the new maximum, not up by the difference.
    EXPECT_THAT(ally.AddExp(281, world->statSources), FieldsAre(1, 6));
    EXPECT_THAT(std::tie(ally.currentHP, ally.current_maxHP, ally.atk), FieldsAre(155, 155, 34));
    EXPECT_THAT(ally.EnumerateLearnedSkills(), ElementsAre("槍突き", "強撃"));
}

TEST_F(Characters, TheSkillOfALevelIsLearnedOnReachingIt) {
    AllyStatus& ally = Ally(kKatsuie);
    // Level 5 needs 200 in total: 199 stops at level 4 without the skill, and the single point
    // after it brings both.
    EXPECT_THAT(ally.AddExp(199, world->statSources), FieldsAre(1, 4));
    EXPECT_THAT(ally.EnumerateLearnedSkills(), ElementsAre("槍突き"));
    EXPECT_THAT(ally.AddExp(1, world->statSources), FieldsAre(4, 5));
    EXPECT_THAT(ally.EnumerateLearnedSkills(), ElementsAre("槍突き", "強撃"));
}

TEST_F(Characters, ALevelUpFillsThePoolsToTheirRaisedMaxima) {
    AllyStatus& ally = Ally(kKatsuie);
    world->gameData.agriBonus = 10;
    world->gameData.otherMaxMPBonus = 0.5f;
    world->roster.RefreshAllFinalStats();
    // Nearly empty pools make the refill visible. The maxima must include the farming and MP
    // bonuses before the pools are filled, or they would end below them.
    ally.currentHP = ally.currentMP = 1;
    ASSERT_TRUE(ally.AddExp(281, world->statSources).LeveledUp());
    EXPECT_THAT(std::tie(ally.currentHP, ally.currentMP), FieldsAre(ally.current_maxHP, ally.current_maxMP));
}

TEST_F(Characters, ExperienceAndGoldStopAtTheirLimits) {
    AllyStatus& hero = Ally(kNobunaga);
    EXPECT_THAT(hero.AddExp(INT_MAX, world->statSources), FieldsAre(1, 40));
    // The total already stands at INT_MAX, so a plain addition would overflow, which is undefined
    // for a signed int; it has to stop at the limit instead.
    EXPECT_FALSE(hero.AddExp(INT_MAX, world->statSources).LeveledUp());
    EXPECT_EQ(hero.sum_exp, INT_MAX);
    // Level 40 has no next level, and the answer is 0, not a negative distance.
    EXPECT_EQ(hero.GetExpToNextLevel(world->masterData), 0);
    world->roster.AddGold(INT_MAX);
    EXPECT_EQ(world->roster.gold, INT_MAX);
}

TEST_F(Characters, GearAddsToEveryResistance) {
    AllyStatus& hero = Ally(kNobunaga);  // fire 20, ice 0, light 0, holy 10
    InventoryRecord& plate = *world->inventory.Find(world.Equip(hero, "a_002"));
    // Four different amounts, so two resistances mixed up would show: 20 + 3, 0 + 4, 0 + 5 and 10
    // + 6.
    std::tie(plate.final_resist_fire, plate.final_resist_ice, plate.final_resist_light, plate.final_resist_holy) =
        std::tuple(3, 4, 5, 6);
    world->roster.Refresh(hero);
    EXPECT_THAT(std::tie(hero.resist_fire, hero.resist_ice, hero.resist_light, hero.resist_holy),
                FieldsAre(23, 4, 5, 16));
}

TEST_F(Characters, ThePartysAverageLevelCountsEveryMemberEvenALoneOne) {
    AllyStatusManager& roster = world->roster;
    Ally(kNobunaga).current_level = 7;
    Ally(kKatsuie).current_level = 4;
    Ally(kHideyoshi).current_level = 4;
    // The hero counts like the others: 7 + 4 + 4 over three is 5, and with a 1 in place of a 4 it
    // is 12 over three.
    EXPECT_EQ(roster.AveragePartyLevel(), 5);
    Ally(kHideyoshi).current_level = 1;
    EXPECT_EQ(roster.AveragePartyLevel(), 4);
    Ally(kKatsuie).party_flag = Ally(kHideyoshi).party_flag = AllyJob::None;
    EXPECT_EQ(roster.AveragePartyLevel(), 7);
    Ally(kNobunaga).party_flag = AllyJob::None;
    // An empty party has no average, which also avoids a division by zero.
    EXPECT_EQ(roster.AveragePartyLevel(), std::nullopt);
}

TEST_F(Characters, ANextLevelMissingFromTheTableIsReachedAtTheNextRowAbove) {
    std::erase_if(world->masterData.levelUpDataList, [](const LevelUpData& row) { return row.level == 3; });
    AllyStatus& ally = Ally(kKatsuie);
    ally.current_level = 2;
    ally.sum_exp = 25;
    // With the row for level 3 gone, level 4 at 120 is the next goal, so 95 are still missing.
    EXPECT_EQ(ally.GetExpToNextLevel(world->masterData), 120 - 25);
}

TEST_F(Characters, ARecruitsExperienceCatchesUpWithHisLevel) {
    AllyStatus& ally = world.Recruit(kKeiji);
    ally.current_level = 10;
    // Asking for the distance is what brings sum_exp up to level 10's own total of 900, so this
    // call has to come before the check of the total. The next level is then 200 away.
    EXPECT_EQ(ally.GetExpToNextLevel(world->masterData), 200);
    EXPECT_EQ(ally.sum_exp, 900);
}

TEST_F(Characters, ACloneHasNoBuffsAndLearnsNothing) {
    AllyStatus& hero = Ally(kNobunaga);
    world.Equip(hero, "w_001");
    hero.activeBuffs.push_back({"atk+10%", 1.1f});
    hero.current_level = 5;
    const AllyStatus clone = hero.Clone(world->statSources);
    // Computed afresh for level 5, though the hero was not refreshed after his level was set: 63
    // from power and 10 from the weapon, with nothing from the 1.1 buff.
    EXPECT_EQ(clone.atk, 63 + 10);
    EXPECT_TRUE(clone.activeBuffs.empty());
    EXPECT_THAT(clone.EnumerateLearnedSkills(), ElementsAre("強撃"));
}

TEST_F(Characters, ThePartyIsTheHeroThenTheDisplayOrder) {
    world.Recruit(kMagoichi, AllyJob::Party);
    world.Recruit(kKeiji, AllyJob::Party);
    world.Recruit(kOkuni, AllyJob::SubCommander);
    world->gameData.mainCharaId = kHideyoshi;
    // Magoichi was recruited before Keiji but stands after him, so joining order does not decide
    // here. Okuni is a sub-commander and not in the party.
    EXPECT_THAT(Party(), ElementsAre(kHideyoshi, kNobunaga, kKatsuie, kKeiji, kMagoichi));

    // Moves Nobunaga from the front of the others to their end. The same call for Hideyoshi
    // changes nothing, because the hero leads anyway and is not kept in the list.
    world->gameData.AddPartyDisplayOrderFromBar(kNobunaga);
    world->gameData.AddPartyDisplayOrderFromBar(kHideyoshi);
    Ally(kKeiji).party_flag = AllyJob::None;
    EXPECT_THAT(Party(), ElementsAre(kHideyoshi, kKatsuie, kMagoichi, kNobunaga));
    EXPECT_THAT(world->gameData.partyDisplayOrderNonHero, ElementsAre(kKatsuie, kMagoichi, kNobunaga));

    // One who joins follows all who are ordered, the last of them too, whatever their ids.
    world->gameData.AddPartyDisplayOrderFromBar(kMagoichi);
    Ally(kKeiji).party_flag = AllyJob::Party;
    EXPECT_THAT(Party(), ElementsAre(kHideyoshi, kKatsuie, kNobunaga, kMagoichi, kKeiji));
}

TEST_F(Characters, EachStartReplacesTheCompanions) {
    EXPECT_THAT(Party(), ElementsAre(kNobunaga, kKatsuie, kHideyoshi));
    EXPECT_FLOAT_EQ(world->gameData.spearDamageBonus, 0.5f / 67);

    // A reference into the table, used until the end of the test, so the list must not grow or
    // shrink in between. The flag is set to make the dismissal of this row visible.
    AllyData& lastRow = world->masterData.allyDataList.back();
    lastRow.nakama_flag = 1;
    world->roster.ApplyInitialAllyFlags_FreeStart(kMusashi, kOkuni);
    EXPECT_THAT(Party(), ElementsAre(kMusashi, kOkuni));
    EXPECT_EQ(world->masterData.FindAlly(kKatsuie)->nakama_flag, 0);
    EXPECT_EQ(lastRow.nakama_flag, 0) << "the table's last row is dismissed too";
    // Bonuses are worked out anew for the new companions, so the spear bonus of the first party
    // must not linger.
    EXPECT_EQ(world->gameData.spearDamageBonus, 0);
    EXPECT_FLOAT_EQ(world->gameData.otherMaxMPBonus, 1.0f / 106);

    const LogCapture log;
    // The id 77 is unknown to both calls. The second names a valid hero, so it must check the
    // companion too before dismissing anyone: the party stays as it was.
    world->roster.ApplyInitialAllyFlags(77);
    world->roster.ApplyInitialAllyFlags_FreeStart(kKeiji, 77);
    EXPECT_EQ(log.problems.size(), 2);
    EXPECT_THAT(Party(), ElementsAre(kMusashi, kOkuni));

    // A retainer at the table's end, with the house's lowest id, leads it.
    lastRow.shikanID = kTakeda;
    lastRow.chara_id = 200;
    world->roster.ApplyInitialAllyFlags(kTakeda);
    EXPECT_THAT(Party(), ElementsAre(200, kShingen, kMasakage));
}

TEST_F(Characters, ADefeatFreesEveryRetainerButTheHero) {
    world.Recruit(kKeiji, AllyJob::Party).shikanID = 0;
    // A shikanID of 0 means having no lord, so releasing 0 must not throw out Keiji, who serves
    // nobody.
    world->roster.ReleaseBushoFromDaimyo(0);
    world->roster.ReleaseBushoFromDaimyo(kOda);
    EXPECT_THAT(Party(), ElementsAre(kNobunaga, kKeiji));
    EXPECT_EQ(world->masterData.FindAlly(kKatsuie)->shikanID, 0);
    EXPECT_EQ(world->masterData.FindAlly(kNobunaga)->shikanID, kOda);
    EXPECT_EQ(world->masterData.FindAlly(kShingen)->shikanID, kTakeda);
}

TEST(Roster, FindsItsHeroAmongTheCreatedOnes) {
    FixtureWorld world;
    EXPECT_EQ(world->roster.EnsureMainCharaJoinedAndInParty(), nullptr);

    world->masterData.allyDataList.push_back({.chara_id = 30004});
    world->masterData.allyDataList.push_back({.chara_id = 30001, .nakama_flag = 1});
    // The second call must not create the same characters again: the roster still holds two at the
    // end.
    world->roster.InitializeAllyStatus();
    world->roster.InitializeAllyStatus();
    const AllyStatus* hero = world->roster.EnsureMainCharaJoinedAndInParty();
    ASSERT_NE(hero, nullptr);
    // Chosen although the row has no nakama_flag and the other one does; the call also puts him in
    // the party.
    EXPECT_EQ(hero->chara_id, 30004);
    EXPECT_TRUE(hero->IsInParty());
    EXPECT_EQ(world->roster.allyStatusList.size(), 2);
}

TEST(StatRoller, StaysInRangeAndFollowsTheMean) {
    TruncatedNormalInt100 roller(1);
    // The roller is shared by reference, so each average continues the sequence of the one before;
    // the fixed seed makes the whole run repeatable.
    const auto average = [&](double mu) {
        constexpr int kDraws = 4000;
        double sum = 0;
        for (int draw = 0; draw < kDraws; ++draw) {
            const int value = roller.Sample(mu);
            EXPECT_TRUE(value >= 1 && value <= 100) << value;
            sum += value;
        }
        return sum / kDraws;
    };
    EXPECT_NEAR(average(50), 50.1, 1);
    // Cutting at 100 removes more of the upper side than of the lower, which pulls the average
    // well below 80.
    EXPECT_NEAR(average(80), 71.7, 1);
    // A mean far outside the range must still give values from 1 to 100, crowded towards the top.
    EXPECT_GT(average(1e9), 85);
}

TEST(Seed, DecidesEverySourceAndKeepsThemApart) {
    FixtureWorld world;
    // Builds a new Core for each call and spends battleDraws on core.random before asking the
    // other sources. The order in which the tuple's arguments are evaluated is unspecified, which
    // does no harm as long as each source keeps its own state.
    const auto draws = [&](std::uint64_t seed, int battleDraws) {
        Core core({world.files, world->settings, world.bridge, "", "", seed});
        const std::uint64_t first = core.random.Bits();
        for (int draw = 0; draw < battleDraws; ++draw) core.random.Value();
        return std::tuple(first, core.fieldEventRandom.Bits(), core.guidRandom.Guid(), core.statRoller.Sample(50));
    };
    // Five extra battle draws leave the field events, guids and stat rolls of the same seed
    // unchanged.
    EXPECT_EQ(draws(7, 0), draws(7, 5));
    EXPECT_NE(draws(7, 0), draws(8, 0));
    // Sources of one seed must also differ from each other, or battles and field events would run
    // on the same numbers.
    EXPECT_NE(std::get<0>(draws(7, 0)), std::get<1>(draws(7, 0)));
}

}  // namespace
}  // namespace gorvane::testing
