/*
 * Lets the player pick a hero type and then stop three reels, one after another, to roll the
 * stats. Choose loops through type, reels and question until the player accepts; cancelling a reel
 * or answering no returns to the type. Type and stats are written straight to the game data along
 * the way, so they are final only when Choose has finished.
 */
#include "campaign/creator/stat_page.h"

#include "campaign/creator/await_choice.h"
#include "campaign/creator/reel.h"
#include "platform/base/numbers.h"
#include "platform/ui/label.h"

namespace gorvane {
namespace {

constexpr float kReelTick = 0.05f;
constexpr int kHighestStat = 100;
// The order matters: the same index picks the reel on the page, the mean for the type and the
// field to fill.
constexpr std::array kRolledStats{&GameData::newBushoPower, &GameData::newBushoMag, &GameData::newBushoAgi};

}  // namespace

StatPage::StatPage(Game& owner, ui::Ref<> page, PushRules pushes)
    : Presenter(owner, std::move(page)),
      types(game, Find("typeButtons"), {.columns = CursorOptions::kOneRow, .pushes = pushes, .movesSelection = true}) {}

Sequence<> StatPage::Choose() {
    root->Show();
    types.Open(data.newBushoType);
    while (true) {
        ClearReels();
        // Opens SetType to the type buttons only while this choice is awaited. A click on one
        // during the reels would otherwise change the stored type while Roll still used the old
        // one.
        choosingType = true;
        const int type = co_await AwaitChoice(types, [this](int index) { SetType(static_cast<BushoType>(index)); });
        choosingType = false;
        music.PlaySelectSE();
        // While the reels spin the type stays, and Cancel goes back to it.
        hint->SetKey("NewBusho_ReelHint");
        const bool rolled = co_await Roll(static_cast<BushoType>(type));
        hint->SetKey("NewBusho_StatHint");
        if (rolled) {
            // The cursor leaves the type for the question.
            music.PlaySelectOrEnterSE();
            if (co_await AwaitYesOrNo(confirm, Find("typeHelp"), hint)) break;
        }
        music.PlayCancelSE();
    }
    music.PlaySelectSE();
    root->Hide();
}

void StatPage::SetType(BushoType type) {
    if (!choosingType) return;
    data.newBushoType = static_cast<int>(type);
    // Keeps the cursor in step when the type comes from a click instead of a cursor move.
    types.MoveTo(data.newBushoType);
}

Sequence<bool> StatPage::Roll(BushoType type) {
    for (int stat = 0; stat < Count(kRolledStats); ++stat) {
        const ui::Ref<> reel = reels->Child(stat);
        const auto show = [&](int value) { reel->Find<ui::Label>("value")->SetText(std::to_string(value)); };
        reel->SetLit(true);
        // The spinning numbers are only for show. The value that counts is sampled after the stop,
        // so it need not be the one last seen.
        const bool stopped = co_await SpinReel(game, kReelTick, [&] { show(game.random.Range(1, kHighestStat + 1)); });
        reel->SetLit(false);
        // Stats from reels already stopped remain in the game data, but the next roll starts at
        // the first reel and overwrites them.
        if (!stopped) co_return false;
        data.*kRolledStats[stat] = game.statRoller.Sample(StatMeans(type)[stat]);
        show(data.*kRolledStats[stat]);
    }
    co_return true;
}

void StatPage::ClearReels() {
    for (const ui::Ref<>& reel : reels->Children()) reel->Find<ui::Label>("value")->SetText("-");
}

}  // namespace gorvane
