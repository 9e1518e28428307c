#pragma once

#include "platform/base/signal.h"
#include "platform/scene/scheduler.h"
#include "platform/ui/track.h"

namespace gorvane {

/// Plays every `<Track>` below a node, on game time, up to the last key frame of any.
class Timeline {
public:
    Timeline(Scheduler& scheduler, const ui::Ref<>& root);

    /// From the beginning.
    void Play();
    void Stop();

    /// It reached its end, or was stopped while playing.
    Signal<> stopped;

private:
    Sequence<> Run();

    std::vector<ui::Ref<ui::Track>> tracks;
    float duration = 0;
    bool playing = false;
    Sequences sequences;
};

}  // namespace gorvane
