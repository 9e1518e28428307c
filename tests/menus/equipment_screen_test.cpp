/*
 * Drives the equipment menu, and the carry-over screen that opens in a new playthrough, through a
 * simulated player who presses keys, clicks and taps, then checks what is shown, heard and stored.
 * The fixture begins a campaign with four known items, and the tests name those items by their
 * inventory ids. Reading the heard sounds also empties them, so many tests call Heard() once to
 * drop the noise of setting up before the press they care about. Cursor paths are counted in
 * presses from the weapon slot and from the None row, so a change to the starting items or the
 * grid shifts many tests at once.
 */
#include <gmock/gmock.h>

#include "neighbours.h"
#include "platform/ui/markup.h"
#include "support/campaign.h"
#include "support/fixture_world.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// The party has a Sword (1), a Cuirass (2), a Great Sword (3) and a Famed Blade (4).
class EquipmentScreen : public ::testing::Test {
protected:
    EquipmentScreen() {
        BeginCampaign(WithIdleNeighbours(player), {.daimyo = kOda});
        TheGame().inventory.LoadInitialInventory();
        // Adding these after the initial inventory gives them ids 3 and 4. Tests rely on those ids
        // and on the acquired order, in which the weapon list reads None, Sword, Great Sword,
        // Famed Blade.
        for (const char* item : {"w_002", "w_101"}) TheGame().inventory.AddItemFromParams(item, 0, 0);
    }

    Game& TheGame() { return player.TheGame(); }
    // Dereferences the result of Find, so the member must be in the roster. Tests that expect an
    // absence or a presence ask the roster directly.
    AllyStatus& Ally(int charaId) { return *TheGame().roster.Find(charaId); }
    // Index 0 is the None row, so the items start at 1. The index is a place in the list as now
    // sorted and filtered by slot, not an inventory id: in the weapon list row 2 is item 3.
    ui::Ref<> Row(int index) const { return player.Node("inventoryPanel")->Child(index); }
    std::vector<int> Items() {
        std::vector<int> ids;
        for (const InventoryRecord& item : TheGame().inventory.inventoryList) ids.push_back(item.inv_id);
        return ids;
    }
    /// Ends the campaign with what the party has, and begins another.
    Player& BeginNextPlaythrough() {
        // The pool has to be saved before Restart, while the first campaign's inventory is still
        // the current one. EXPECT is used because a fatal ASSERT cannot stand in a function that
        // returns a value.
        EXPECT_TRUE(TheGame().saves.carryover.SaveCarryoverPoolFromCurrentInventory());
        return BeginCampaign(player.Restart(), {.daimyo = kTakeda});
    }

    Player player;
};

// Left from the weapon slot goes to acce1Button. Right on the crystal slot comes back to the same
// slot yet still sounds, while a push against the top or bottom edge is silent.
TEST_F(EquipmentScreen, TheSlotCursorWrapsSidewaysAndStopsAtTopAndBottom) {
    const struct {
        Key push;
        const char* slot;
        bool sounds;
    } steps[] = {{Key::Left, "acce1Button", true},    {Key::Up, "acce1Button", false},
                 {Key::Down, "acce2Button", true},    {Key::Down, "crystalButton", true},
                 {Key::Right, "crystalButton", true}, {Key::Down, "crystalButton", false},
                 {Key::Up, "armorButton", true}};
    player.Open("Menu2").Heard();
    for (const auto& step : steps) {
        EXPECT_TRUE(player.Press(step.push).Node(step.slot)->IsLit()) << step.slot;
        EXPECT_EQ(player.Heard().size(), step.sounds ? 1U : 0U) << step.slot;
    }
    // The list follows the lit slot without a Submit: the last step ended on the armour slot, so
    // the armour is listed.
    EXPECT_EQ(player.Text("inventoryPanel"), "None\nCuirass");
}

