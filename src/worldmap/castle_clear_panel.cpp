/*
 * Plays the return from a conquest as one sequence: the turn advances, the victory is announced,
 * rewards are shown and granted, and the ending loads if it is due. AdvanceTurn settles that last
 * question before any panel opens, and a local carries the answer to the end.
 */
#include "worldmap/castle_clear_panel.h"

#include "worldmap/rules/conquest.h"

namespace gorvane {

Sequence<> CastleClearPanel::ShowCastleClearPanel() {
    const bool pendingEnd99ByTurn = AdvanceTurn(data);
    events.OnDungeonReturn();
    if (pendingEnd99ByTurn) {
        // The ending is decoded while the panels are read.
        game.handOver.endingContext.EndingId = "End_99";
        game.engine.scenes.Foresee("Ending");
    }
    co_await Announce();
    co_await GrantRewards();
    co_await panel.AllReleased();
    if (!pendingEnd99ByTurn) co_return;

    log::Info("[End99ByTurn] LoadScene(Ending) End_99");
    LoadScene("Ending");
}

Sequence<> CastleClearPanel::Announce() {
    const std::string castle = CastleName(game, data.currentDungeonID, "Main_Castle");
    clearMessageText->SetText(fmt::format("<color=#FFFF66>{}</color>\n{}", Tr("Main_CastleCleared_Title"),
                                          Format(Tr("Main_CastleCleared_Body"), castle)));
    panel.Show();
    // Interrupt returns how many seconds to wait, and no press is heard until they are over.
    // Resume below is its counterpart.
    co_await Seconds(map.sound.Interrupt(castleClearSEClip));
    co_await panel.FreshPress();
    panel.Hide();
    map.sound.Resume();
}

Sequence<> CastleClearPanel::GrantRewards() {
    for (const ShogunateData* reward : DueShogunateRewards(game)) {
        // A reward without a picture of its own uses the one named "default".
        const std::string image = reward->shogunate_image.empty() ? "default" : reward->shogunate_image;
        co_await places.ShowMeishoPanel(image, ShogunateText(game, *reward));
        // Each reward is granted only once its panel has finished, and before the next one is
        // shown.
        GrantShogunateReward(game, *reward);
    }
}

}  // namespace gorvane
