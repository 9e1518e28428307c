/*
 * Runs two yes-or-no panels in turn: the first offers Equip or Sell, and Sell leads to the second,
 * which names the price. Open stores a copy of the item and shows the first panel; Update then
 * serves whichever is open and returns a decision only on a final answer. Opening a panel also
 * closes an input gate, so the press that led there can't answer it too. The caller carries out
 * the decision and can still read the item afterwards.
 */
#include "menus/equipment/equip_or_sell_dialog.h"

#include "menus/rules/equipment.h"

namespace gorvane {

EquipOrSellDialog::EquipOrSellDialog(Game& owner, ui::Ref<> dialog, PushRules pushes)
    : Presenter(owner, std::move(dialog)),
      deadzone(pushes.deadzone),
      choice(owner, Find("itemSelectPanel"),
             {.pushes = pushes,
              .pushSound = music.selectSEClip,
              .yes = "itemSelectEquipButton",
              .no = "itemSelectSellButton",
              .cancel = CancelOrder::AfterPush}),
      price(owner, Find("sellPricePanel"),
            {.pushes = pushes,
             .pushSound = music.selectSEClip,
             .yes = "sellOkButton",
             .no = "sellNoButton",
             .cancel = CancelOrder::AfterPush}) {}

void EquipOrSellDialog::Open(const InventoryRecord& item) {
    pendingSelectedItem = item;
    Find<ui::Label>("pendingItemName")->SetText(Literal(item.displayName));
    // An inv_id of 0 is the list's "none" row, for which Yes means taking off what is worn.
    choice.YesButton()->Find<ui::Label>("label")->SetKey(item.inv_id == 0 ? "Equip_Remove" : "Equip_Equip");
    // The cursor may still rest on a Sell that is refused, so the button stays interactable and only looks disabled.
    Find("sellAvailability")->SetState(CanSell(item) ? "" : "refused");
    OpenItemSelectPanel();
}

std::optional<EquipOrSellDialog::Decision> EquipOrSellDialog::Update() {
    // Once everything has been released the gate stays open until a panel or a refusal closes it
    // again.
    modalInputGate = modalInputGate && !input.AllReleased(deadzone);
    if (modalInputGate) return std::nullopt;
    return choice.IsOpen() ? UpdateChoice() : UpdatePrice();
}

std::optional<EquipOrSellDialog::Decision> EquipOrSellDialog::UpdateChoice() {
    const std::optional<Answer> answer = choice.Update();
    if (!answer) return std::nullopt;
    // A refused Sell leaves the panel open; the gate keeps a held button from repeating the
    // refusal in each frame.
    if (answer == Answer::No && !CanSell(pendingSelectedItem)) {
        music.PlayCancelSE();
        modalInputGate = true;
        return std::nullopt;
    }

    music.PlaySE(answer == Answer::Cancelled ? music.cancelSEClip : music.confirmSEClip);
    choice.Close();
    // The first panel is closed by now, so the next Update goes to the price. After Cancel neither
    // is open, which ends the dialog.
    if (answer == Answer::No) OpenSellConfirmPanel();
    return answer == Answer::Yes ? std::optional(Decision::Equip) : std::nullopt;
}

std::optional<EquipOrSellDialog::Decision> EquipOrSellDialog::UpdatePrice() {
    const std::optional<Answer> answer = price.Update();
    if (!answer) return std::nullopt;
    price.Close();
    if (answer == Answer::Yes) {
        music.PlayConfirmSE();
        return Decision::Sell;
    }
    music.PlayCancelSE();
    // No and Cancel both lead back to the first question, so turning down the price doesn't lose
    // the chosen item.
    OpenItemSelectPanel();
    return std::nullopt;
}

void EquipOrSellDialog::OpenItemSelectPanel() {
    choice.Open();
    modalInputGate = true;
}

void EquipOrSellDialog::OpenSellConfirmPanel() {
    Find<ui::Label>("sellPriceText")
        ->SetText(fmt::format("¥{0}で売却してよろしいですか？\nWould you sell it for {0} gold ?",
                              ComputeSellGold(game, pendingSelectedItem)));
    price.Open();
    modalInputGate = true;
}

}  // namespace gorvane