TEST_F(EquipmentScreen, TheLitSlotWritesItsKindAndItemLegiblyOnTheLitCell) {
    player.Open("Menu2");
    ASSERT_EQ(player.Text("weaponButton/itemName"), "None");
    EXPECT_GE(player.ContrastOf("weaponButton/slotKind"), 4.5f);
    EXPECT_GE(player.ContrastOf("weaponButton/itemName"), 4.5f);
    // Kept while the slot is lit, because the last check compares it with the colour after the
    // cursor has left.
    const ui::Color lit = player.Node<ui::Label>("weaponButton/itemName")->GetColor();
    // Chosen, while the list has the cursor.
    player.Submit();
    ASSERT_EQ(player.Node("weaponButton")->State(), "chosen");
    EXPECT_GE(player.ContrastOf("weaponButton/itemName"), 4.5f);
    // Unlit, the empty slot still tells itself apart by a dimmer name.
    player.Cancel().MoveTo("armorButton");
    EXPECT_NE(player.Node<ui::Label>("weaponButton/itemName")->GetColor(), lit);
}

TEST_F(EquipmentScreen, AtTheTopAPushUpIsSilentEvenWhileTheStickStillLeansSideways) {
    player.Open("Menu2").Hold(Key::Left).Wait(0.3f);
    EXPECT_TRUE(player.Node("acce1Button")->IsLit());
    // Holding the key for 0.3 seconds gives one move and one sound. This call also empties the
    // sounds, so the later check hears the upward push alone.
    EXPECT_THAT(player.Heard(), ElementsAre("select"));
    player.Up().Release(Key::Left).Step();
    EXPECT_TRUE(player.Node("acce1Button")->IsLit());
    EXPECT_THAT(player.Heard(), IsEmpty());
}

TEST_F(EquipmentScreen, AnItemIsComparedEquippedAndTakenOverByAnotherMember) {
    player.Data().selectedAllyID = 0;
    // Submit opens the list on the None row. The rows stand two abreast, so Down moves two rows
    // on, from None to the Great Sword at row 2, and Right moves one.
    player.Open("Menu2").Submit().Down();
    // The brackets hold the change against what is worn now, which is no weapon: power 45 + 7 = 52
    // and defence 0 - 7 = -7. After equipping, the plain status must show the same totals without
    // brackets.
    EXPECT_EQ(player.Text("AllySampleStatusText"),
              "100/100\n41/41\n90\n80\n70\n\n52(+7)\n40\n-7(-7)\n35\n20\n0\n0\n10");
    EXPECT_TRUE(player.Sees("Power +7, Def -7"));
    // The first press opens the choice on Equip and the second accepts it. That closes the list,
    // so the next Q switches the member instead of sorting.
    player.Submit(2);
    EXPECT_THAT(player.Text("weaponButton"), HasSubstr("Great Sword"));
    EXPECT_EQ(player.Text("statusText"), "100/100\n41/41\n90\n80\n70\n\n52\n40\n-7\n35\n20\n0\n0\n10")
        << "as the comparison promised";
    EXPECT_FALSE(player.IsVisible("AllySampleStatusText"));
    EXPECT_EQ(Row(2)->State(), "worn");
    EXPECT_TRUE(Row(2)->Find("wornMark")->IsVisible());
    EXPECT_FALSE(Row(1)->Find("wornMark")->IsVisible()) << "the Sword is free";

    player.Press(Key::Q);
    EXPECT_EQ(Row(2)->State(), "taken");
    EXPECT_TRUE(Row(2)->Find("wornMark")->IsVisible()) << "worn, if by another";
    // Equipping an item worn by another moves it: the new wearer gets id 3 and the old wearer's
    // slot falls back to 0.
    player.Submit().Down().Submit(2);
    EXPECT_EQ(Ally(kHideyoshi).Equip_weapon, 3);
    EXPECT_EQ(Ally(kNobunaga).Equip_weapon, 0);
    // Three presses take the weapon off: the first opens the list on the None row, the second
    // asks, and the third accepts Take Off.
    player.Submit(3);
    EXPECT_EQ(Ally(kHideyoshi).Equip_weapon, 0);
}

