/*
 * Plays through two scenes entered from the map: the climb of a castle, floor by floor, and the
 * warp to a castle already held. In the dungeon a press reads the intro, each roll types its text
 * and applies its effect, and the garrison's battle follows; BattleEnd_AdvanceFloor then takes the
 * climb on. The warp lists the castles, asks its question and either moves the hero or gives the
 * cursor back. Traveller can be handed files by name and content, which the game then reads as its
 * data.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "support/folders.h"
#include "traveller.h"
#include "worldmap/dungeon_manager.h"

namespace gorvane::testing {
namespace {

using ::testing::_;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Standing alone, this header makes a valid table with no events in it.
constexpr std::string_view kEventHeader =
    "event_id,dungeon_event_type,dungeon_event_text,dungeon_event_effect,dungeon_event_text_en\n";

TEST(Dungeon, EachRollTakesOnePressEvenWhileItsTextIsBeingTyped) {
    Traveller player({{"dungeon_event_master.csv",
                       std::string(kEventHeader) + "1,good,ja,get_gold_2*lv,You find a chest with {amount} gold.\n"}});
    player.Data().typewriterEnabled = true;
    player.Data().currentDungeonID = 2;
    // The text goes into each row, which saves looking up the one for castle 2. Its \\n is two
    // characters that the scene shows as a line break.
    for (DungeonData& castle : player.TheGame().masterData.dungeonDataList) {
        castle.dungeon_text_en = "The seat of Kai.\\nIts lord waits.";
    }
    player.Open("Dungeon");
    EXPECT_EQ(player.Text("dungeonTextText"), "The seat of Kai.\nIts lord waits.");
    player.Submit();
    EXPECT_EQ(player.Text("eventText"), "You press on into the castle.\nWill fortune smile or frown?");
    player.Wait(2);
    EXPECT_EQ(player.Node<ui::Image>("DungeonRoll1")->GetColor(), (ui::Color{0, 0, 1, 1}));
    // After two seconds the roll is over and the typing has just begun; the gold is not paid yet.
    EXPECT_LT(player.Node<ui::Label>("eventText")->VisibleText().size(), 10u);
    EXPECT_EQ(player.TheGame().roster.gold, 100);

    // One press shows the rest of the text at once and pays the 60 gold, 100 to 160.
    player.Submit();
    EXPECT_EQ(player.Node<ui::Label>("eventText")->VisibleText(), "You find a chest with 60 gold.");
    EXPECT_EQ(player.TheGame().roster.gold, 160);
    EXPECT_THAT(player.Heard(), Contains("type")) << "a text is typed aloud";
    EXPECT_THAT(player.Wait(0.5f).Heard(), ElementsAre("enter")) << "the press that read it, once the roll is over";

    player.WaitFor("nextMark").Submit().WaitFor("nextMark");
    // The second roll pays the same 60 again, and the garrison shows itself after it.
    EXPECT_EQ(player.TheGame().roster.gold, 220);
    EXPECT_THAT(player.Text("eventText"), HasSubstr("garrison"));
    player.Submit().WaitForScene("Battle");
    // The dungeon stays loaded beneath the battle, since its controller is what carries the climb
    // on once the battle is won.
    EXPECT_TRUE(player.TheGame().engine.scenes.IsLoaded("Dungeon"));
}

TEST(Dungeon, ACastleOfOneFloorIsClimbedAndLeftAMomentAfterItsBattleIsWon) {
    Traveller player;
    player.Data().currentDungeonID = 999;
    player.Open("Dungeon");
    EXPECT_EQ(player.Node("floorPanel")->ChildCount(), 1);
    EXPECT_FALSE(player.Sees("There is no way onward."));

    player.PressUntil(Key::Enter, [&] { return player.Scene() == "Battle"; });
    // Called directly in place of fighting the battle out. With one floor there is nothing left to
    // climb, so it ends the visit.
    player.TheGame().engine.scenes.Controller<DungeonManager>()->BattleEnd_AdvanceFloor();
    EXPECT_EQ(player.Node<ui::Label>("eventText")->VisibleText(), "Victory!");
    EXPECT_NE(player.Step(15).Scene(), "MainMap") << "a pause first";
    // And no press: the one that began the battle still counts.
    player.WaitForScene("MainMap", 1);
}

TEST(Dungeon, ACastlesPictureIsFoundInEachOfItsPlaces) {
    // The bytes of a real picture are borrowed, so the copies written below can be loaded as
    // images.
    std::ifstream shipped(SourceFolder() / "data/Images/EventMap/castle_hill.jpg", std::ios::binary);
    const std::string picture{std::istreambuf_iterator<char>(shipped), {}};
    // Stops here if the source file was not read; an empty picture would make the checks below
    // fail for an unrelated reason.
    ASSERT_FALSE(picture.empty());
    for (const char* place : {"Images/Others/", ""}) {
        SCOPED_TRACE(place);
        Traveller player({{std::string(place) + "castle_elsewhere.jpg", picture}});
        player.Data().currentDungeonID = 2;
        for (DungeonData& castle : player.TheGame().masterData.dungeonDataList) {
            castle.dungeon_image = "castle_elsewhere";
        }
        player.Open("Dungeon");
        // The name is the path without its extension, which tells the two places apart.
        EXPECT_EQ(player.Node<ui::Image>("dungeonImage")->PictureName(), std::string(place) + "castle_elsewhere");
    }
}

TEST(Dungeon, OnlyTheFloorBeingClimbedIsLit) {
    Traveller player;
    player.Data().currentDungeonID = 3;
    player.Open("Dungeon");
    const auto lit = [&] {
        std::vector<bool> floors;
        for (const ui::Ref<>& floor : player.Node("floorPanel")->Children()) floors.push_back(floor->IsLit());
        return floors;
    };
    auto& climb = *player.TheGame().engine.scenes.Controller<DungeonManager>();
    climb.BattleEnd_AdvanceFloor();
    // The panel has an entry for each floor reached, not for the castle's full height: two after
    // the first battle, three after the second. The light moves to the newest.
    EXPECT_THAT(lit(), ElementsAre(false, true));
    climb.BattleEnd_AdvanceFloor();
    EXPECT_THAT(lit(), ElementsAre(false, false, true));
}

TEST(Dungeon, ARollShowsTwentyColoursAndItsTextIsTypedALetterATwentiethOfASecond) {
    Traveller player({{"dungeon_event_master.csv",
                       std::string(kEventHeader) + "1,good,ja,get_gold_2*lv,You find a chest of gold.\n"}});
    player.Data().typewriterEnabled = true;
    player.Data().currentDungeonID = 2;
    // Its colours change every tenth of a second, six frames, and the last of twenty holds until frame 109.
    player.Open("Dungeon").Submit().Step(105);
    // While the roll runs, the box passes through states that say nothing of the outcome; here it
    // reads special although the event is a good one.
    EXPECT_EQ(player.Node("DungeonRoll1")->State(), "special") << "the last of its twenty colours";
    player.Step(30);
    EXPECT_EQ(player.Node("DungeonRoll1")->State(), "good");
    // 105 + 30 - 109 = 26 frames, and 26 / 3 is between eight and nine letters; the margin of one
    // allows for where the first letter falls.
    EXPECT_NEAR(player.Node<ui::Label>("eventText")->VisibleText().size(), 9, 1) << "26 frames typed, three a letter";
}

TEST(Dungeon, MissingRowsNeverTrapThePlayer) {
    Traveller player({{"dungeon_event_master.csv", std::string(kEventHeader)}});
    player.Open("Dungeon").Heard();
    // The press that read the intro is heard, and is not taken for a reading of the first roll too.
    player.Submit().WaitFor("nextMark", 3);
    EXPECT_EQ(player.Text("eventText"), "Nothing happens.");
    EXPECT_THAT(player.Heard(), ElementsAre("enter"));
    // A push held from the last reading on does not read the next roll as well.
    player.Submit().Hold(Key::Right).Wait(3);
    EXPECT_THAT(player.Heard(), ElementsAre("enter"));
    player.Release(Key::Right);
    // Without a single event row the rolls still come to an end and the battle is reached.
    player.PressUntil(Key::Enter, [&] { return player.Scene() == "Battle"; });

    // No castle has this id, so the scene logs it and returns to the map instead of waiting for a
    // press.
    player.Data().currentDungeonID = 77;
    player.Open("Dungeon").Submit();
    EXPECT_TRUE(player.log.Has("dungeon_id=77"));
    EXPECT_EQ(player.Scene(), "MainMap");
    EXPECT_FALSE(player.Data().isDungeonBattle) << "the next battle is the map's";
    EXPECT_EQ(player.Data().turn, 1);
}

TEST(Warp, TakesTheHeroToACastleHeHoldsOnceHeSaysYes) {
    Traveller player;
    // Held in the order 3, 1 but listed by the table, Kiyosu before Kasugayama.
    player.Data().playerCastleIds = {3, 1};
    player.Data().encounterPosition = MapPosition::At({4, 4});
    EXPECT_EQ(player.Open("Warp").Text("panelParent"), "Kiyosu Castle\nKasugayama Castle");

    // Right chooses Kasugayama and Submit asks the question, which opens on Yes; the second Right
    // goes to No, and the last Submit closes it.
    player.Right().Submit().Right().Submit();
    EXPECT_FALSE(player.IsVisible("WarpKakuninPanel"));
    // Asked, cancelled and asked again: the question opens on Yes once more, although No was
    // chosen the time before.
    player.Submit().Cancel().Submit();
    EXPECT_EQ(player.Text("question"), "Fast Travel to Kasugayama Castle?");

    // Submit says yes. The Cancel straight after it comes too late to stop the journey.
    player.Submit().Cancel().WaitForScene("MainMap");
    EXPECT_THAT(player.Heard(), Contains("warp"));
    EXPECT_EQ(player.Position(), (Cell{9, 2}));
}

TEST(Warp, ListsAHeldCastleFromTheTablesLastRow) {
    Traveller player;
    player.Data().playerCastleIds = {999, 1};
    EXPECT_EQ(player.Open("Warp").Text("panelParent"), "Kiyosu Castle\nSekigahara");
}

TEST(Warp, SubmitAndCancelTogetherOnTheQuestionCancel) {
    Traveller player;
    player.Data().playerCastleIds = {3, 1};
    player.Open("Warp").Submit();
    // Both keys go down before the frame is stepped, so the question sees them together. If Submit
    // won, the hero would travel against his will.
    player.Hold(Key::Enter).Hold(Key::Escape).Step().Release(Key::Enter).Release(Key::Escape).Wait(1);
    EXPECT_FALSE(player.IsVisible("WarpKakuninPanel"));
    EXPECT_EQ(player.Scene(), "Warp");
}

TEST(Warp, TheQuestionTakesTheCursorFromTheCastlesAndGivesItBackAudibly) {
    Traveller player;
    player.Data().playerCastleIds = {3, 1};
    player.Open("Warp").Heard();

    player.Submit();
    EXPECT_THAT(player.Heard(), ElementsAre("enter")) << "the question opens";
    player.Cancel();
    EXPECT_THAT(player.Heard(), ElementsAre("enter")) << "Cancel closes it";
    // Goes to No and throws away the sounds of getting there, leaving the closing press to be
    // heard by itself.
    player.Submit().Right().Heard();
    player.Submit();
    EXPECT_THAT(player.Heard(), ElementsAre("enter")) << "No closes it";
    EXPECT_FALSE(player.IsVisible("WarpKakuninPanel"));
}

TEST(Warp, TheHintNamesTheKeysOfTheQuestionWhileItIsAsked) {
    Traveller player;
    player.Data().playerCastleIds = {3, 1};
    // Kept to compare with the hint once the question is closed.
    const std::string castles = player.Open("Warp").Text("hint");
    EXPECT_EQ(castles, "↑↓←→ Choose    Enter / Z Confirm    Esc / X Back");
    player.Submit();
    EXPECT_EQ(player.Text("hint"), "←→ Choose    Enter / Z Confirm    Esc / X Back") << "Yes and No lie side by side";
    player.Cancel();
    EXPECT_EQ(player.Text("hint"), castles);
}

TEST(Warp, ForeseesTheFieldMenuItLeadsBackTo) {
    Traveller player;
    player.Data().playerCastleIds = {3, 1};
    EXPECT_THAT(player.Open("Warp").Step(2).Foreseen(), Contains("menu"));
}

TEST(Warp, WithNoCastleItCanOnlyBeLeft) {
    Traveller player;
    player.Data().playerCastleIds.clear();
    // With an empty list this Submit has nothing to act on, and the scene stays as it is.
    player.Open("Warp").Submit();
    EXPECT_TRUE(player.IsVisible("noCastles"));
    EXPECT_EQ(player.Text("hint"), "Esc / X Back") << "no castle to choose or confirm";
    EXPECT_THAT(player.log.problems, ElementsAre("[Warp] 所有城がありません。"));
    player.Wait(5);
    EXPECT_THAT(player.log.problems, ElementsAre(_, HasSubstr("DaimyoPanel が子に見つかりません"))) << "after 5 s";
    EXPECT_EQ(player.Cancel().Scene(), "Menu1");
}

}  // namespace
}  // namespace gorvane::testing
