#include "town/bar/bar_manager.h"

#include "services/widgets/hint_bar.h"
#include "services/widgets/roster_cells.h"
#include "town/message_wait.h"
#include "town/rules/party_edits.h"

namespace gorvane {

void BarManager::Start() {
    cells->Resize(kOptionCount, "AllAllySub");
    AllAllySub(game, cells->Child(kRemove)).SetToRemove(Tuning<std::string>("RemoveOptionSprite", ""), "Bar_Remove");
    AllAllySub(game, cells->Child(kRemoveSub))
        .SetToRemove(Tuning<std::string>("RemoveSubOptionSprite", ""), "Bar_RemoveSub");
    SetRosterActive(false);
    LoadAllyDataAndSetupUI();
    game.engine.scenes.Foresee("Town");
    sequences.Start(Run());
}

Sequence<> BarManager::Run() {
    const auto describe = [this](CursorEvent event) {
        if (event == CursorEvent::Moved) DescribeMember();
    };
    Next next = Next::PartyRow;
    while (next == Next::PartyRow && co_await partyCursor.Choose(describe)) {
        music.PlayEnterSE();
        SetRosterActive(true);
        next = co_await EditPlace(partyAllies[partyCursor.Index()]);
        SetRosterActive(false);
        partyCursor.LockAxes();
        DescribeMember();
    }
    log::Info("[BarManager] ESC pressed. Returning to Town scene.");
    music.PlayEnterSE();
    ReturnToScene("Town");
}

Sequence<BarManager::Next> BarManager::EditPlace(AllyStatus* member) {
    if (!co_await ChooseCell(member)) co_return CancelToPartyRow();

    AllyStatus* officer = OfficerUnderCursor();
    if (!member) {
        if (officer) ExecuteSwap(game, nullptr, *officer);
    } else if (officer) {
        if (!co_await SwapOrSet(*member, *officer)) co_return CancelToPartyRow();
    } else if (rosterCursor.Index() == kRemoveSub) {
        ExecuteDetachSub(game, *member);
    } else if (member->chara_id == data.mainCharaId) {
        co_return co_await ShowHeroRemoveMessage(*member);
    } else {
        ExecuteRemove(game, *member);
    }
    LoadAllyDataAndSetupUI();
    co_return Next::PartyRow;
}

Sequence<bool> BarManager::ChooseCell(const AllyStatus* member) {
    const auto showFromTop = [this] {
        SortAndRebuildAllyList();
        rosterCursor.MoveTo(kRemove);
        DescribeCell();
    };
    const auto follow = [&](CursorEvent event) {
        if (event == CursorEvent::Blocked) music.PlaySelectSE();
        if (event == CursorEvent::Moved) DescribeCell();
    };
    // A shoulder is heard after Cancel, and before a push or Submit.
    const auto sort = [&] {
        if (input.CancelPressedThisFrame() || !sortBar.Update()) return false;
        showFromTop();
        return true;
    };
    sortBar.Reset();
    showFromTop();
    rosterCursor.Open();
    while (co_await rosterCursor.Choose(follow, sort)) {
        music.PlayEnterSE();
        // There is nobody to remove from the free place.
        if (member || rosterCursor.Index() != kRemove) co_return true;
    }
    co_return false;
}

Sequence<bool> BarManager::SwapOrSet(AllyStatus& member, AllyStatus& officer) {
    // Swap and Set stand side by side and nothing sorts behind them, so the hint names only the keys of the question;
    // the hero cannot be swapped out, so his question has no choice for the arrows to move.
    const char* const questionHint = member.chara_id == data.mainCharaId ? "Confirm_Hint" : "Question_Hint";
    const SwapChoice choice = co_await WithHint(hint, questionHint, swapPanel.Ask(member, officer));
    if (choice == SwapChoice::Cancelled) co_return false;

    music.PlayEnterSE();
    if (choice == SwapChoice::Swap) {
        ExecuteSwap(game, &member, officer);
    } else {
        ApplySubCommanderBonus(game, member, officer);
    }
    co_return true;
}

Sequence<BarManager::Next> BarManager::ShowHeroRemoveMessage(AllyStatus& hero) {
    DismissHerosSubCommander(game, hero);
    LoadAllyDataAndSetupUI();
    // Any press only dismisses it, which its mark says; the roster's keys are not for now.
    heroRemovePanel->Show();
    hint->Hide();
    co_await NextFrame();
    co_await MessageDismissed(input);
    hint->Show();
    heroRemovePanel->Hide();
    if (input.CancelPressedThisFrame()) co_return Next::Town;
    // A stick dismisses the message at a slight lean, and the rest of that push is not for the party's row.
    co_await input.EverythingReleased(PlayerInputFacade::kAtRest);
    co_return Next::PartyRow;
}

BarManager::Next BarManager::CancelToPartyRow() {
    music.PlayCancelSE();
    log::Info("[BarManager] Cancel in AllAlly/SwapPanel -> back to BarAllyPanel.");
    return Next::PartyRow;
}

void BarManager::SetRosterActive(bool active) {
    // The party row is one row and has nothing to sort, so its hint names left and right alone.
    hint->SetKey(active ? "Bar_Hint" : "Question_Hint");
    partyCursor.SetParked(active);
    rosterCursor.SetShown(active);
    cells->SetPointerEnabled(active);
    sortBar.SetClickable(active);
}

void BarManager::LoadAllyDataAndSetupUI() {
    partyAllies = game.roster.GetOrderedPartyAllies();
    nonPartyAllies = IdleOfficers(game);
    log::Info("[BarManager] partyAllies count = {}", partyAllies.size());
    log::Info("[BarManager] nonPartyAllies count = {}", nonPartyAllies.size());
    if (Count(partyAllies) < AllyStatusManager::kMaxPartySize) partyAllies.push_back(nullptr);

    ShowParty(game, slots, partyAllies);
    partyCursor.Refresh();
    sortBar.Reset();
    SortAndRebuildAllyList();
    DescribeMember();
}

void BarManager::SortAndRebuildAllyList() {
    sortBar.Sort(nonPartyAllies);
    ShowRoster(game, cells, nonPartyAllies, kOptionCount);
    rosterCursor.Refresh();
}

void BarManager::UpdateCharacterPanel(AllyStatus* ally) {
    if (ally) game.roster.Refresh(*ally);
    status.Show(ally);
}

void BarManager::DescribeMember() {
    AllyStatus* member = partyAllies[partyCursor.Index()];
    UpdateCharacterPanel(member ? member : partyAllies.front());
}

void BarManager::DescribeCell() {
    log::Info("[ScrollToAllAllyIndexUsingNormalized] index = {} of {}", rosterCursor.Index(), cells->ChildCount());
    UpdateCharacterPanel(OfficerUnderCursor());
}

AllyStatus* BarManager::OfficerUnderCursor() const {
    return rosterCursor.Index() < kOptionCount ? nullptr : nonPartyAllies[rosterCursor.Index() - kOptionCount];
}

}  // namespace gorvane
