/*
 * Carries out on the screen what the strategy has decided about items: putting them on, and
 * selling one when a kind is overfull. The strategy names an item by its inventory id, but the
 * screen knows only rows, so each choice is turned into a position in a list rebuilt in the order
 * the screen shows. Each result is then checked against the game's state.
 */
#include "screens/screens.h"
#include "strategy/outfit.h"

namespace gorvane::testing {
namespace {

/// In the order of `EquipSlot`.
constexpr std::array kSlotButtons{"weaponButton", "armorButton", "crystalButton", "acce1Button", "acce2Button"};

// An id that is not listed gives the size of the list, one past its last row.
int PositionOf(int invId, const std::vector<InventoryRecord>& items) {
    return static_cast<int>(std::ranges::find(items, invId, &InventoryRecord::inv_id) - items.begin());
}

/// The carry-over screen dresses the hero alone, and does not offer to sell.
bool IsCarryingOver(Robot& robot) {
    return robot.Scene() == "ItemTransfer";
}

std::optional<Fitting> NextOnThisScreen(Robot& robot) {
    const Core& core = robot.State();
    return IsCarryingOver(robot) ? NextFittingFor(core, *core.roster.Find(core.gameData.mainCharaId))
                                 : NextFitting(core);
}

/// The first, as the game takes them.
ItemType OverfullKind(const Core& core) {
    using enum ItemType;
    // Consumable is the answer when none of these is over, so this is meant for when a sale is
    // already forced.
    for (const ItemType kind : {Weapon, Armor, Shield, Ring}) {
        if (core.inventory.CountByType(kind) > InventoryManager::kLimitPerType) return kind;
    }
    return Consumable;
}

}  // namespace

void EquipParty(Robot& robot) {
    const Core& core = robot.State();
    // Asked anew after each item, since putting one on can change what is best next. It ends when
    // nothing is left to improve.
    while (const std::optional<Fitting> next = NextOnThisScreen(robot)) {
        // The key moves from one officer to the next, so it is pressed until the right one is
        // selected.
        robot.PressUntil(Key::E, [&] { return core.gameData.selectedAllyID == next->charaId; });
        robot.Pick(kSlotButtons.at(static_cast<std::size_t>(next->slot)));
        robot.Pick("inventoryPanel",
                   PositionOf(next->invId, ListItemsForSlot(core, next->charaId, next->slot, kItemOrders.front())));
        if (!IsCarryingOver(robot)) robot.WaitFor("itemSelectPanel").Submit();
        // Without this check an item that did not go on would be proposed again for ever.
        if (core.inventory.Find(next->invId)->owner != next->charaId) robot.Fail("the item was not put on");
    }
}

bool IsSaleForced(Robot& robot) {
    // It is asked in every frame, so only the layers' own children are looked at.
    return std::ranges::any_of(robot.TheGame().engine.stage.Layers(),
                               [](const ui::Ref<>& layer) { return layer->Child(0)->Name() == "ItemBoxPanel"; });
}

void SellLeastUsefulItem(Robot& robot) {
    const Core& core = robot.State();
    const ItemType kind = OverfullKind(core);
    const int invId = LeastUsefulItem(core, kind);
    std::vector<InventoryRecord> listed = core.inventory.inventoryList;
    // The panel lists one kind, so rows count only within it: an item that is tenth overall but
    // third of its kind is at position 2.
    std::erase_if(listed, [kind](const InventoryRecord& item) { return GetItemType(item.item_id) != kind; });

    robot.Pick("InventoryPanel", PositionOf(invId, listed)).AnswerYes("KakuninPanel");
    if (core.inventory.Find(invId)) robot.Fail("the item was not sold");
}

}  // namespace gorvane::testing
