/*
 * Makes the player sell one item of each kind that is over its limit. The check goes through the
 * kinds in turn, and for each sale the items of that kind are copied and shown in an overlay. The
 * overlay alternates between choosing an item and asking about it until the answer is yes, then
 * removes the item and pays out the gold. It works on its copy throughout, so a cell's index stays
 * the index of its item.
 */
#include "services/widgets/forced_sale.h"

#include "core/inventory/item_effects.h"
#include "core/inventory/item_rules.h"
#include "services/widgets/effect_lines.h"
#include "services/widgets/grid_cursor.h"
#include "services/widgets/overlay.h"
#include "services/widgets/yes_no_buttons.h"

namespace gorvane {
namespace {

bool IsWorn(const InventoryRecord& record) {
    return record.owner != 0;
}

class ForcedSale : public Overlay {
public:
    ForcedSale(Game& owner, std::vector<InventoryRecord> records, SaleOptions saleOptions)
        : Overlay(owner, "Shared/ForcedSale"), items(std::move(records)), options(saleOptions) {
        for (const InventoryRecord& item : items) {
            const auto cell = cells->Add<ui::Button>("SaleCell");
            cell->SetRestingState(IsWorn(item) ? "worn" : "");
            cell->Find("wornMark")->SetShown(IsWorn(item));
            cell->Find<ui::Label>("InventoryItemName")->SetText(Literal(item.displayName));
        }
        // Opened only after the cells were added, because opening clamps the cursor to the cells
        // that exist and lights one of them.
        cursor.Open();
        Describe();
    }

    Sequence<> Run() {
        // A button still held from before the sale must not choose the first item.
        co_await Released();
        do {
            co_await ChooseItem();
        } while (!co_await Confirm());
        game.inventory.RemoveItemByInvId(Chosen().inv_id);
        // The price is worked out from the overlay's own copy of the item, so it can still be had
        // after the removal.
        game.roster.AddGold(Price());
    }

private:
    const InventoryRecord& Chosen() const { return items[cursor.Index()]; }
    int Price() const { return ItemPrice(game.masterData, Chosen(), Sale::Forced); }
    Wait Released() const { return input.EverythingReleased(options.inputDeadzone); }

    void Describe() {
        Find<ui::Label>("ItemStatusSubName")->SetText(Literal(Chosen().displayName));
        const std::string effects = BuildItemStatusText(game.masterData, Chosen(), game.localization.Current());
        Find<ui::Label>("ItemStatusSubText")->SetText(WithEntriesUnbroken(effects));
    }

    /// Ends on an item that can be sold.
    Sequence<> ChooseItem() {
        for (;;) {
            // Waiting comes first, so each pass reads a new frame, also when the list is taken up
            // again after a refusal.
            co_await NextFrame();
            const CursorEvent event = cursor.Update();
            if (event == CursorEvent::Moved) {
                music.PlaySelectOrEnterSE();
                Describe();
            } else if (event == CursorEvent::Cancelled && options.soundsCancel) {
                music.PlayCancelSE();
            } else if (event == CursorEvent::Submitted) {
                // A worn item is refused with the cancel sound, and the list goes on once
                // everything has been let go.
                if (!IsWorn(Chosen())) co_return;
                music.PlayCancelSE();
                co_await Released();
            }
        }
    }

    Sequence<bool> Confirm() {
        if (options.asksOnRelease) co_await Released();
        music.PlayCancelSE();
        Find<ui::Label>("question")
            ->SetText(fmt::format("金{0}で売却してよろしいですか？\nWould you sell it for {0} gold ?", Price()));
        question.Open();
        // A Submit or Cancel still held from the list answers nothing until both are let go.
        if (!options.asksOnRelease)
            co_await Until([this] { return !input.SubmitIsPressed() && !input.CancelIsPressed(); });
        const Answer answer = co_await question.Answered();
        question.Close();
        // Only backing out gets the cancel sound; any other answer, even one that refuses the
        // sale, gets the confirm sound.
        music.PlaySE(answer == Answer::Cancelled ? music.cancelSEClip : music.confirmSEClip);
        // The answering press must not reach the screen beneath.
        co_await NextFrame();
        // Anything but a yes leads back to the list, where the cursor is still on the same item.
        co_return answer == Answer::Yes;
    }

    const std::vector<InventoryRecord> items;
    const SaleOptions options;
    ui::Ref<> cells = Find("InventoryPanel");
    // With Submit and Cancel pressed in the same frame, AfterPush makes the cursor report Cancel,
    // which the list ignores, while Last lets Submit through.
    GridCursor cursor{game,
                      cells,
                      {.pushes = {options.inputDeadzone},
                       .cancel = options.cancelHoldsSubmit ? CancelOrder::AfterPush : CancelOrder::Last}};
    YesNoButtons question{
        game, Find("KakuninPanel"), {.pushes = {options.inputDeadzone}, .pushSound = music.enterSEClip}};
};

}  // namespace

Sequence<> DiscardFlow(Game& game, ItemType kind, SaleOptions options) {
    std::vector<InventoryRecord> items;
    std::ranges::copy_if(game.inventory.inventoryList, std::back_inserter(items),
                         [kind](const InventoryRecord& item) { return GetItemType(item.item_id) == kind; });
    // This also holds for an empty list. Without this exit a list of worn items could never be
    // left, since Cancel does not close it.
    if (std::ranges::all_of(items, IsWorn)) co_return;
    ForcedSale sale(game, std::move(items), options);
    co_await sale.Run();
}

Sequence<> CheckInventoryOverflow(Game& game, SaleOptions options) {
    using enum ItemType;
    for (const ItemType kind : {Weapon, Armor, Shield, Ring, Consumable, Unknown}) {
        // A kind that is exactly at its limit needs no sale.
        if (game.inventory.CountByType(kind) > InventoryManager::kLimitPerType)
            co_await DiscardFlow(game, kind, options);
    }
}

}  // namespace gorvane
