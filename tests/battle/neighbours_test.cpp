/*
 * Fights battles between the real map, dungeon and ending scenes and checks what those scenes make
 * of the outcome. Each test opens a real scene first, fights, and then waits for the scene that
 * should follow. What is compared is the state found there: the hero's cell, the owner of a
 * castle, the text of a save slot or the first picture of an ending.
 */
#include <gmock/gmock.h>

#include "fighter.h"
#include "worldmap/player_controller.h"

namespace gorvane::testing {
namespace {

Cell HeroCell(Player& player) {
    return player.WaitForScene("MainMap").TheGame().engine.scenes.Controller<PlayerController>()->GridPosition();
}

TEST(Neighbours, TheMapPutsTheHeroWhereTheBattleSays) {
    constexpr Cell kEncounter{4, -5};
    Fighter player(1, Fighter::Neighbours::Real);
    player.Open("MainMap");
    const Cell home = HeroCell(player);
    // The encounter is set anew each time because a battle's end may move it: after a defeat it is
    // home. It must be in place before the battle opens, as the outcome is measured against it.
    const auto meetInTheField = [&]() -> Fighter& {
        player.Data().encounterPosition = MapPosition::At(kEncounter.Centre());
        player.Open("Battle");
        return player;
    };
    EXPECT_EQ(HeroCell(meetInTheField().Choose("runButton")), kEncounter);
    EXPECT_EQ(HeroCell(meetInTheField().Lose()), home);
    EXPECT_EQ(HeroCell(meetInTheField().Win()), kEncounter);
}

TEST(Neighbours, AfterALostSiegeASaveResumesAtHomeAsTheSlotSays) {
    Fighter player(1, Fighter::Neighbours::Real);
    player.Data().typewriterEnabled = false;
    player.Open("MainMap");
    const Cell home = HeroCell(player);
    // Starts the count far below zero so that the four presses to the right end at the castle and
    // not in a chance encounter.
    player.Data().stepsSinceLastEncounter = -1000;
    for (int step = 0; step < 4; ++step) player.Press(Key::Right).Step(4);
    player.Submit().WaitForScene("Dungeon");
    player.PressUntil(Key::Enter, [&] { return player.Scene() == "Battle"; }).WaitFor("commandHint");
    player.Lose();
    ASSERT_EQ(HeroCell(player), home);

    player.Submit().Choose("saveButton").Submit(2).Restart().Open("Title");
    EXPECT_THAT(player.Submit().Choose("continueGameButton").Text("loadDataPanel/slots"),
                ::testing::HasSubstr("Kiyosu Castle"));
    player.Submit(2);
    EXPECT_EQ(HeroCell(player), home) << "not on the castle that held out";
}

TEST(Neighbours, WinningEveryFloorTakesTheCastle) {
    Fighter player(1, Fighter::Neighbours::Real);
    player.Data().currentDungeonID = fixture::kTakeda;
    player.Open("Dungeon");
    for (int floor = 1; floor <= 2; ++floor) {
        player.PressUntil(Key::Enter, [&] { return player.TheGame().fader.IsLoading(); }).WaitFor("commandHint");
        player.Win();
    }
    player.WaitForScene("MainMap").WaitFor("castleClearPanel");
    EXPECT_EQ(player.TheGame().strategyData.FindShiro(fixture::kTakeda)->shiro_daimyo, fixture::kOda);
}

TEST(Neighbours, TheLastBattleOfACampaignLeadsIntoItsEnding) {
    const auto expectEnding = [](Player& player, const char* firstPicture) {
        player.WaitForScene("Ending").WaitFor("nextMark");
        EXPECT_EQ(player.Node<ui::Image>("imageArea")->PictureName(), firstPicture);
        EXPECT_THAT(player.Text("textArea"), ::testing::HasSubstr("Oda Nobunaga"));
        player.PressUntil(
            Key::Enter, [&] { return player.IsVisible("lastCredit"); }, 2000);
    };

    Fighter victor(30, Fighter::Neighbours::Real);
    victor.Open("MainMap");
    victor.Meet("", "shiro999");
    // The battle comes in three phases, and each Win() reads on until its own battle is gone, so
    // the third call is the one that leads to the ending.
    for (int phase = 1; phase <= 3; ++phase) victor.Win();
    expectEnding(victor, "Images/Ending/ending_field");

    Fighter betrayed(1, Fighter::Neighbours::Real);
    betrayed.Open("MainMap");
    expectEnding(betrayed.Meet("busho103", "honnouji").Lose(), "Images/Ending/ending_flames");
}

}  // namespace
}  // namespace gorvane::testing
