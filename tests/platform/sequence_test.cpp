/*
 * Checks how coroutine sequences wait, fail, end with their owner and ramp, against a clock moved
 * by hand. Step ticks the clock, resumes the sequences that are due and then those waiting for the
 * end of the frame, in that order. The helper sequences write to the shared notes when a wait
 * ends, so a test reads both order and frame from one list.
 */
#include <gmock/gmock.h>

#include "platform/scene/scheduler.h"
#include "support/log_capture.h"

namespace gorvane::testing {
namespace {

using ::testing::ElementsAre;

struct Sequencing : ::testing::Test {
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.Tick();
            scheduler.ResumeDue();
            scheduler.ResumeAtEndOfFrame();
        }
    }
    Sequence<> NoteAfter(Wait wait) {
        co_await std::move(wait);
        notes.push_back(clock.frame);
    }
    Sequence<int> Doubled(int value) {
        co_await NextFrame();
        if (value < 0) throw std::runtime_error("negative");
        co_return 2 * value;
    }
    Sequence<> NoteDoubled(int value) { notes.push_back(co_await Doubled(value)); }
    Sequence<> DestroyOwner(std::unique_ptr<Sequences>* owner) {
        co_await NextFrame();
        // The running coroutine destroys its own owner here. It still goes on to note 1, up to its
        // next wait, from which it is not resumed.
        owner->reset();
        notes.push_back(1);
        co_await NextFrame();
        notes.push_back(2);
    }

    Clock clock;
    Scheduler scheduler{clock};
    Sequences sequences{scheduler};
    std::vector<std::int64_t> notes;
};

TEST_F(Sequencing, EachWaitEndsOnItsOwnFrame) {
    clock.timeScale = 0.5f;
    sequences.Start(NoteAfter(Seconds(0.05f)));
    sequences.Start(NoteAfter(RealSeconds(0.05f)));
    sequences.Start(NoteAfter(Frames(2)));
    sequences.Start(NoteAfter(Until([&] { return clock.frame == 5; })));
    sequences.Start(NoteAfter(Until([] { return true; })));
    sequences.Start(NoteAfter(Seconds(0)));
    // At half speed 0.05 game seconds take six frames and 0.05 real seconds three; the last two
    // waits started give the 0 and the 1.
    Step(10);
    EXPECT_THAT(notes, ElementsAre(0, 1, 2, 3, 5, 6));
}

TEST_F(Sequencing, AnErrorEndsOnlyItsOwnSequence) {
    const LogCapture log;
    sequences.Start(NoteDoubled(-1));
    sequences.Start(NoteDoubled(21));
    Step();
    EXPECT_THAT(notes, ElementsAre(42));
    EXPECT_THAT(log.problems, ElementsAre("[Sequence] negative"));
    EXPECT_FALSE(sequences.AnyRunning());
}

TEST_F(Sequencing, SequencesEndWithTheirOwnerEvenFromInside) {
    auto owner = std::make_unique<Sequences>(scheduler);
    owner->Start(DestroyOwner(&owner));
    owner->Start(NoteDoubled(50));
    Step(5);
    EXPECT_THAT(notes, ElementsAre(1));
}

TEST_F(Sequencing, ARampTakesItsTimeAndEndsAtOne) {
    float progress = 0;
    const SequenceHandle ramp = sequences.Start(Ramp(0.4f, TimeBase::Real, [&](float t) { progress = t; }));
    // A length that the frames do not divide overshoots on its last frame, which must not show.
    float furthest = 0;
    sequences.Start(Ramp(0.41f, TimeBase::Real, [&](float t) { furthest = std::max(furthest, t); }));
    // The ramp of 0.4 seconds is 24 frames long and counts one at its start, so 11 steps give
    // 12/24 and the 24th step ends it.
    Step(11);
    EXPECT_NEAR(progress, 0.5f, 1e-4);
    Step(12);
    EXPECT_TRUE(ramp.IsRunning());
    Step();
    EXPECT_FALSE(ramp.IsRunning());
    EXPECT_EQ(progress, 1);
    Step(2);
    EXPECT_EQ(furthest, 1);
}

}  // namespace
}  // namespace gorvane::testing
