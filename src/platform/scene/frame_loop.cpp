#include "platform/scene/frame_loop.h"

#include <algorithm>
#include <thread>

namespace gorvane {
namespace {

class SteadyTime : public WallTime {
public:
    Point Now() override { return std::chrono::steady_clock::now(); }
    void SleepUntil(Point when) override { std::this_thread::sleep_until(when); }
};

}  // namespace

void RunInRealTime(Engine& engine) {
    SteadyTime time;
    RunInRealTime(engine, time);
}

void RunInRealTime(Engine& engine, WallTime& time) {
    constexpr auto kFrame =
        std::chrono::duration_cast<WallTime::Point::duration>(std::chrono::duration<double>(kFrameSeconds));
    // A slow display costs pictures, not game speed: each picture makes up the steps its time took, as many as twice
    // the last picture's (so ten pictures a second keep the pace), but never fewer than five nor more than a quarter
    // second's. A longer stall, such as a pause after quick pictures, is forgotten instead of being raced through.
    constexpr int kLeastCatchUp = 5;
    constexpr int kMostCatchUp = 15;

    auto due = time.Now();
    int lastSteps = 1;
    while (!engine.IsQuitting()) {
        const int mostSteps = std::clamp(2 * lastSteps, kLeastCatchUp, kMostCatchUp);
        int steps = 0;
        bool behind = false;
        do {
            engine.Step();
            due += kFrame;
            ++steps;
            behind = due + kFrame / 2 < time.Now();
        } while (!engine.IsQuitting() && behind && steps < mostSteps);
        if (behind) due = time.Now();
        lastSteps = steps;
        // Nobody will see the last frame: drawing it and waiting out its time only keep the window open longer.
        if (engine.IsQuitting()) break;

        engine.Present();
        time.SleepUntil(due);
    }
}

}  // namespace gorvane
