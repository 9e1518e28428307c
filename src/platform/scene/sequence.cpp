/*
 * Records in a task what its innermost coroutine waits for, and runs a timed ramp on that same
 * clock.
 */
#include "platform/scene/sequence.h"

#include <algorithm>

namespace gorvane {
namespace {

/// Three frames must count as 0.05 s although neither is exact in binary.
constexpr double kTimeTolerance = 1e-4;

struct OwnClock {
    const Clock* clock = nullptr;

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> asking) {
        // Returning false resumes the coroutine at once, so reading the clock costs no frame.
        clock = &asking.promise().task->clock;
        return false;
    }
    const Clock* await_resume() const { return clock; }
};

}  // namespace

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<> waiting) {
    task.innermost = waiting;
    task.dueFrame = task.clock.frame + wait.frames;
    // Base and seconds are read here, before the move below empties the wait.
    task.dueTime = task.clock.Now(wait.base) + wait.seconds - kTimeTolerance;
    task.wait = std::move(wait);
}

Sequence<> Ramp(float seconds, TimeBase base, std::function<void(float)> step) {
    const Clock* clock = co_await OwnClock();
    // With zero seconds the body never runs, so nothing divides by zero.
    for (double elapsed = 0; elapsed < seconds - kTimeTolerance;) {
        elapsed += clock->Delta(base);
        step(std::min(static_cast<float>(elapsed / seconds), 1.0f));
        co_await NextFrame();
    }
    step(1);
}

}  // namespace gorvane
