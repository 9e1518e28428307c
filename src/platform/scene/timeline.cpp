/*
 * Samples all tracks under a node together, from one ramp as long as the latest end time.
 */
#include "platform/scene/timeline.h"

namespace gorvane {

Timeline::Timeline(Scheduler& scheduler, const ui::Ref<>& root) : sequences(scheduler) {
    root->ForEach([&](ui::Node& node) {
        const auto track = ui::Ref<>(node.weak_from_this().lock()).As<ui::Track>();
        if (!track) return;
        tracks.push_back(track);
        track->Sample(0);
        duration = std::max(duration, track->EndTime());
    });
}

void Timeline::Play() {
    sequences.StopAll();
    playing = true;
    sequences.Start(Run());
}

void Timeline::Stop() {
    sequences.StopAll();
    // The flag is cleared before the signal, so a second stop is silent and a listener that calls
    // `Play` keeps its new state.
    if (std::exchange(playing, false)) stopped.Raise();
}

Sequence<> Timeline::Run() {
    co_await Ramp(duration, TimeBase::Game, [this](float progress) {
        for (const auto& track : tracks) track->Sample(duration * progress);
    });
    Stop();
}

}  // namespace gorvane
