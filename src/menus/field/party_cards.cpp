/*
 * Shows the party as a row of cards and lets the player pick one or confirm them all. The
 * constructor fixes the order, and from then on one index means the same member in the party,
 * among the displays and among the children of the root. The pointer is enabled only while a
 * question is open, and a cancelled question gives no index, or false.
 */
#include "menus/field/party_cards.h"

#include <numeric>

#include "menus/rules/healing.h"
#include "services/widgets/hint_bar.h"

namespace gorvane {

PartyCards::PartyCards(Game& owner, ui::Ref<> allyStatusPanel, ui::Ref<ui::Label> screenHint, PushRules pushes)
    : Presenter(owner, std::move(allyStatusPanel)),
      cursor(owner, root, {.columns = CursorOptions::kOneRow, .pushes = pushes, .submitsOnFirstClick = true}),
      targetLatch(pushes),
      hint(std::move(screenHint)) {
    // The cards are built once, here, so the roster must be filled and its stats current before
    // the party is read.
    if (game.roster.allyStatusList.empty()) {
        game.roster.InitializeAllyStatus();
    } else {
        game.roster.RefreshAllFinalStats();
    }
    party = game.roster.GetOrderedPartyAllies();
    for (AllyStatus* ally : party) allyDisplays.emplace_back(game, root->Add("AllyCard")).Setup(*ally);
    root->SetPointerEnabled(false);
}

Sequence<std::optional<int>> PartyCards::ChooseAlly(int first) {
    cursor.Open(first);
    UpdateAllyFrameHighlight(first);
    root->SetPointerEnabled(true);
    const bool chosen = co_await WithHint(hint, "Question_Hint", cursor.Choose([this](CursorEvent event) {
        if (event != CursorEvent::None) UpdateAllyFrameHighlight(cursor.Index());
    }));
    root->SetPointerEnabled(false);
    // The chosen card keeps its frame for the caller to clear; a cancel puts out all of them.
    ShowFrames(chosen ? std::vector{cursor.Index()} : std::vector<int>());
    co_return chosen ? std::optional(cursor.Index()) : std::nullopt;
}

Sequence<std::optional<int>> PartyCards::ChooseHealTarget() {
    // Must light the card that PickHealTarget starts on, which is the first.
    ShowFrames({0});
    root->SetPointerEnabled(true);
    const std::optional<int> target = co_await WithHint(hint, "Question_Hint", PickHealTarget());
    root->SetPointerEnabled(false);
    HideAllyFrames();
    co_return target;
}

Sequence<std::optional<int>> PartyCards::PickHealTarget() {
    std::optional<int> target = 0;
    for (bool decided = false; !decided;) {
        co_await NextFrame();
        const std::optional<int> clicked = ClickedCard();
        // The order decides between inputs of one frame: cancel beats a push, a push beats a
        // click, and a click that counts beats Submit.
        if (input.CancelPressedThisFrame()) {
            target.reset();
            decided = true;
        } else if (const int push = targetLatch.Push(input.ReadNavigate().x)) {
            target = NextHealTarget(party, *target, push);
            UpdateAllyFrameHighlight(*target);
        } else if (clicked && (clicked == target || party[*clicked]->currentHP > 0)) {
            // A click chooses and confirms at once. A card with 0 HP is accepted only if it is
            // already the target; otherwise the click is ignored.
            target = clicked;
            decided = true;
        } else {
            decided = input.SubmitPressedThisFrame();
        }
    }
    co_return target;
}

Sequence<bool> PartyCards::ConfirmEveryone() {
    ShowFrames(Everyone());
    root->SetPointerEnabled(true);
    // Everyone is chosen at once, so there is nothing to move.
    const bool confirmed = co_await WithHint(hint, "Confirm_Hint", AnswerForEveryone());
    root->SetPointerEnabled(false);
    HideAllyFrames();
    co_return confirmed;
}

Sequence<bool> PartyCards::AnswerForEveryone() {
    // Lets the frame pass in which the skill was submitted, or that press would confirm the heal
    // too.
    co_await NextFrame();
    co_await Until(
        [this] { return input.CancelPressedThisFrame() || input.SubmitPressedThisFrame() || ClickedCard(); });
    // Cancel wins over a Submit or click in the same frame.
    co_return !input.CancelPressedThisFrame();
}

void PartyCards::ShowFrames(const std::vector<int>& cards) {
    // Cards not listed are switched off: {1} of three leaves only the middle one lit, and an empty
    // list hides all.
    for (int i = 0; i < Count(allyDisplays); ++i) allyDisplays[i].SetFrameActive(std::ranges::count(cards, i) > 0);
}

void PartyCards::MarkCaster(int card, bool marked) {
    root->Child(card).As<ui::Button>()->SetRestingState(marked ? "chosen" : "");
}

void PartyCards::SetHealing(bool healing) {
    for (AllyMenuDisplay& card : allyDisplays) card.SetHealing(healing);
}

std::vector<int> PartyCards::Everyone() const {
    std::vector<int> cards(party.size());
    // Three members give {0, 1, 2}.
    std::iota(cards.begin(), cards.end(), 0);
    return cards;
}

void PartyCards::UpdateAllyFrameHighlight(int card) {
    ShowFrames({card});
    music.PlaySelectSE();
}

std::optional<int> PartyCards::ClickedCard() const {
    for (int card = 0; card < root->ChildCount(); ++card) {
        if (clicks.Was(root->Child(card))) return card;
    }
    return std::nullopt;
}

}  // namespace gorvane
