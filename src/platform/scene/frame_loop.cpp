#include "platform/scene/frame_loop.h"

#include <chrono>
#include <thread>

namespace gorvane {

void RunInRealTime(Engine& engine) {
    using WallClock = std::chrono::steady_clock;
    constexpr auto kFrame =
        std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(kFrameSeconds));
    // A slow display costs pictures, not game speed; a longer stall is forgotten instead of being raced through.
    constexpr int kMaxStepsPerPicture = 5;

    auto due = WallClock::now();
    while (!engine.IsQuitting()) {
        int steps = 0;
        do {
            engine.Step();
            due += kFrame;
        } while (!engine.IsQuitting() && due + kFrame / 2 < WallClock::now() && ++steps < kMaxStepsPerPicture);
        if (steps == kMaxStepsPerPicture) due = WallClock::now();
        // Nobody will see the last frame: drawing it and waiting out its time only keep the window open longer.
        if (engine.IsQuitting()) break;

        engine.Present();
        std::this_thread::sleep_until(due);
    }
}

}  // namespace gorvane