TEST_F(EquipmentScreen, TheNoneRowIsGreyUntilTheCursorHasPassedOverIt) {
    player.Open("Menu2");
    const auto nameColour = [&](int row) { return Row(row)->TryFind<ui::Label>("InventoryItemName")->GetColor(); };
    ASSERT_EQ(player.Text("inventoryPanel"), "None\nSword\nGreat Sword\nFamed Blade");
    EXPECT_EQ(Row(0)->State(), "none");
    EXPECT_NE(nameColour(0), nameColour(1));
    player.Submit().Down();
    EXPECT_EQ(nameColour(0), nameColour(1));
}

TEST_F(EquipmentScreen, TheLastSlotNamesItsCrystalOrStandsDimmedEmpty) {
    player.Data().selectedAllyID = 0;
    player.Open("Menu2");
    EXPECT_EQ(player.Text("crystalButton/itemName"), "None");
    EXPECT_EQ(player.Node("crystalButton/itemName")->State(), "empty");

    AllyStatus& hero = Ally(kNobunaga);
    const int crystal = TheGame().inventory.AddItemFromParams("c_101", 0, 0);
    // Wearing is recorded on both sides, as the owner in the item's record and as the item's id in
    // the member's slot, so both are set by hand here.
    TheGame().inventory.Find(crystal)->owner = hero.chara_id;
    hero.Equip_Crystal = crystal;
    // The screen is left and opened again so that it draws the slot from the changed status.
    player.Cancel().WaitForScene("Menu1").Open("Menu2");
    EXPECT_THAT(player.Text("crystalButton/itemName"), HasSubstr("Lord's Crystal"));
    EXPECT_EQ(player.Node("crystalButton/itemName")->State(), "");
}

TEST_F(EquipmentScreen, AMemberWithoutAPortraitShowsTheScreensStandIn) {
    player.Data().selectedAllyID = kNobunaga;
    Ally(kNobunaga).chara_img = "nobody";
    EXPECT_EQ(player.Open("Menu2").Node<ui::Image>("portraitImage")->PictureName(), "Images/Icons/option_add");
}

TEST_F(EquipmentScreen, OnlyTheLitItemShowsWhatItDoes) {
    player.Data().selectedAllyID = 0;
    player.Open("Menu2").Submit();
    EXPECT_FALSE(Row(0)->Find("ItemStatus")->IsVisible()) << "the none row does nothing";
    const int last = player.Node("inventoryPanel")->ChildCount() - 1;
    // With at least two item rows, the row left of the last one is still an item. The None row
    // would fail the final check, because its popup stays hidden.
    ASSERT_GE(last, 2);
    player.Right(last);
    ASSERT_TRUE(Row(last)->Find("ItemStatus")->IsVisible());
    player.Left();
    EXPECT_FALSE(Row(last)->Find("ItemStatus")->IsVisible()) << "the last row's popup went with the cursor";
    EXPECT_TRUE(Row(last - 1)->Find("ItemStatus")->IsVisible());
}

TEST_F(EquipmentScreen, TheLowRowsOfALongListShowWhatTheyDoAboveThemselves) {
    for (int i = 0; i < 14; ++i) TheGame().inventory.AddItemFromParams("w_001", 0, 0);
    player.Open("Menu2").Submit();
    // Three weapons and fourteen more make 17, and the None row makes 18. Two abreast, rows 16 and
    // 17 form the bottom line, which is where the popup turns upward.
    ASSERT_EQ(player.Node("inventoryPanel")->ChildCount(), 18);
    player.Right(15);
    EXPECT_EQ(Row(15)->Find("ItemStatus")->State(), "");
    player.Right();
    EXPECT_EQ(Row(16)->Find("ItemStatus")->State(), "above");
}

