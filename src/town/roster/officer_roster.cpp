/*
 * Fills a grid of cards with the companions, keeps it sorted and hands back the one the player
 * picks. `allies` and the cards share one order, so a single cursor index serves both, and
 * SortAndRebuild renews the two together. Open collects the companions and so comes before Choose.
 * Leave ends the visit by loading the scene named in the hand-over.
 */
#include "town/roster/officer_roster.h"

#include "services/widgets/roster_cells.h"

namespace gorvane {
namespace {

constexpr std::string_view kDefaultReturnTo = "Menu1";

}  // namespace

OfficerRoster::OfficerRoster(Game& owner, ui::Ref<> roster) : Presenter(owner, std::move(roster)) {
    OnLanguageChanged([this] { SortAndRebuild(); });
}

void OfficerRoster::Open() {
    for (AllyStatus& ally : game.roster.allyStatusList) {
        // These point into the roster's own list, so that list must keep its elements in place
        // while the grid is in use.
        if (ally.IsCompanion()) allies.push_back(&ally);
    }
    SortAndRebuild();
    game.engine.scenes.Foresee(SceneAfter());
}

std::string OfficerRoster::SceneAfter() const {
    const std::string& returnTo = game.handOver.bushoList.ReturnTo;
    return returnTo.empty() ? std::string(kDefaultReturnTo) : returnTo;
}

Sequence<AllyStatus*> OfficerRoster::Choose() {
    cursor.LockAxes();
    const bool submitted = co_await cursor.Choose(
        [this](CursorEvent event) {
            if (event == CursorEvent::Moved) ShowStatus();
        },
        // A shoulder is heard after Cancel and Submit, and before a push.
        [this] {
            // `sortBar.Update()` is reached only when neither button was pressed. A sort in the
            // same frame as Submit could put another officer under the cursor just as he is
            // picked.
            if (input.CancelPressedThisFrame() || input.SubmitPressedThisFrame() || !sortBar.Update()) return false;
            SortAndRebuild();
            return true;
        });
    co_return submitted ? Current() : nullptr;
}

void OfficerRoster::Leave() {
    music.PlayCancelSE();
    // Copied first, because the next line overwrites the field that SceneAfter reads.
    const std::string returnTo = SceneAfter();
    game.handOver.bushoList.ReturnTo = kDefaultReturnTo;
    ReturnToScene(returnTo);
}

void OfficerRoster::RefreshAfterTraining() {
    // Remembered by pointer, since after the sort the old index may belong to someone else.
    const AllyStatus* trained = Current();
    SortAndRebuild();
    cursor.MoveTo(static_cast<int>(std::ranges::find(allies, trained) - allies.begin()));
    ShowStatus();
}

void OfficerRoster::SortAndRebuild() {
    sortBar.Sort(allies);
    ShowRoster(game, cards, allies);
    for (int i = 0; i < Count(allies); ++i) AllAllySub(game, cards->Child(i)).SetJob(allies[i]->party_flag);
    cursor.Refresh();
    ShowStatus();
}

}  // namespace gorvane
