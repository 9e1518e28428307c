/*
 * Plays the forge, scene "Forge", from the order to the finished item, checking gold and inventory
 * next to the panels. An order leads to a question with the price, then to reels that stop by
 * themselves, then to a result that is taken or tried again for the same price. A new item costs
 * 25 gold and a reforged sword 500, out of 1000 unless a test sets less. Reforging passes through
 * the picker, scene "Menu2", which hands the chosen item's id back to the forge.
 */
#include <set>

#include "in_town.h"
#include "support/square_text.h"
#include "town/forge/forge_manager.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class Forge : public InTown {
protected:
    // The extra 0.2 s keeps the next press from being ignored, as one that follows a change of
    // panel too closely can be.
    Player& WaitForResult() { return player.WaitFor("postConfirmPanel").Wait(0.2f); }
    /// As the equipment screen does when an item was picked.
    Player& ReturnWith(int invId) {
        // Must be set before the scene opens, since the forge learns from it which item was
        // picked.
        game.handOver.menu2.ForgePickedInvId = invId;
        return player.Open("Forge");
    }
    // Counts the whole kind, including what is already owned: with one sword there, Fill("w_001",
    // 27) adds 26.
    void Fill(std::string_view itemId, int count) {
        while (game.inventory.CountByType(GetItemType(itemId)) < count) game.inventory.AddItemFromParams(itemId, 0, 0);
    }

    std::vector<InventoryRecord>& items = game.inventory.inventoryList;
    int& gold = game.roster.gold;
};

TEST_F(Forge, ChargesOnceForEachTryAndGivesOnlyTheItemThatIsTaken) {
    gold = 50;
    Enter("forgeButton", "Forge").Submit().Submit().Heard();
    EXPECT_EQ(gold, 25);
    // These seven presses fall while the reels spin and do nothing: what is heard is three reels
    // stopping and the result's "enter".
    player.Submit(3).Cancel(3).Right();
    WaitForResult();
    EXPECT_THAT(player.Heard(), ElementsAre("reel_stop", "reel_stop", "reel_stop", "enter"));

    // Right reaches the second try, which takes the last 25 gold.
    player.Cancel().Right().Submit();
    WaitForResult().Right();
    EXPECT_EQ(player.Text("goldText"), "0 gold") << "the last of it was enough";
    // With nothing left for a third try, Right cannot leave the button that takes the item.
    EXPECT_TRUE(player.Node("btnAcquire")->IsLit());
    // Two tries are paid for, yet the inventory still holds the two items it began with.
    EXPECT_EQ(items.size(), 2);

    const std::string shown = player.Text("resultText");
    player.Submit();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.back().displayName, shown);
    EXPECT_EQ(gold, 0);
    EXPECT_FALSE(player.IsVisible("messageText"));
    ExpectCancelLeadsToTown();
}

TEST_F(Forge, YesCannotBeChosenWithoutTheGold) {
    // One short of the price of 25.
    gold = 24;
    Enter("forgeButton", "Forge").Submit().Left();
    EXPECT_TRUE(player.Node("confirmNoButton")->IsLit());

    // The second press comes too soon after the main panel's return.
    player.Hold(Key::Enter).Step(2).Release(Key::Enter).Step(2).Submit();
    EXPECT_TRUE(player.IsVisible("mainPanel"));

    player.Submit();
    // The cursor cannot reach Yes, so the handler is called directly to show that it checks the
    // gold itself.
    game.engine.scenes.Controller<ForgeManager>()->OnPressYesButton();
    EXPECT_EQ(player.Step().Text("messageText"), "You do not have enough gold.");
    EXPECT_EQ(gold, 24);
}

TEST_F(Forge, AStickFlickedStraightBackAcrossMovesOnlyOnceItsRepeatIsDue) {
    Enter("forgeButton", "Forge").Step(2);
    // The stick stays where it is put until the next call, so no frame sees it pass the middle.
    const auto lean = [&](float x) { player.Device().input.MoveStick({x, 0}); };
    lean(1);
    ASSERT_TRUE(player.Step().Node("mainRerollButton")->IsLit());

    // As a stick that springs back past the middle between two frames.
    lean(-1);
    EXPECT_TRUE(player.Step(4).Node("mainRerollButton")->IsLit()) << "not a new push";
    EXPECT_FALSE(player.Wait(0.3f).Node("mainRerollButton")->IsLit()) << "0.3 s after the new push";
    lean(1);
    EXPECT_FALSE(player.Step(2).Node("mainRerollButton")->IsLit()) << "nor is a flick back after a held move";
    EXPECT_TRUE(player.Wait(0.15f).Node("mainRerollButton")->IsLit()) << "0.12 s after a move made while held";
    lean(0);
}

