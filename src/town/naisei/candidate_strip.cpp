/*
 * Keeps the list of idle officers and shows it as cards behind a fixed first card, so card and
 * list positions differ by one. The owner builds the list, calls Choose, and reports a hiring
 * through Exchange. Outside Choose the strip shows no cursor and takes no pointer.
 */
#include "town/naisei/candidate_strip.h"

#include "town/naisei/busho_card.h"
#include "town/rules/party_edits.h"

namespace gorvane {
namespace {

constexpr int kRemoveEntry = 0;
constexpr int kFirstCandidate = 1;

}  // namespace

CandidateStrip::CandidateStrip(Game& owner, ui::Ref<> strip) : Presenter(owner, std::move(strip)) {
    cursor.SetShown(false);
    root->SetPointerEnabled(false);
}

void CandidateStrip::BuildCandidateList() {
    candidates = IdleOfficers(game);
    ShowCards();
}

void CandidateStrip::Exchange(const AllyStatus& hired, AllyStatus* relieved) {
    // Compares addresses, so `hired` must be the very officer object in the roster and not a copy.
    std::erase(candidates, &hired);
    if (relieved) candidates.push_back(relieved);
    ShowCards();
}

Sequence<std::optional<AllyStatus*>> CandidateStrip::Choose() {
    sortBar.Reset();
    SortAndRebuildBushoList();
    cursor.Open();
    root->SetPointerEnabled(true);
    co_await input.EverythingReleased(PlayerInputFacade::kAtRest);
    // A shoulder comes before everything else in the strip, Cancel included.
    const bool submitted = co_await cursor.Choose({}, [this] {
        if (!sortBar.Update()) return false;
        SortAndRebuildBushoList();
        return true;
    });

    // Read before the cursor is sent back to the first card below.
    const int entry = cursor.Index();
    root->SetPointerEnabled(false);
    cursor.SetShown(false);
    cursor.MoveTo(kRemoveEntry);
    if (!submitted) co_return std::nullopt;
    music.PlayEnterSE();
    // Card 3 stands for candidates[2]; card 0 gives null, which differs from the empty optional of
    // Cancel.
    co_return entry == kRemoveEntry ? nullptr : candidates[entry - kFirstCandidate];
}

void CandidateStrip::SortAndRebuildBushoList() {
    sortBar.Sort(candidates);
    ShowCards();
    cursor.MoveTo(kRemoveEntry);
}

void CandidateStrip::ShowCards() {
    cards->Resize(kFirstCandidate + Count(candidates), "CandidateCard");
    for (int i = 0; i < Count(candidates); ++i) ShowBushoCard(game, cards->Child(kFirstCandidate + i), *candidates[i]);
}

}  // namespace gorvane
