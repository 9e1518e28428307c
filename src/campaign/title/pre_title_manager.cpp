/*
 * Plays a film and goes on to the title when the film stops or the player presses something new.
 * Both ways end in `GoToTitle`, where `isTransitioning` lets only the first of them through.
 */
#include "campaign/title/pre_title_manager.h"

#include "platform/base/log.h"

namespace gorvane {
namespace {

KeySet KeysAndMouse() {
    return PlayerInputFacade::LessWindowKey(KeySet::Keyboard() | KeySet::Mouse());
}

}  // namespace

void PreTitleManager::Start() {
    // Subscribed before the film is played, so that no stop can be missed.
    Keep(director.stopped.Subscribe([this] { GoToTitle(); }));
    game.engine.scenes.Foresee(Tuning<std::string>("titleSceneName", "Title"));
    if (Tuning("autoPlayOnStart", true)) director.Play();
    music.PlayBGMClip(Tuning<Clip>("filmBGM", ""), false, 0);
    sequences.Start(SkipOnFreshInput());
}

/// The press that left the opening may still be held, and must not skip the film too.
Sequence<> PreTitleManager::SkipOnFreshInput() {
    co_await RealSeconds(Tuning("inputBlockDuration", 0.3f));
    const int settleFrames = Tuning("requireAllReleasedBeforeAccept", true) ? Tuning("settleFrames", 2) : 0;
    // Counts released frames in a row, and one held frame starts the count again. With 2 to reach,
    // released, held, released, released gives 1, 0, 1, 2 and ends the loop.
    for (int released = 0; released < settleFrames;) {
        released = AllReleased() ? released + 1 : 0;
        co_await NextFrame();
    }
    co_await Until([this] { return FreshInput(); });
    // Should stopping raise `stopped` at once, the call below finds the flag set and returns.
    director.Stop();
    GoToTitle();
}

bool PreTitleManager::AllReleased() const {
    return !input.SubmitIsPressed() && !input.CancelIsPressed() && !input.Devices().held.HasAny(KeysAndMouse());
}

bool PreTitleManager::FreshInput() const {
    return input.SubmitPressedThisFrame() || input.CancelPressedThisFrame() ||
           input.Devices().pressed.HasAny(KeysAndMouse());
}

void PreTitleManager::GoToTitle() {
    if (std::exchange(isTransitioning, true)) return;
    const auto titleSceneName = Tuning<std::string>("titleSceneName", "Title");
    if (titleSceneName.empty()) return log::Error("[PreTitleManager] Title シーン名が未設定です。");
    LoadScene(titleSceneName);
}

}  // namespace gorvane