TEST_F(Forge, IsHeardOrderingAndLeaving) {
    Enter("forgeButton", "Forge").Step(12).Heard();
    player.Submit();
    EXPECT_THAT(player.Heard(), ElementsAre("confirm")) << "a new item, with its price asked";
    player.Submit();
    EXPECT_THAT(player.Heard(), ElementsAre("confirm")) << "the price agreed to";
    // Takes the item, waits until the main panel accepts presses, moves to Reforge and drops the
    // sounds made so far.
    WaitForResult().Submit().Wait(0.2f).Right().Heard();
    player.Submit().WaitForScene("Menu2");
    EXPECT_THAT(player.Heard(), ElementsAre("confirm")) << "a reforge, with its item to pick";
    player.Cancel().WaitForScene("Forge").Step(12).Heard();
    player.Cancel().WaitForScene("Town");
    EXPECT_THAT(player.Heard(), Contains("cancel"));
}

TEST_F(Forge, CancelOnTheQuestionIsHeardGoingBackToTheMainPanel) {
    Enter("forgeButton", "Forge").Submit().Heard();
    ASSERT_TRUE(player.IsVisible("confirmPanel"));
    player.Cancel();
    EXPECT_THAT(player.Heard(), ElementsAre("cancel"));
    EXPECT_TRUE(player.IsVisible("mainPanel"));
}

TEST_F(Forge, ForeseesThePickerWhileTheCursorIsOnReforgeAndTheTownOtherwise) {
    Enter("forgeButton", "Forge").Step(2);
    EXPECT_THAT(player.Foreseen(), Contains("town"));
    player.Right();
    // The town must disappear from the forecast as well as the picker appear in it.
    EXPECT_THAT(player.Foreseen(), AllOf(Contains("equipment"), Not(Contains("town"))));
    player.Left();
    EXPECT_THAT(player.Foreseen(), AllOf(Contains("town"), Not(Contains("equipment"))));
}

TEST_F(Forge, ReforgesAnItemPickedOnTheEquipmentScreen) {
    // Somebody other than the hero, so that the check below proves the picker changed it.
    data.selectedAllyID = kKatsuie;
    Enter("forgeButton", "Forge").Right().Submit().WaitForScene("Menu2");
    EXPECT_EQ(data.selectedAllyID, kNobunaga) << "the picker shows the hero";
    EXPECT_THAT(player.Step().Foreseen(), Contains("forge")) << "the forge, which the picker leads back to";
    player.Submit().Right().Hold(Key::Enter).Step(2).Release(Key::Enter).Step(2);
    ASSERT_EQ(player.Scene(), "Forge");
    EXPECT_EQ(player.Text("subjectText"), "Sword");

    // A double press in the picker does not pay.
    player.Submit();
    EXPECT_EQ(gold, 1000);
    player.Submit().Heard();
    EXPECT_EQ(WaitForResult().Text("reelBaseText"), "Sword") << "the item itself, on a reel that does not spin";
    player.Submit();
    // Two stops, not three, because the item's own reel stands still; the first "enter" comes with
    // the result, the second with taking it.
    EXPECT_THAT(player.Heard(), ElementsAre("reel_stop", "reel_stop", "enter", "enter"));
    EXPECT_EQ(gold, 500);
    // The old item is gone, and its successor, of the same item_id, stands at the end of the
    // inventory.
    EXPECT_EQ(game.inventory.Find(1), nullptr);
    EXPECT_EQ(items.back().item_id, "w_001");
    EXPECT_EQ(player.Text("messageText"), items.back().displayName + " is ready.");
}

TEST_F(Forge, TheItemReelSpinsThroughTheRareItemsToo) {
    Enter("forgeButton", "Forge").Submit(2);
    std::set<std::string> shown;
    // The limit of 600 frames ends the loop even if no result comes.
    for (int frame = 0; frame < 600 && !player.IsVisible("postConfirmPanel"); ++frame) {
        shown.insert(player.Step().Text("reelBaseText"));
    }
    EXPECT_THAT(shown, ::testing::IsSupersetOf({"Sword", "Cuirass", "War Hat", "Prayer Beads", "Famed Blade"}));
}

