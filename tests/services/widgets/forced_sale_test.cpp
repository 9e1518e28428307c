/*
 * Plays the sale a player has to make once a kind of item is over its limit, then checks the
 * inventory, the sounds and the cursor. The sale tests fill a kind one past its limit and run
 * DiscardFlow, or CheckInventoryOverflow for several kinds, as a sequence on the rig. Submit on an
 * unworn item opens the question, Yes sells it and ends that sale, and No or Cancel leads back to
 * the grid. Heard hands over the sounds since its last call, so a bare call to it clears what came
 * before.
 */
#include "services/widgets/forced_sale.h"

#include "rig.h"
#include "services/widgets/effect_lines.h"

namespace gorvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds copies until one lands past the limit, so the kind ends up one over: 28 items for the limit
// of 27 these tests expect. Items of that kind already held count too. An id that is never
// reported as over the limit would loop for ever.
void Overfill(InventoryManager& inventory, std::string_view itemId) {
    while (inventory.AddItemFromParams(itemId, 0, 0) != InventoryManager::kAddedOverLimit) continue;
}

TEST(ForcedSale, AnEffectTextWrapsBetweenItsEffectsInEitherLanguage) {
    // Each separator stays outside the tags, so a line may break between effects but not inside
    // one such as Power +40.
    EXPECT_EQ(WithEntriesUnbroken("Power +40, Spell +7"), "<nobr>Power +40</nobr>, <nobr>Spell +7</nobr>");
    EXPECT_EQ(WithEntriesUnbroken("攻撃力+40、術+7"), "<nobr>攻撃力+40</nobr>、<nobr>術+7</nobr>");
}

TEST(ForcedSale, OnlySellingAnUnwornItemEndsIt) {
    Rig rig;
    InventoryManager& inventory = BeginCampaign(rig, {.gold = 0}).TheGame().inventory;
    inventory.inventoryList.clear();
    inventory.Find(inventory.AddItemFromParams("w_101", 0, 0))->owner = fixture::kNobunaga;
    const int fine = inventory.AddItemFromParams("w_001", 1, 0);
    Overfill(inventory, "w_002");

    // Right goes down before the sale starts and stays down for five steps of it. The cursor must
    // not leave the worn first item, since the refused Submit below relies on it.
    rig.Hold(Key::Right).Step();
    const SequenceHandle sale = rig.Start(DiscardFlow(rig.TheGame(), ItemType::Weapon, kSaleOnMap));
    rig.Step(5).Release(Key::Right).Step(3).Cancel();
    EXPECT_THAT(rig.Heard(), IsEmpty()) << "neither a push held from before nor Cancel does anything";
    rig.Submit();
    EXPECT_THAT(rig.Heard(), ElementsAre("cancel"));
    EXPECT_FALSE(rig.IsVisible("KakuninPanel"));

    EXPECT_EQ(rig.Text("ItemStatusSubText"), "Power +40, Spell +7, Speed +3") << "the first item's effects";
    rig.Right();
    EXPECT_EQ(rig.Text("ItemStatusSubText"), "Power +12") << "the next item's";
    EXPECT_THAT(rig.Heard(), ElementsAre("enter"));
    rig.Submit();
    EXPECT_THAT(rig.Heard(), ElementsAre("cancel")) << "as the question opens";
    EXPECT_EQ(rig.Text("question"), "金50で売却してよろしいですか？\nWould you sell it for 50 gold ?");
    rig.Cancel();
    EXPECT_THAT(rig.Heard(), ElementsAre("cancel")) << "Cancel leads back as No does, with a sound of its own";
    // Opens the question, moves to No, takes it, opens the question again and cancels: neither way
    // out may sell anything or end the sale.
    rig.Submit().Right().Submit().Submit().Cancel();
    EXPECT_TRUE(sale.IsRunning());
    EXPECT_FALSE(rig.IsVisible("KakuninPanel"));
    EXPECT_THAT(rig.VisualFaults(), IsEmpty());

    // The first Submit opens the question and its sound is dropped. The second takes Yes without a
    // push, so the question starts on Yes even after No was chosen earlier.
    rig.Submit().Heard();
    rig.Submit();
    EXPECT_THAT(rig.Heard(), ElementsAre("confirm"));
    EXPECT_FALSE(sale.IsRunning());
    EXPECT_FALSE(rig.IsVisible("ItemBoxPanel"));
    EXPECT_EQ(inventory.Find(fine), nullptr);
    // 28 weapons less the one sold. The gold began at 0, so the 50 below is the price alone.
    EXPECT_EQ(inventory.CountByType(ItemType::Weapon), 27);
    EXPECT_EQ(rig.TheGame().roster.gold, 50);
}

