/*
 * Checks the price and result of training an officer and the reasons for which he is turned away.
 * Train takes the gold and raises the level in one call, or returns false with level, gold and
 * experience as they were; RefusalToTrain is a separate question that measures him against the
 * hero.
 */
#include "town/rules/training.h"

#include <gmock/gmock.h>

#include "support/fixture_world.h"

namespace gorvane::testing {
namespace {

using namespace fixture;

class TrainingRules : public ::testing::Test {
protected:
    TrainingRules() { world.StartAs(kOda); }

    AllyStatus& Ally(int charaId) { return *world->roster.Find(charaId); }

    FixtureWorld world;
};

TEST_F(TrainingRules, PaysForTheLevelHeHasAndGrantsTheNext) {
    struct Case {
        int level, goldPerLevel, gold;
        bool trained;
        int levelAfter, goldAfter;
    };
    // The price is the level times goldPerLevel: 4 x 50 = 200 is just enough and 199 is not, and
    // level 37 leaves 2000 - 1850 = 150. Level 0 pays and rises as level 1, ending at 2. A
    // negative rate costs nothing and pays nothing out.
    const Case cases[] = {
        {4, 50, 200, true, 5, 0}, {4, 50, 199, false, 4, 199},   {0, 50, 50, true, 2, 0},
        {4, -10, 0, true, 5, 0},  {37, 50, 2000, true, 38, 150},
    };
    for (const Case& c : cases) {
        AllyStatus& hideyoshi = Ally(kHideyoshi);
        hideyoshi.current_level = c.level;
        hideyoshi.sum_exp = 0;
        world->roster.gold = c.gold;
        EXPECT_EQ(Train(*world, hideyoshi, c.goldPerLevel), c.trained) << c.level << " " << c.gold;
        EXPECT_EQ(hideyoshi.current_level, c.levelAfter) << c.level << " " << c.gold;
        EXPECT_EQ(world->roster.gold, c.goldAfter) << c.level << " " << c.gold;
        // Level L starts at 10 x L x (L - 1) experience, so reaching 5 gives 200.
        EXPECT_EQ(hideyoshi.sum_exp, c.trained ? 10 * c.levelAfter * (c.levelAfter - 1) : 0) << c.level;
    }
}

TEST_F(TrainingRules, NeverTakesExperienceAway) {
    AllyStatus& katsuie = Ally(kKatsuie);
    katsuie.current_level = 2;
    katsuie.sum_exp = 5000;
    world->roster.gold = 100;
    ASSERT_TRUE(Train(*world, katsuie, 50));
    // Level 3 starts at 60 experience; he already has 5000, and the larger figure stays.
    EXPECT_EQ(katsuie.sum_exp, 5000);
}

TEST_F(TrainingRules, StopBelowTheHerosLevelUnlessThereIsNoHero) {
    Ally(kNobunaga).current_level = 10;
    struct Case {
        int charaId, level;
        TrainingRefusal expected;
    };
    const Case cases[] = {
        {kNobunaga, 10, TrainingRefusal::IsHero},
        {kKatsuie, 10, TrainingRefusal::AtHerosLevel},
        {kKatsuie, 11, TrainingRefusal::AtHerosLevel},
        {kKatsuie, 9, TrainingRefusal::None},
    };
    for (const Case& c : cases) {
        Ally(c.charaId).current_level = c.level;
        EXPECT_EQ(RefusalToTrain(*world, Ally(c.charaId)), c.expected) << c.charaId << " at " << c.level;
    }

    // No hero is found under this id, so there is no level to stay below.
    world->gameData.mainCharaId = 999;
    Ally(kKatsuie).current_level = 90;
    EXPECT_EQ(RefusalToTrain(*world, Ally(kKatsuie)), TrainingRefusal::None);

    Ally(kKatsuie).party_flag = AllyJob::Fallen;
    EXPECT_EQ(RefusalToTrain(*world, Ally(kKatsuie)), TrainingRefusal::Fallen) << "the rebel put down";
}

}  // namespace
}  // namespace gorvane::testing
