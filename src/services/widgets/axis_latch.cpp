/*
 * Turns a stick's position, polled with the time, into single pushes. A push locks its latch until
 * the stick comes back to neutral, unless the rules allow a direct reversal. StickLatch feeds one
 * or two such latches and decides which axis is heard.
 */
#include "services/widgets/axis_latch.h"

namespace gorvane {
namespace {

using ui::Direction;

std::optional<Direction> Sideways(int push) {
    if (push == 0) return std::nullopt;
    return push > 0 ? Direction::Right : Direction::Left;
}

std::optional<Direction> Upright(int push) {
    if (push == 0) return std::nullopt;
    return push > 0 ? Direction::Up : Direction::Down;
}

}  // namespace

int AxisLatch::Push(float value, double now) {
    Watch(value);
    // A push that comes too soon returns before it locks, so a stick still held gives it once the
    // time is reached.
    if (std::abs(value) <= rules.deadzone || (nextPushTime && now < *nextPushTime)) return 0;
    const int push = value > 0 ? 1 : -1;
    const bool reverses = rules.reversal && push == -lastPush && now >= nextReversalTime;
    if (locked && !reverses) return 0;

    // This must read locked before it is set below: still locked here means that the push is a
    // reversal.
    if (rules.reversal)
        nextReversalTime = now + (locked ? rules.reversal->afterReversal : rules.reversal->afterNewPush);
    nextPushTime = now + (nextPushTime ? rules.repeatDelay : rules.initialDelay);
    locked = true;
    lastPush = push;
    return push;
}

void AxisLatch::Watch(float value) {
    if (std::abs(value) <= rules.neutral.value_or(rules.deadzone)) locked = false;
}

void AxisLatch::HoldOff(float value) {
    locked = true;
    Watch(value);
}

void AxisLatch::Reset(float value) {
    nextPushTime.reset();
    // Zero is the opposite of no push, so nothing counts as a reversal right after a reset.
    lastPush = 0;
    HoldOff(value);
}

std::optional<Direction> StickLatch::Push(Vec2 stick, double now) {
    if (diagonal == Diagonal::Dominant) {
        // One latch serves both axes.
        if (std::abs(stick.x) > std::abs(stick.y)) return Sideways(horizontal.Push(stick.x, now));
        return Upright(horizontal.Push(stick.y, now));
    }
    // Both axes are watched first, since an early return below would leave the other one locked
    // after it came to rest.
    Watch(stick);
    if (diagonal == Diagonal::VerticalFirst) {
        if (const auto push = Upright(vertical.Push(stick.y, now))) return push;
    }
    // With the stick at (1, 1), the axis that pushes locks only its own latch, so the other can
    // push at the next call.
    if (const auto push = Sideways(horizontal.Push(stick.x, now))) return push;
    return Upright(vertical.Push(stick.y, now));
}

void StickLatch::Watch(Vec2 stick) {
    // The single latch of Dominant must see the longer axis. By x alone, a stick held straight up
    // would unlock it.
    horizontal.Watch(diagonal == Diagonal::Dominant ? std::max(std::abs(stick.x), std::abs(stick.y)) : stick.x);
    vertical.Watch(stick.y);
}

void StickLatch::Lock() {
    horizontal.Lock();
    vertical.Lock();
}

void StickLatch::HoldOff(Vec2 stick) {
    Lock();
    Watch(stick);
}

void StickLatch::Reset(Vec2 stick) {
    horizontal.Reset(0);
    vertical.Reset(0);
    // The latches were cleared as if at rest; this locks again each one whose axis is still
    // pushed.
    HoldOff(stick);
}

}  // namespace gorvane
