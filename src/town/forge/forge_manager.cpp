/*
 * Carries one forge order through a single coroutine: the price is confirmed, gold taken, an item
 * rolled and shown on the reels, then previewed until the player keeps it or pays again. Run asks
 * the main question between orders and ends by leaving for the equipment screen or the town. A
 * reforge spans two loads of the scene: OpenPicker hands a flag to "Menu2", and Start, on the next
 * load, finds the picked inventory id and begins with that order. An Order travels by value
 * through the steps, so the price set at its creation stays the same.
 */
#include "town/forge/forge_manager.h"

#include "core/inventory/item_effects.h"
#include "services/widgets/effect_lines.h"
#include "services/widgets/forced_sale.h"

namespace gorvane {
namespace {

/// So that hammering Submit through one order, or through the picker, does not begin the next.
constexpr double kSubmitBlockSeconds = 0.2;
constexpr Reversal kReversal{0.3f, 0.12f};

}  // namespace

YesNoOptions ForgeManager::Row(std::string_view left, std::string_view right) {
    return {.pushes = {.reversal = kReversal}, .yes = left, .no = right};
}

void ForgeManager::Start() {
    UpdateGoldText();
    OnLanguageChanged([this] { UpdateGoldText(); });
    BlockSubmit();
    game.engine.scenes.Foresee("Town");
    // The exchange clears the id as it is read, so a later visit starts at the main question. Zero
    // means that nothing was picked.
    if (const int picked = std::exchange(game.handOver.menu2.ForgePickedInvId, 0)) {
        StartRerollFor(picked);
    } else {
        sequences.Start(Run(std::nullopt));
    }
}

void ForgeManager::StartRerollFor(int invId) {
    // A sequence stopped halfway does not reach the lines that would put its panels away, so that
    // is done here before the new one starts.
    sequences.StopAll();
    mainRow.Close();
    postConfirmRow.Close();
    reels.Hide();
    smith->SetState("");
    resultPanel->Hide();
    sequences.Start(Run(Order{CalcRerollCost(GetPlayerLevel(game)), invId}));
}

Sequence<> ForgeManager::Run(std::optional<Order> first) {
    // An order brought back from the picker comes before the main question; afterwards the scene
    // goes on as in an ordinary visit.
    if (first) co_await Fulfil(*first);
    Answer choice = Answer::Yes;
    while ((choice = co_await AskMain()) == Answer::Yes) {
        music.PlayConfirmSE();
        mainRow.Close();
        // The player's level is read again for each new item, so the price follows it from one
        // order to the next.
        co_await Fulfil({CalcGenerateCostByLevel(GetPlayerLevel(game), GenerateCostTiers())});
    }
    if (choice == Answer::No) {
        OpenPicker();
    } else {
        BackToTown();
    }
}

Sequence<Answer> ForgeManager::AskMain() {
    BlockSubmit();
    mainRow.Open();
    // Reforging leads to the equipment screen to pick the item, and Cancel back to the town: the first is foreseen
    // while the cursor is on it, the second otherwise.
    std::optional<Answer> foreseen;
    for (;;) {
        if (mainRow.Cursor() != foreseen) {
            foreseen = mainRow.Cursor();
            game.engine.scenes.Foresee(foreseen == Answer::No ? "Menu2" : "Town");
        }
        co_await NextFrame();
        // An answer that comes too early is dropped, and the question stays open.
        if (const std::optional<Answer> answer = mainRow.Update(); answer && Counts(*answer)) co_return *answer;
    }
}

void ForgeManager::BlockSubmit() {
    // Asked at a real time of 10.0, the question takes Submit from 10.2 on.
    blockSubmitUntil = clock.realTime + kSubmitBlockSeconds;
}

// Confirm tests this too but sets no block of its own: it meets the one left by Start or AskMain.
bool ForgeManager::Counts(Answer answer) const {
    return answer == Answer::Cancelled || clock.realTime >= blockSubmitUntil;
}

Sequence<> ForgeManager::Fulfil(Order order) {
    SetMessage("");
    if (!co_await Confirm(order)) co_return;
    // OnPressYesButton can answer Yes even when the button is disabled for lack of gold, so the
    // price is checked again before anything is taken.
    if (!CanPay(order)) co_return SetMessage(Tr("forge.msg.not_enough_gold"));

    std::optional<ForgedItem> item;
    do {
        resultPanel->Hide();
        // The price is taken on every pass: at a cost of 500, two redos bring the total to 1500.
        // Each roll replaces the one before, and the last alone reaches Acquire.
        game.roster.AddGold(-order.cost);
        UpdateGoldText();
        item = Roll(order);
        if (!item) co_return SetMessage(Tr("forge.msg.add_failed"));
        const ItemNameParts names = ResolveItemNames(game.masterData, item->baseItemId, item->qualityLevel,
                                                     item->prefixId, game.localization.Current());
        smith->SetState("working");
        // A reforge keeps its base item, so that reel has nothing to spin for.
        co_await reels.CoReel(names, !order.IsReroll());
        smith->SetState("");
    } while (co_await Preview(*item, order));

    co_await Acquire(*item, order);
    resultPanel->Hide();
}

Sequence<bool> ForgeManager::Confirm(Order order) {
    const auto write = [&] {
        const InventoryRecord* subject = game.inventory.Find(order.rerolledInvId);
        orderText->SetKey(order.IsReroll() ? "Forge_Reroll" : "Forge_Generate");
        subjectText->SetText(subject ? Literal(subject->displayName) : "");
        subjectText->SetShown(subject != nullptr);
        priceText->SetText(Format(Tr("forge.price.need"), WithThousands(order.cost)));
    };
    write();
    // Held in a local so that the texts follow the language while the question is open. It must
    // not outlive this coroutine, whose locals `write` refers to.
    const Subscription rewriting = game.localization.OnLanguageChanged.Subscribe(write);

    confirmRow.YesButton()->SetInteractable(CanPay(order));
    confirmRow.Open();
    // A press left from before the question opened would otherwise answer it at once.
    pressedAnswer.reset();
    std::optional<Answer> answer;
    while (!answer || !Counts(*answer)) {
        co_await NextFrame();
        // A button press that does not count yet stays in `pressedAnswer` and takes effect when
        // the block runs out; an answer from the row has to be given again.
        answer = pressedAnswer ? pressedAnswer : confirmRow.Update();
    }
    confirmRow.Close();

    if (answer == Answer::Yes) music.PlayConfirmSE();
    if (answer == Answer::Cancelled) music.PlayCancelSE();
    co_return answer == Answer::Yes;
}

std::optional<ForgedItem> ForgeManager::Roll(Order order) {
    const MasterTables& tables = game.masterData;
    if (!order.IsReroll())
        return RollItem(tables, PickBaseItemId(tables, GetPlayerLevel(game), game.random), game.random);
    const InventoryRecord* owned = game.inventory.Find(order.rerolledInvId);
    // The item is looked up on every try, and its id is the one thing passed on to the new roll.
    return owned ? std::optional(RollItem(tables, owned->item_id, game.random)) : std::nullopt;
}

Sequence<bool> ForgeManager::Preview(const ForgedItem& item, Order order) {
    resultText->SetText(NameOf(item));
    resultStatusText->SetText(WithEntriesUnbroken(BuildItemStatusTextPreview(
        game.masterData, item.baseItemId, item.qualityLevel, item.prefixId, game.localization.Current())));
    resultKind->SetState(ItemTypeName(GetItemType(item.baseItemId)));
    resultPanel->Show();

    // The price of this try is already gone, so this asks about the next one: with 250 gold left
    // and a cost of 300, Redo is disabled and the result is false whatever the answer.
    postConfirmRow.NoButton()->SetInteractable(CanPay(order));
    const Answer answer = co_await postConfirmRow.AskYesOrNo();
    reels.Hide();
    co_return CanPay(order) && answer == Answer::No;
}

Sequence<> ForgeManager::Acquire(const ForgedItem& item, Order order) {
    // The item is in the inventory before any sale: AddedOverLimit reports a success that has to
    // be followed by one.
    const Acquired outcome = AcquireItem(game, item, order.rerolledInvId);
    if (outcome == Acquired::Failed) co_return SetMessage(Tr("forge.msg.add_failed"));

    const bool overLimit = outcome == Acquired::AddedOverLimit;
    if (overLimit && onOverCapacity) {
        onOverCapacity();
    } else if (overLimit) {
        co_await DiscardFlow(game, GetItemType(item.baseItemId), kSaleAtForge);
        UpdateGoldText();
    }
    // A new item that fits gets no message.
    if (overLimit || order.IsReroll()) SetMessage(Format(Tr("forge.msg.created"), NameOf(item)));
}

void ForgeManager::OpenPicker() {
    music.PlayConfirmSE();
    game.handOver.menu2.ForgeRerollPickMode = true;
    // Clears an earlier pick, so that a return without a choice does not reforge the old one.
    game.handOver.menu2.ForgePickedInvId = 0;
    data.selectedAllyID = data.mainCharaId;
    LoadScene("Menu2");
}

void ForgeManager::BackToTown() {
    music.PlayCancelSE();
    // The hand-over outlives the scene, so the pick mode that OpenPicker may have set is withdrawn
    // on the way out.
    game.handOver.menu2.ForgeRerollPickMode = false;
    game.handOver.menu2.ForgePickedInvId = 0;
    ReturnToScene("Town");
}

/// The layout may give its own, as "minLevel maxLevel cost, minLevel maxLevel cost".
std::vector<LevelCostTier> ForgeManager::GenerateCostTiers() const {
    const std::vector<float> numbers =
        ui::Attribute{"generateCostTiers", Tuning<std::string>("generateCostTiers", "")}.Numbers();
    std::vector<LevelCostTier> tiers;
    // Takes whole groups of three: "1 10 500, 11 20 900" gives two tiers, and one or two numbers
    // left at the end are ignored. With no whole group the default tiers apply.
    for (std::size_t i = 0; i + 2 < numbers.size(); i += 3) {
        tiers.push_back({RoundToInt(numbers[i]), RoundToInt(numbers[i + 1]), RoundToInt(numbers[i + 2])});
    }
    if (tiers.empty()) tiers.assign(kDefaultGenerateTiers.begin(), kDefaultGenerateTiers.end());
    return tiers;
}

std::string ForgeManager::NameOf(const ForgedItem& item) const {
    return BuildItemDisplayName(game.masterData, item.baseItemId, item.qualityLevel, item.prefixId,
                                game.localization.Current());
}

void ForgeManager::UpdateGoldText() {
    goldText->SetText(Format(Tr("misc.gold_amount"), WithThousands(game.roster.gold)));
}

void ForgeManager::SetMessage(const std::string& text) {
    messageText->SetText(text);
    messagePanel->SetShown(!text.empty());
}

}  // namespace gorvane
