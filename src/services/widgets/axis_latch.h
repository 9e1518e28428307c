#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/base/geometry.h"
#include "platform/ui/button.h"

namespace gorvane {

/// The seconds that must pass before a stick flicked straight across, with no frame at rest, pushes the other way.
struct Reversal {
    float afterNewPush = 0;
    float afterReversal = 0;
};

/// When a lean of the stick counts as a push.
struct PushRules {
    float deadzone = 0.5f;
    /// How far the stick must come back before the next push; the dead zone, unless given.
    std::optional<float> neutral = {};
    /// Seconds in which no push is taken: after the first one since `Reset`, and after each later one.
    float initialDelay = 0;
    float repeatDelay = 0;
    /// Without it, such a flick is no push.
    std::optional<Reversal> reversal = {};
};

/// Turns one axis of the stick into single pushes. Holding it never repeats.
class AxisLatch {
public:
    explicit AxisLatch(PushRules pushRules = {}) : rules(pushRules) {}

    /// Call it once a frame: -1 or +1 for a new push, else 0. `now` matters only to rules with delays.
    int Push(float value, double now = 0);
    /// For a frame in which pushes are not wanted: only notices the stick coming back.
    void Watch(float value);
    /// A push that is being held counts for nothing until the stick has come back.
    void Lock() { locked = true; }
    /// The same for a push that stands at `value`, which belongs to whatever had the input before.
    void HoldOff(float value);
    /// Starts afresh, with no delays, and holds off a push that stands at `value`.
    void Reset(float value);

private:
    PushRules rules;
    bool locked = false;
    std::optional<double> nextPushTime;
    int lastPush = 0;
    double nextReversalTime = 0;
};

/// The frames in which a widget has read the input, for one that is not read in every frame.
class InputTurns {
public:
    /// Notes that the input is read in `frame`. True when it was not read in the frame before, so that a push held
    /// since belongs to whatever had the input then.
    bool Resumes(std::int64_t frame) { return std::exchange(lastFrame, frame) != frame - 1; }
    /// Notes `frame` as one in which the input was the widget's, though it did not read it.
    void Keep(std::int64_t frame) { lastFrame = frame; }

private:
    std::int64_t lastFrame = -1;
};

/// What a slanting push does.
enum class Diagonal {
    HorizontalFirst,  ///< Two moves: sideways in this frame, up or down in the next.
    VerticalFirst,
    Dominant,  ///< One move along the larger component, upright on a tie; then the whole stick must come back.
};

/// Both axes, with at most one push a frame.
class StickLatch {
public:
    explicit StickLatch(PushRules rules = {}, Diagonal slant = Diagonal::HorizontalFirst)
        : horizontal(rules), vertical(rules), diagonal(slant) {}

    /// `stick` is the navigation vector: x right, y up.
    std::optional<ui::Direction> Push(Vec2 stick, double now = 0);
    void Watch(Vec2 stick);
    void Lock();
    /// As for one axis, on both.
    void HoldOff(Vec2 stick);
    void Reset(Vec2 stick);

private:
    AxisLatch horizontal;
    AxisLatch vertical;
    Diagonal diagonal;
};

}  // namespace gorvane