TEST_F(EquipmentScreen, TheHintNamesTheWornColoursInTheColoursOfTheRows) {
    player.Data().selectedAllyID = 0;
    player.Open("Menu2").Submit().Down().Submit(2);
    std::vector<ui::Color> hintColours;
    for (const ui::StyledCharacter& c : ui::ParseMarkup(player.Node<ui::Label>("hint")->Text(), 24).characters) {
        if (c.color) hintColours.push_back(*c.color);
    }
    // Reads the colour afresh on each call, since the same row is first worn by the shown member
    // and then, after Q, taken by another. The hint's colours are gathered once and must hold
    // both.
    const auto rowColour = [&] { return Row(2)->TryFind<ui::Label>("InventoryItemName")->GetColor(); };
    ASSERT_EQ(Row(2)->State(), "worn");
    EXPECT_THAT(hintColours, Contains(rowColour()));
    player.Press(Key::Q);
    ASSERT_EQ(Row(2)->State(), "taken");
    EXPECT_THAT(hintColours, Contains(rowColour()));
}

TEST_F(EquipmentScreen, TheShouldersSortTheListEvenBehindTheChoice) {
    player.Open("Menu2").Submit().Right().Heard();
    ASSERT_NE(player.Text("AllySampleStatusText"), player.Text("statusText"));
    // Inside the list Q steps the order back, from As Acquired round to By Speed, and puts the
    // cursor on the None row. With no weapon worn, comparing None changes nothing, so the two
    // status texts agree.
    player.Press(Key::Q);
    EXPECT_EQ(player.Text("AllySampleStatusText"), player.Text("statusText")) << "the none row, compared";
    EXPECT_EQ(player.Text("OrderText"), "By Speed");
    EXPECT_THAT(player.Heard(), ElementsAre("select"));
    EXPECT_EQ(player.Text("inventoryPanel"), "None\nFamed Blade\nSword\nGreat Sword");
    // The choice keeps the item it was opened for, not the row. Row 1 is the Famed Blade by speed,
    // but E restores the acquired order and puts the Sword there; the last Submit still equips id
    // 4.
    player.Right().Submit().Press(Key::E).Submit();
    EXPECT_EQ(player.Text("OrderText"), "As Acquired");
    EXPECT_EQ(Ally(kNobunaga).Equip_weapon, 4);
}

TEST_F(EquipmentScreen, TheHintStaysClearOverTheChoiceAndThePrice) {
    // The brightest point of the hint's letters: a dialog's dimming behind them would darken it.
    const auto hintBrightness = [&] { return player.BrightestIn("hint"); };
    // The brightness is taken with the list open and no dialog shown, as the reference for both
    // dialogs.
    player.Open("Menu2").Submit().Right(3);
    const float clear = hintBrightness();
    player.Submit();
    ASSERT_TRUE(player.IsVisible("itemSelectPanel"));
    EXPECT_FLOAT_EQ(hintBrightness(), clear);
    player.Right().Submit();
    ASSERT_TRUE(player.IsVisible("sellPricePanel"));
    EXPECT_FLOAT_EQ(hintBrightness(), clear);
}

TEST_F(EquipmentScreen, BothShouldersAtOnceStepTheOrderForward) {
    player.Open("Menu2").Submit();
    // E wins when both are down: from As Acquired, one step forward is By Max HP, while Q would
    // have given By Speed.
    player.Hold(Key::Q).Hold(Key::E).Step().Release(Key::Q).Release(Key::E).Step(2);
    EXPECT_EQ(player.Text("OrderText"), "By Max HP");
}

TEST_F(EquipmentScreen, AnArrowPressedTwiceInOneFlashGoesDarkAgain) {
    player.Open("Menu2");
    const auto arrow = player.Node<ui::Image>("memberArrows/Rarrow/image");
    const ui::Color resting = arrow->GetColor();
    // The second press comes while the arrow is still lit from the first. If the flash took the
    // colour it found as the one to return to, the arrow would stay lit for good.
    player.Hold(Key::E).Step(2).Release(Key::E).Step().Hold(Key::E).Step(2);
    EXPECT_NE(arrow->GetColor(), resting);
    player.Wait(0.2f);
    EXPECT_EQ(arrow->GetColor(), resting);
    // Two presses are two steps, past Katsuie to Hideyoshi.
    EXPECT_EQ(player.Data().selectedAllyID, kHideyoshi);
}