TEST_F(Forge, TheResultShowsTheKindOfTheItemForged) {
    Enter("forgeButton", "Forge").Right().Submit().WaitForScene("Menu2");
    player.Down().Submit().Right().Hold(Key::Enter).Step(2).Release(Key::Enter).Step(2);
    ASSERT_EQ(player.Scene(), "Forge");
    ASSERT_EQ(player.Text("subjectText"), "Cuirass");
    // The first press comes too soon after the picker and is ignored; the second pays.
    player.Submit(2);
    EXPECT_EQ(WaitForResult().Node("resultKind")->State(), "Armor");
}

/// The lines of a marked-up text set into a box so many characters wide.
std::vector<std::string> LinesOf(std::string_view markup, int width) {
    SquareFace face;
    // An advance of 1 at size 10 is 10 units, so 13 characters make a box 130 wide.
    return LaidOutLines(ui::LayOutText(markup, {.size = 10, .lineSpacing = 1}, {10.0f * width, 999}, face));
}

TEST_F(Forge, AWrappedEffectLineBreaksBetweenTwoEffectsNeverInsideOne) {
    game.localization.SetLanguage(GameLanguage::Japanese);
    // Leaves one quality and one prefix that can be drawn, which fixes the effects compared below.
    for (QualityData& row : game.masterData.qualityDataList) row.drop_rate = row.quality_level == 1 ? 1.0f : 0.0f;
    for (PrefixData& row : game.masterData.prefixDataList) row.drop_rate = row.prefix_id == 1 ? 1.0f : 0.0f;
    ReturnWith(1).Submit();
    WaitForResult();

    const std::string effects = player.Node<ui::Label>("ResultItemStatus")->Text();
    EXPECT_EQ(ui::StripMarkup(effects), "最大兵力 +20、戦闘力 +12\n戦闘力ボーナス ×1.1");
    for (const char* effect : {"最大兵力 +20", "戦闘力 +12", "戦闘力ボーナス ×1.1"}) {
        // The first line has 16 characters. Filled up to 13, it would break at the space inside
        // "戦闘力 +12", so it has to break after the "、" at 9.
        EXPECT_THAT(LinesOf(effects, 13), Contains(HasSubstr(effect)));
    }
}

TEST_F(Forge, SaysSoWhenTheItemToReforgeIsGone) {
    // No item has the id 999.
    EXPECT_EQ(ReturnWith(999).Submit().Text("messageText"), "The item could not be added.");
    EXPECT_EQ(items.size(), 2);
}

TEST_F(Forge, ANewItemThatOverfillsItsKindForcesASale) {
    // Four kinds of 27 make 108 items; the new one is the 28th of its kind and the 109th in all.
    for (const char* itemId : {"w_001", "a_001", "s_001", "r_001"}) Fill(itemId, 27);
    Enter("forgeButton", "Forge").Submit(2);
    WaitForResult().Submit().Cancel();
    EXPECT_EQ(items.size(), 109);
    EXPECT_FALSE(player.IsVisible("mainPanel"));

    // Sells one item for 25 gold, which makes up for the price: 1000 - 25 + 25.
    player.Submit(2);
    EXPECT_EQ(items.size(), 108);
    EXPECT_EQ(player.Text("goldText"), "1,000 gold");
    EXPECT_EQ(player.Text("messageText"), items.back().displayName + " is ready.");
}

TEST_F(Forge, ItsSaleTakesALighterLeanOfTheStickThanTheMenus) {
    for (const char* itemId : {"w_001", "a_001", "s_001", "r_001"}) Fill(itemId, 27);
    Enter("forgeButton", "Forge").Submit(2);
    WaitForResult().Submit().Step(2);
    const ui::Ref<> cells = player.Node("InventoryPanel");
    ASSERT_TRUE(cells->Child(0)->IsLit());
    player.Device().input.MoveStick({0.4f, 0});
    // Let go after two frames, before a repeat could move the cursor beyond the second cell.
    player.Step(2).Device().input.MoveStick({});
    EXPECT_TRUE(player.Step(2).Node("InventoryPanel")->Child(1)->IsLit());
}

TEST_F(Forge, SoDoesAReforgedOne) {
    // Reforging swaps one weapon for another, so 28 stay 28, one too many, and a sale follows:
    // 1000 - 500 + 25 = 525.
    Fill("w_001", 28);
    ReturnWith(1).Submit();
    WaitForResult().Submit(3);
    EXPECT_EQ(game.inventory.CountByType(ItemType::Weapon), 27);
    EXPECT_EQ(player.Text("goldText"), "525 gold");
}

}  // namespace
}  // namespace gorvane::testing
