#pragma once

#include <cstdint>

namespace gorvane {

/// Logic always advances by this much, whatever the display's rate.
inline constexpr double kFrameSeconds = 1.0 / 60;

enum class TimeBase { Game, Real };

struct Clock {
    std::int64_t frame = 0;
    /// Seconds since the start.
    double realTime = 0;
    /// The same, sped up or slowed by `timeScale`.
    double gameTime = 0;
    float timeScale = 1;

    double Now(TimeBase base) const { return base == TimeBase::Game ? gameTime : realTime; }
    /// The length of the last frame.
    float Delta(TimeBase base = TimeBase::Game) const {
        return static_cast<float>(kFrameSeconds) * (base == TimeBase::Game ? timeScale : 1);
    }

    void Tick() {
        realTime = static_cast<double>(++frame) * kFrameSeconds;
        gameTime += kFrameSeconds * timeScale;
    }
};

}  // namespace gorvane
