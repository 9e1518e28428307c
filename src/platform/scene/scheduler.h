#pragma once

#include <memory>
#include <vector>

#include "platform/scene/sequence.h"

namespace gorvane {

/// Resumes the sequences whose waits are over, in the order they were started.
class Scheduler {
public:
    struct Run;

    explicit Scheduler(const Clock& frameClock) : clock(frameClock) {}

    void ResumeDue() { Resume(false); }
    void ResumeAtEndOfFrame() { Resume(true); }

private:
    friend class Sequences;

    std::shared_ptr<Run> Enlist(Sequence<> sequence);
    void Resume(bool endOfFrame);
    static void Step(Run& run);

    const Clock& clock;
    std::vector<std::shared_ptr<Run>> runs;
};

/// One sequence that was started.
class SequenceHandle {
public:
    SequenceHandle() = default;

    bool IsRunning() const;
    /// A sequence that stops itself goes on until its next wait.
    void Stop() const;

private:
    friend class Sequences;

    explicit SequenceHandle(std::weak_ptr<Scheduler::Run> started) : run(std::move(started)) {}

    std::weak_ptr<Scheduler::Run> run;
};

/// The sequences of one object, which end with it. Declare it as the last member, so that it goes first.
/// An error that escapes a sequence is logged and ends that sequence only.
class Sequences {
public:
    explicit Sequences(Scheduler& frameScheduler) : scheduler(frameScheduler) {}
    Sequences(const Sequences&) = delete;
    Sequences& operator=(const Sequences&) = delete;
    ~Sequences() { StopAll(); }

    /// Runs it up to its first wait before returning.
    SequenceHandle Start(Sequence<> sequence);
    void StopAll();
    bool AnyRunning() const;

private:
    Scheduler& scheduler;
    std::vector<SequenceHandle> started;
};

}  // namespace gorvane