// With the others out of the party, both shoulders leave the selection where it is and make no
// sound.
TEST_F(EquipmentScreen, ALoneMemberIsSwitchedToNobodyAndSilently) {
    for (AllyStatus& ally : TheGame().roster.allyStatusList) {
        if (ally.chara_id != kNobunaga) ally.party_flag = AllyJob::None;
    }
    player.Open("Menu2").Heard();
    player.Press(Key::E).Press(Key::Q);
    EXPECT_THAT(player.Heard(), IsEmpty());
    EXPECT_EQ(player.Data().selectedAllyID, kNobunaga);
}

TEST_F(EquipmentScreen, SellingAsksThePriceAndRefusesWhatIsWorn) {
    TheGame().roster.gold = 1000;
    player.Open("Menu2").Submit().Right(3).Submit().Right().Submit();
    EXPECT_EQ(player.Text("sellPriceText"), "¥25で売却してよろしいですか？\nWould you sell it for 25 gold ?");
    // Right moves to No, and refusing the price goes back to the choice with the cursor on Equip,
    // not on Sell. The next line therefore has to step right again before selling.
    player.Right().Submit();
    EXPECT_TRUE(player.Node("itemSelectEquipButton")->IsLit());
    // Sells the Famed Blade: 1,000 + 25 gives 1,025. Its row was the last, so the cursor falls
    // back from row 3 to row 2.
    player.Right().Submit(2);
    EXPECT_THAT(Items(), ElementsAre(1, 2, 3));
    EXPECT_EQ(player.Text("goldText"), "1,025");
    EXPECT_TRUE(Row(2)->IsLit());

    // The first two presses equip the Great Sword and the third opens the list again on None. Down
    // returns to the worn sword, and Right moves from Equip to Sell.
    player.Submit(3).Down().Submit().Right().Heard();
    player.Submit();
    EXPECT_THAT(player.Heard(), ElementsAre("cancel"));
    EXPECT_TRUE(player.IsVisible("itemSelectPanel"));
    // Even a refused press has to be released before the choice listens again, so Left leaves the
    // cursor on Sell while Enter is held.
    player.Hold(Key::Enter).Step(2).Hold(Key::Left).Step(2);
    EXPECT_TRUE(player.Node("itemSelectSellButton")->IsLit()) << "nothing is heard until the refused press is let go";
}

TEST_F(EquipmentScreen, TheChoiceAndThePriceHearNothingUntilTheSubmitThatOpenedThemIsReleased) {
    player.Open("Menu2").Submit().Right(3);
    const std::pair<const char*, const char*> kOpened[] = {{"itemSelectEquipButton", "itemSelectSellButton"},
                                                           {"sellOkButton", "sellNoButton"}};
    // The rounds build on each other: the first ends with the cursor on Sell, so the Enter held in
    // the second opens the price.
    for (const auto& [first, second] : kOpened) {
        player.Hold(Key::Enter).Step(2).Hold(Key::Right).Step(2);
        EXPECT_TRUE(player.Node(first)->IsLit()) << first;
        player.Release(Key::Right).Release(Key::Enter).Step(2).Right();
        EXPECT_TRUE(player.Node(second)->IsLit()) << second;
    }
    EXPECT_THAT(Items(), ElementsAre(1, 2, 3, 4));
}

TEST_F(EquipmentScreen, SubmitAndCancelTogetherOnThePriceGoBackToTheChoice) {
    player.Open("Menu2").Submit().Right(3).Submit().Right().Submit();
    // Cancel wins over Submit in the same step. The cursor stands on the price's OK, so the other
    // outcome would sell the Famed Blade.
    player.Hold(Key::Enter).Hold(Key::Escape).Step().Release(Key::Enter).Release(Key::Escape).Step(2);
    EXPECT_TRUE(player.IsVisible("itemSelectPanel"));
    EXPECT_THAT(Items(), ElementsAre(1, 2, 3, 4));
}

