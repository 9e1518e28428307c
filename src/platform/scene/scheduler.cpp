/*
 * Holds suspended coroutines and resumes each one once its wait is over. Sequences::Start enlists
 * a run and steps it at once; later passes of Resume step those that are due. The scheduler's list
 * owns the runs and handles only point at them weakly, so a handle that outlives its run reports
 * it as not running.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/base/log.h"

namespace gorvane {

struct Scheduler::Run {
    detail::Task task;
    /// Empty once it has ended.
    std::optional<Sequence<>> sequence;
    bool executing = false;
    bool stopped = false;
};

std::shared_ptr<Scheduler::Run> Scheduler::Enlist(Sequence<> sequence) {
    const auto handle = sequence.handle;
    const auto run = std::make_shared<Run>(Run{{.clock = clock, .innermost = handle}, std::move(sequence)});
    // The promise points into the run, which keeps its address when the list grows because it is
    // held by pointer.
    handle.promise().task = &run->task;
    return runs.emplace_back(run);
}

void Scheduler::Step(Run& run) {
    run.executing = true;
    try {
        const Wait& wait = run.task.wait;
        // A condition that is false leaves the run waiting for the next pass. The flag is read
        // after the condition, since the condition may itself stop the run.
        if (!wait.condition || (wait.condition() && !run.stopped)) run.task.innermost.resume();
        if (run.sequence->handle.done()) {
            run.stopped = true;
            run.sequence->await_resume();
        }
    } catch (const std::exception& error) {
        log::Error("[Sequence] {}", error.what());
        run.stopped = true;
    }
    run.executing = false;
    // A coroutine must not be destroyed while it executes, so a stop from within only sets the
    // flag and the sequence is released here.
    if (run.stopped) run.sequence.reset();
}

void Scheduler::Resume(bool endOfFrame) {
    // Those started during this pass have already run up to their first wait.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        Run& run = *runs[i];
        const detail::Task& task = run.task;
        if (run.stopped || task.wait.endOfFrame != endOfFrame) continue;
        // Both the frame and the time must be reached, the time by the clock that the wait chose.
        if (clock.frame >= task.dueFrame && clock.Now(task.wait.base) >= task.dueTime) Step(run);
    }
    std::erase_if(runs, [](const auto& run) { return run->stopped; });
}

bool SequenceHandle::IsRunning() const {
    const auto alive = run.lock();
    return alive && !alive->stopped;
}

void SequenceHandle::Stop() const {
    const auto alive = run.lock();
    if (alive && !std::exchange(alive->stopped, true) && !alive->executing) alive->sequence.reset();
}

SequenceHandle Sequences::Start(Sequence<> sequence) {
    std::erase_if(started, [](const SequenceHandle& old) { return !old.IsRunning(); });
    const auto run = scheduler.Enlist(std::move(sequence));
    // Recorded before the first step, so that a StopAll called from within that step reaches this
    // sequence too.
    started.push_back(SequenceHandle(run));
    Scheduler::Step(*run);
    return SequenceHandle(run);
}

void Sequences::StopAll() {
    for (const SequenceHandle& handle : std::exchange(started, {})) handle.Stop();
}

bool Sequences::AnyRunning() const {
    return std::ranges::any_of(started, &SequenceHandle::IsRunning);
}

}  // namespace gorvane