TEST(ForcedSale, APushHeldFromTheGridOrTheQuestionMovesNothingElse) {
    Rig rig;
    InventoryManager& inventory = BeginCampaign(rig, {.gold = 0}).TheGame().inventory;
    inventory.inventoryList.clear();
    Overfill(inventory, "w_001");
    // Kept as an id because the sale takes the record out of the list, after which index 1 would
    // be another item.
    const int second = inventory.inventoryList[1].inv_id;
    const SequenceHandle sale = rig.Start(DiscardFlow(rig.TheGame(), ItemType::Weapon, kSaleInBattle));
    rig.Step();

    // Right moves to the second item and, still held, must not also choose No.
    rig.Hold(Key::Right).Step(3).Submit().Step(3);
    EXPECT_TRUE(rig.Node<ui::Button>("YesButton")->IsSelected());
    rig.Release(Key::Right).Cancel();
    // Right chooses No and, still held once the grid is back, must not also move the cursor.
    rig.Submit().Hold(Key::Right).Step(3).Submit().Step(3).Release(Key::Right).Step();
    EXPECT_FALSE(rig.IsVisible("KakuninPanel"));
    EXPECT_TRUE(rig.Node("InventoryPanel")->Child(1)->IsLit());
    rig.Submit().Submit();
    EXPECT_FALSE(sale.IsRunning());
    EXPECT_EQ(inventory.Find(second), nullptr);
}

TEST(ForcedSale, APushPressedWithCancelMoves) {
    Rig rig;
    InventoryManager& inventory = BeginCampaign(rig).TheGame().inventory;
    inventory.inventoryList.clear();
    Overfill(inventory, "w_001");
    rig.Start(DiscardFlow(rig.TheGame(), ItemType::Weapon, kSaleInBattle));
    rig.Step().Heard();
    // Both keys go down in the same step and the push wins: the cursor reaches cell 1 and no
    // cancel sound is heard.
    rig.Hold(Key::Right).Hold(Key::Escape).Step().Release(Key::Right).Release(Key::Escape).Step();
    EXPECT_TRUE(rig.Node("InventoryPanel")->Child(1)->IsLit());
    EXPECT_THAT(rig.Heard(), ::testing::Not(::testing::Contains("cancel")));
}

TEST(ForcedSale, SubmitPressedWithCancelAsksEverywhereButOnTheMap) {
    for (const bool onMap : {false, true}) {
        SCOPED_TRACE(onMap ? "map" : "forge");
        Rig rig;
        InventoryManager& inventory = BeginCampaign(rig).TheGame().inventory;
        inventory.inventoryList.clear();
        Overfill(inventory, "w_001");
        rig.Start(DiscardFlow(rig.TheGame(), ItemType::Weapon, onMap ? kSaleOnMap : kSaleAtForge));
        rig.Step().Hold(Key::Enter).Hold(Key::Escape).Step().Release(Key::Enter).Release(Key::Escape).Step(3);
        // Pressed together, Submit wins at the forge and opens the question, while on the map the
        // question stays closed.
        EXPECT_EQ(rig.IsVisible("KakuninPanel"), !onMap);
    }
}

TEST(ForcedSale, TheForgesAndTheBattlesQuestionWaitsForSubmitAndCancelToBeReleased) {
    for (const SaleOptions options : {kSaleAtForge, kSaleInBattle}) {
        SCOPED_TRACE(options.soundsCancel ? "battle" : "forge");
        Rig rig;
        InventoryManager& inventory = BeginCampaign(rig).TheGame().inventory;
        inventory.inventoryList.clear();
        Overfill(inventory, "w_001");
        const SequenceHandle sale = rig.Start(DiscardFlow(rig.TheGame(), ItemType::Weapon, options));
        // Escape is held through a step before Submit, so the question opens with Cancel still
        // down from the grid.
        rig.Step().Hold(Key::Escape).Step().Submit();
        ASSERT_TRUE(rig.IsVisible("KakuninPanel"));
        rig.Submit();
        EXPECT_TRUE(sale.IsRunning()) << "Submit while Cancel is still held from the list";

        // Enter goes down before Escape comes up, so one of the two is held throughout and the
        // Cancel finds the question still waiting. The sale ends only with the Submit pressed
        // after both are released.
        rig.Hold(Key::Enter).Release(Key::Escape).Step().Cancel().Release(Key::Enter).Step();
        EXPECT_TRUE(rig.IsVisible("KakuninPanel")) << "Cancel while Submit is still held";
        rig.Submit();
        EXPECT_FALSE(sale.IsRunning());
    }
}

