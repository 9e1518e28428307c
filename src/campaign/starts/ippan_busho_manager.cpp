/*
 * Leads the player through two picks from one pool, hero then companion, each followed by a
 * question, and commits the start only when both stand. Stepping back from the companion returns
 * to the hero, and stepping back from the hero leaves the scene. The picks and the shown cards are
 * pointers into `pool`, so it must not grow or shrink once `Start` has filled it.
 */
#include "campaign/starts/ippan_busho_manager.h"

#include "campaign/rules/campaign_starts.h"
#include "platform/base/log.h"
#include "platform/ui/label.h"
#include "services/widgets/hint_bar.h"
#include "services/widgets/roster_cells.h"

namespace gorvane {
namespace {

/// Keeps a hasty second press on Yes from picking a mate too.
constexpr int kSubmitCooldownFrames = 8;

}  // namespace

void IppanBushoManager::Start() {
    // `Run` clears this again when the player backs out of the scene.
    data.isIppanBushoStart = true;
    for (const AllyData* row : BuildIppanBushoPool(game.masterData)) pool.emplace_back(*row, game.statSources);
    if (pool.empty()) {
        log::Error(
            "[IppanBushoManager] Pool is empty. 条件(在野=shikanID0 または 一般=shikanID!=0かつ最小chara_id以外) & "
            "chara_id<30000 に合う武将が ally_master.csv に存在しません。");
    }
    sequences.Start(Run());
}

Sequence<> IppanBushoManager::Run() {
    while (AllyStatus* hero = co_await ChooseHero()) {
        data.ippanSelectedHeroId = hero->chara_id;
        if (const AllyStatus* mate = co_await ChooseMate(hero)) {
            CommitIppanBushoStart(game, hero->chara_id, mate->chara_id);
            co_return LoadScene("TownSelect");
        }
        data.ippanSelectedHeroId = 0;
    }
    data.isIppanBushoStart = false;
    LoadScene("DaimyoSelect2");
}

Sequence<AllyStatus*> IppanBushoManager::ChooseHero() {
    Offer("IppanBusho.SelectHero", nullptr);
    ShowParty(game, partySlots, {});
    AllyStatus* hero = co_await PickCard(0);
    while (hero && !co_await Confirm(heroQuestion, *hero)) hero = co_await PickCard(0);
    co_return hero;
}

Sequence<AllyStatus*> IppanBushoManager::ChooseMate(AllyStatus* hero) {
    Offer("IppanBusho.SelectMate", hero);
    // Only the first pick is deaf, as it follows directly on the Yes to the hero. After a refused
    // pair the cards listen at once.
    for (int deafFrames = kSubmitCooldownFrames;; deafFrames = 0) {
        ShowParty(game, partySlots, {hero});
        AllyStatus* mate = co_await PickCard(deafFrames);
        if (!mate) co_return nullptr;
        if (co_await EnterFinalConfirm(hero, mate)) co_return mate;
    }
}

Sequence<bool> IppanBushoManager::EnterFinalConfirm(AllyStatus* hero, AllyStatus* mate) {
    ShowParty(game, partySlots, {hero, mate});
    game.engine.scenes.Foresee("TownSelect");
    // This is no coroutine itself: the slots are filled and the scene foreseen at the call, and
    // the caller awaits the sequence of `Confirm`. The officer passed by reference must outlive
    // that wait, which he does as part of `pool`.
    return Confirm(finalQuestion, *mate);
}

Sequence<AllyStatus*> IppanBushoManager::PickCard(int deafFrames) {
    // Set once, before the first wait. Called on frame 100 with 8, it ignores Submit until frame
    // 108; such a press is dropped, while moving and cancelling still work.
    for (const std::int64_t firstHeard = clock.frame + deafFrames;;) {
        co_await NextFrame();
        // Cancel takes the frame before a shoulder does.
        if (!input.CancelPressedThisFrame() && sortBar.Update()) ShowCards();
        const CursorEvent event = cursor.Update();
        if (event == CursorEvent::Cancelled) co_return nullptr;
        if (event == CursorEvent::Moved || event == CursorEvent::Blocked) {
            status.Show(OfficerUnderCursor());
            music.PlaySelectSE();
        } else if (event == CursorEvent::Submitted && clock.frame >= firstHeard) {
            music.PlayEnterSE();
            co_return OfficerUnderCursor();
        }
    }
}

Sequence<bool> IppanBushoManager::Confirm(YesNoButtons& question, const AllyStatus& officer) {
    cursor.SetShown(false);
    sortBar.SetClickable(false);
    biography.Show(officer.chara_id);
    // While Yes and No are asked the cards neither move nor sort, so the hint names only the keys of the question.
    const Answer answer = co_await WithHint(Find<ui::Label>("hint"), "Question_Hint", question.Ask());
    // No and Cancel both give false, but Cancel plays no enter sound here.
    if (answer != Answer::Cancelled) music.PlayEnterSE();
    biography.Hide();
    sortBar.SetClickable(true);
    cursor.SetShown(true);
    co_return answer == Answer::Yes;
}

void IppanBushoManager::Offer(std::string_view promptKey, const AllyStatus* hero) {
    Find<ui::Label>("BushoSelectText/label")->SetKey(promptKey);
    currentDisplayed.clear();
    for (AllyStatus& officer : pool) {
        // Compared by address, so a null hero leaves everyone in.
        if (&officer != hero) currentDisplayed.push_back(&officer);
    }
    ShowCards();
}

void IppanBushoManager::ShowCards() {
    // Sorting comes first, since the cards must stand in the order of `currentDisplayed`: the
    // cursor's index is used on that list. The status comes last, once the cursor has opened on
    // the new cards.
    sortBar.Sort(currentDisplayed);
    ShowRoster(game, cards, currentDisplayed);
    cursor.Open();
    status.Show(OfficerUnderCursor());
}

AllyStatus* IppanBushoManager::OfficerUnderCursor() const {
    // With an empty list this is null, which the callers of `PickCard` take as stepping back.
    return currentDisplayed.empty() ? nullptr : currentDisplayed[cursor.Index()];
}

}  // namespace gorvane
