/*
 * Runs one spinning reel frame by frame on real time, calling back at each tick and watching for
 * the press that ends it.
 */
#include "campaign/creator/reel.h"

namespace gorvane {

Sequence<bool> SpinReel(Game& game, float tickSeconds, std::function<void()> spin) {
    for (float timer = 0;;) {
        co_await NextFrame();
        timer += game.engine.clock.Delta(TimeBase::Real);
        if (timer >= tickSeconds) {
            // Starts again from zero, so there is at most one spin a frame and any excess is
            // dropped. With a tick of 0.05 and frames of 0.02 seconds, every third frame spins.
            timer = 0;
            spin();
        }
        if (game.input.SubmitPressedThisFrame()) co_return true;
        if (game.input.CancelPressedThisFrame()) co_return false;
    }
}

}  // namespace gorvane