TEST_F(EquipmentScreen, SwitchingTheMemberTheListAndItsQuestionsAreHeard) {
    player.Open("Menu2").Heard();
    const auto heard = [&](Key key) {
        player.Press(key);
        return player.Heard();
    };
    EXPECT_THAT(heard(Key::E), ElementsAre("select")) << "the next member";
    player.Submit().Heard();
    EXPECT_THAT(heard(Key::Right), ElementsAre("select"));
    EXPECT_THAT(heard(Key::Enter), ElementsAre("confirm")) << "a row chosen";
    EXPECT_THAT(heard(Key::Escape), ElementsAre("cancel")) << "the choice withdrawn";
    player.Submit().Right().Heard();
    EXPECT_THAT(heard(Key::Enter), ElementsAre("confirm")) << "Sell, which asks the price";
    player.Right().Heard();
    EXPECT_THAT(heard(Key::Enter), ElementsAre("cancel")) << "No to the price";
    // Refusing left the cursor on Equip, so Right and Submit ask the price once more, and the
    // Enter that follows accepts it. Row 1 was the Sword, hence id 1 is gone.
    player.Right().Submit().Heard();
    EXPECT_THAT(heard(Key::Enter), ElementsAre("confirm")) << "sold";
    EXPECT_THAT(Items(), ElementsAre(2, 3, 4));
}

TEST_F(EquipmentScreen, TheNoneRowOffersToTakeOffAndItsSellLooksRefused) {
    player.Open("Menu2").Submit().Submit();
    EXPECT_EQ(player.Text("itemSelectEquipButton"), "Take Off");
    // Measured on the None row, where there is nothing to sell, and compared below with the same
    // button for the Sword.
    const float refused = player.BrightestIn("itemSelectSellButton");
    player.Cancel().Right().Submit();
    EXPECT_EQ(player.Text("itemSelectEquipButton"), "Equip");
    EXPECT_GT(player.BrightestIn("itemSelectSellButton"), refused);
}

TEST_F(EquipmentScreen, EnterOnASlotIsHeardAsAClickOnItIs) {
    player.Open("Menu2").Heard();
    EXPECT_THAT(player.Submit().Heard(), ElementsAre("confirm"));
    player.Cancel().Heard();
    EXPECT_THAT(player.Click("weaponButton").Heard(), ElementsAre("confirm"));
}

TEST_F(EquipmentScreen, ThePointerAloneEquips) {
    player.Open("Menu2").Click("memberArrows/Rarrow").Click("armorButton");
    const Vec2 cuirass = Row(1)->ScreenRect().Centre();
    // The first click on the row lights it and the second opens the choice. The click on the
    // weapon slot behind the open choice must do nothing, or the armour would not be the item
    // equipped.
    player.ClickAt(cuirass).ClickAt(cuirass).Click("weaponButton").Click("itemSelectEquipButton");
    EXPECT_EQ(Ally(kKatsuie).Equip_Armor, 2);
}

TEST_F(EquipmentScreen, ATapThatGoesFromTheSlotsToARowLightsItAndOnlyASecondTapAsks) {
    // Row 0 is tried as well as an item row, because None is where the list's cursor starts and a
    // tap there could be mistaken for a second one.
    for (const int row : {0, 2}) {
        player.Open("Menu2").Heard();
        player.Tap(Row(row)->ScreenRect().Centre());
        EXPECT_TRUE(Row(row)->IsLit()) << row;
        EXPECT_FALSE(player.IsVisible("itemSelectPanel")) << row;
        EXPECT_THAT(player.Heard(), Contains("select")) << row;
        player.Tap(Row(row)->ScreenRect().Centre());
        EXPECT_TRUE(player.IsVisible("itemSelectPanel")) << row;
    }
}