TEST(ForcedSale, NamesTheCursorsItemInYellowAndAWornOneInRedWithItsMark) {
    Rig rig;
    InventoryManager& inventory = BeginCampaign(rig).TheGame().inventory;
    inventory.inventoryList.clear();
    inventory.Find(inventory.AddItemFromParams("w_101", 0, 0))->owner = fixture::kNobunaga;
    Overfill(inventory, "w_001");
    rig.Start(DiscardFlow(rig.TheGame(), ItemType::Weapon, kSaleAtForge));
    // Looks the label up at each call, so it gives the colour of the moment, also after the cursor
    // has moved.
    const auto nameColor = [&](int cell) {
        return rig.Node("InventoryPanel")->Child(cell)->Find<ui::Label>("InventoryItemName")->GetColor();
    };
    constexpr ui::Color kYellow{1, 235 / 255.0f, 4 / 255.0f, 1};
    constexpr ui::Color kRed{1, 0, 0, 1};

    rig.Step();
    const auto marked = [&](int cell) {
        return rig.Node("InventoryPanel")->Child(cell)->Find("wornMark")->IsVisible();
    };
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(1));
    EXPECT_EQ(nameColor(0), kYellow) << "the cursor's item, though worn";
    EXPECT_EQ(nameColor(1), ui::kWhite);
    // Leaving cell 0 uncovers its red: the cursor's yellow takes precedence over the red of a worn
    // item.
    rig.Right();
    EXPECT_EQ(nameColor(0), kRed);
    EXPECT_EQ(nameColor(1), kYellow);
    EXPECT_EQ(nameColor(2), ui::kWhite);
}

TEST(ForcedSale, TakesTheFullKindsInTurnAndSkipsOneThatIsAllWorn) {
    Rig rig;
    InventoryManager& inventory = BeginCampaign(rig).TheGame().inventory;
    // With no kind over its limit the check ends at once, without waiting for a key.
    EXPECT_FALSE(rig.Start(CheckInventoryOverflow(rig.TheGame())).IsRunning());

    Overfill(inventory, "s_001");
    // Each s_001 is put on an officer and everything else is taken off, so one overfull kind has
    // nothing to sell while the others do.
    for (InventoryRecord& item : inventory.inventoryList) item.owner = item.item_id == "s_001" ? fixture::kNobunaga : 0;
    // Armor is filled before weapons, yet the weapon sale comes first below: the order is the
    // check's own, not the inventory's.
    Overfill(inventory, "a_001");
    Overfill(inventory, "w_001");
    Overfill(inventory, "r_001");
    // Overfill would go one past the limit; this stops on it, at 27.
    while (inventory.CountByType(ItemType::Consumable) < InventoryManager::kLimitPerType)
        inventory.AddItemFromParams("c_101", 0, 0);
    const SequenceHandle sales = rig.Start(CheckInventoryOverflow(rig.TheGame()));
    // Two Submits open the question and take Yes. Armor still holds 28 afterwards, so the kinds
    // are sold one after the other.
    rig.Step().Submit(2);
    EXPECT_EQ(inventory.CountByType(ItemType::Weapon), 27);
    EXPECT_EQ(inventory.CountByType(ItemType::Armor), 28);
    rig.ClickOn(rig.Node("InventoryPanel")->Child(0)).Click("YesButton");
    EXPECT_EQ(inventory.CountByType(ItemType::Armor), 27);
    rig.Step().Submit(2);
    EXPECT_EQ(inventory.CountByType(ItemType::Ring), 27);
    EXPECT_EQ(inventory.CountByType(ItemType::Consumable), 27) << "a kind that is only full asks for no sale";
    EXPECT_FALSE(sales.IsRunning());
}

}  // namespace
}  // namespace gorvane::testing