TEST_F(EquipmentScreen, AClickOnARowFromTheSlotsTakesTheCursorToIt) {
    player.Open("Menu2").ClickAt(Row(2)->ScreenRect().Centre());
    EXPECT_TRUE(Row(2)->IsLit());
    EXPECT_NE(player.Text("AllySampleStatusText"), player.Text("statusText")) << "the Great Sword compared";
}

TEST_F(EquipmentScreen, AClickOnAnotherSlotWhileAListIsOpenOpensThatSlotsList) {
    player.Open("Menu2").Submit();
    EXPECT_EQ(player.Text("inventoryPanel"), "None\nSword\nGreat Sword\nFamed Blade");
    player.Click("armorButton");
    EXPECT_EQ(player.Text("inventoryPanel"), "None\nCuirass");
    // The click also puts the cursor into the armour list, on None, so one step right reaches the
    // Cuirass without another Submit.
    player.Right().Submit().Click("itemSelectEquipButton");
    EXPECT_EQ(Ally(kNobunaga).Equip_Armor, 2);
}

TEST_F(EquipmentScreen, ItReturnsToItsCallerOnce) {
    // The return scene serves for one visit. The second Cancel, with nothing set again, goes to
    // Menu1.
    TheGame().handOver.menu2.ReturnTo = "Town";
    player.Open("Menu2").Cancel().WaitForScene("Town");
    player.Open("Menu2").Cancel().WaitForScene("Menu1");
}

TEST_F(EquipmentScreen, AsAPickerItAnswersTheForge) {
    auto& handOver = TheGame().handOver.menu2;
    handOver.ForgeRerollPickMode = true;
    EXPECT_THAT(player.Open("Menu2").Text("hint"), ::testing::StartsWith("Choose the item to reforge."));
    // In pick mode a single Submit on the row answers and leaves, without the Equip or Sell
    // choice, and the item is not put on.
    player.Submit().Down().Submit().WaitForScene("Forge");
    EXPECT_EQ(handOver.ForgePickedInvId, 3);
    EXPECT_FALSE(handOver.ForgeRerollPickMode);
    EXPECT_EQ(Ally(kNobunaga).Equip_weapon, 0);

    // Starts from an old answer of 3 so that the check can tell a cancelled pick, which must write
    // 0, from one that leaves the field alone. The first Cancel closes the list and the second
    // leaves the screen.
    handOver = {.ForgeRerollPickMode = true, .ForgePickedInvId = 3};
    player.Open("Menu2").Submit().Cancel(2).WaitForScene("Forge");
    EXPECT_EQ(handOver.ForgePickedInvId, 0);
    EXPECT_FALSE(handOver.ForgeRerollPickMode);
}

TEST_F(EquipmentScreen, OnlyWhatTheHeroWearsIsCarriedOver) {
    // A hero without a status sets out alone, made a companion in the party whatever his row says.
    BeginNextPlaythrough().TheGame().roster.allyStatusList.pop_front();
    for (AllyData& row : TheGame().masterData.allyDataList) {
        if (row.chara_id == kShingen) MakeRonin(row);
    }
    // Here Submit on a row puts the item on at once, with no choice between. Cancel from the slots
    // asks whether to set out, and Left then moves from Yes to No.
    player.Open("ItemTransfer").Submit().Right(3).Submit().Cancel().Left().Submit();
    EXPECT_EQ(Items().size(), 4U) << "left toggled to No";
    player.Down().Submit().Right().Submit().Cancel().Click("YesButton");
    EXPECT_EQ(player.Scene(), "ItemTransfer");
    // The question is still open after the click. Two steps right go to No and round again to Yes,
    // so Submit sets out.
    player.Right(2).Submit().WaitForScene("Tutorial");

    // The carried items keep their ids and stand in slot order, weapon before armour. The two left
    // in the pool are gone.
    EXPECT_THAT(Items(), ElementsAre(4, 2));
    EXPECT_THAT(Ally(kShingen).Equipment(), ElementsAre(4, 2, 0, 0, 0));
    EXPECT_TRUE(Ally(kShingen).IsInParty());
    EXPECT_EQ(TheGame().roster.allyStatusList.size(), 1U);
}

TEST_F(EquipmentScreen, AHeroWhoseCarriedGearRaisesHisMaximumSetsOutAtFullHp) {
    constexpr int kKeen = 1;  // maxHP +20
    TheGame().inventory.inventoryList.clear();
    TheGame().inventory.AddItemFromParams("w_002", 0, kKeen);
    // The inventory was cut to one sword before this call because the pool is saved from the
    // current inventory. Row 1 is then the only item on offer.
    BeginNextPlaythrough();
    player.Open("ItemTransfer").Submit().Right().Submit().Cancel().Submit().WaitForScene("Tutorial");

    const AllyStatus& hero = *TheGame().roster.Hero();
    EXPECT_NE(hero.Equip_weapon, 0);
    EXPECT_EQ(hero.current_maxHP, 130);
    // The current HP has to follow the maximum raised by the gear; otherwise he would set out
    // wounded.
    EXPECT_EQ(hero.currentHP, 130);
    EXPECT_NE(TheGame().roster.Find(kMasakage), nullptr) << "a hero who has his status keeps his companions";
}

TEST_F(EquipmentScreen, WhileTheCarryOverAsksToSetOutTheHintNamesTheKeysOfTheQuestion) {
    BeginNextPlaythrough();
    const std::string slots = player.Open("ItemTransfer").Text("hint");
    player.Cancel();
    // While the question is open Esc means Back, so the hint must change with it. The second
    // Cancel withdraws the question and brings the slots' hint back.
    EXPECT_EQ(player.Text("hint"), "←→ Choose    Enter / Z Confirm    Esc / X Back") << "Esc no longer sets out";
    player.Cancel();
    EXPECT_EQ(player.Text("hint"), slots);
}

TEST_F(EquipmentScreen, ANewGameAfterAnEndingOffersThePoolToTheHeroAlone) {
    // The lap and the pool are both saved before Restart, since the new game reads them on its way
    // from the title to the carry-over.
    TheGame().saves.progress.TryUpdateMasterLap(1);
    ASSERT_TRUE(TheGame().saves.carryover.SaveCarryoverPoolFromCurrentInventory());
    player.Restart().Open("Title").Left().Submit(2).WaitForScene("DaimyoSelect2").Submit(2);
    // The first E is pressed on the slots, where there is no other member to switch to. The three
    // inside the list change the order, so that row 1 is the Famed Blade and not the Sword.
    player.WaitForScene("ItemTransfer").Press(Key::E).Submit().Press(Key::E, 3).Right().Submit();
    player.Cancel().Submit().WaitForScene("Tutorial");

    EXPECT_THAT(Items(), ElementsAre(4));
    EXPECT_EQ(TheGame().roster.Hero()->Equip_weapon, 4);
}

TEST_F(EquipmentScreen, WithoutAHeroTheCampaignGoesOnWithNothingCarried) {
    // No member has this id, so the hero cannot be found. The screen must still open and let the
    // player go on.
    BeginNextPlaythrough().Data().mainCharaId = 9999;
    player.Open("ItemTransfer").Submit().Right().Submit();
    EXPECT_TRUE(std::ranges::none_of(TheGame().inventory.inventoryList, &InventoryRecord::owner)) << "worn by nobody";
    // With no hero to wear it, the chosen item leaves the list open. The first Cancel closes the
    // list and the second asks to set out, one more than in the other tests.
    player.Cancel(2).Submit().WaitForScene("Tutorial");
    EXPECT_THAT(Items(), IsEmpty());
    EXPECT_THAT(player.log.problems, Contains("主人公 AllyStatus が見つかりません。引き継ぎを中止します。"));
}

}  // namespace
}  // namespace gorvane::testing
