#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "platform/scene/clock.h"

namespace gorvane {

/// What a suspended sequence is waiting for. Made by `Seconds`, `NextFrame` and the like, and given to `co_await`.
struct [[nodiscard]] Wait {
    int frames = 1;
    double seconds = 0;
    TimeBase base = TimeBase::Game;
    std::function<bool()> condition = {};
    bool endOfFrame = false;
};

inline Wait NextFrame() {
    return {};
}
inline Wait Frames(int count) {
    return {.frames = count};
}
/// Timed waits last at least one frame.
inline Wait Seconds(float seconds) {
    return {.seconds = seconds};
}
inline Wait RealSeconds(float seconds) {
    return {.seconds = seconds, .base = TimeBase::Real};
}
/// Resumes in this same frame, after all its other work.
inline Wait EndOfFrame() {
    return {.frames = 0, .endOfFrame = true};
}
/// Tests at once, and then once a frame.
inline Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

namespace detail {

/// One started sequence, with all those it is awaiting in turn.
struct Task {
    const Clock& clock;
    std::coroutine_handle<> innermost = {};
    Wait wait = {};
    std::int64_t dueFrame = 0;
    double dueTime = 0;
};

struct WaitAwaiter {
    Task& task;
    Wait wait;

    bool await_ready() const { return wait.condition && wait.condition(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}
};

struct PromiseBase {
    struct ResumeCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> ending) const noexcept {
            return ending.promise().caller;
        }
    };

    Task* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    WaitAwaiter await_transform(Wait wait) const { return {*task, std::move(wait)}; }
    template <class Awaiter>
    Awaiter&& await_transform(Awaiter&& awaiter) const
        requires requires { awaiter.await_resume(); }
    {
        return std::forward<Awaiter>(awaiter);
    }
};

template <class T>
struct Result {
    std::optional<T> value;
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }
};

template <>
struct Result<void> {
    void return_void() const {}
    void Take() const {}
};

}  // namespace detail

/// A coroutine that runs over several frames. It begins when it is awaited, or given to `Sequences::Start`.
/// It outlives the call that made it, so take parameters by value unless the caller awaits it on the spot,
/// and never make one from a lambda that captures.
template <class T = void>
class [[nodiscard]] Sequence {
public:
    struct promise_type : detail::PromiseBase, detail::Result<T> {
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        handle.promise().task = caller.promise().task;
        handle.promise().caller = caller;
        return handle;
    }
    T await_resume() {
        if (handle.promise().error) std::rethrow_exception(handle.promise().error);
        return handle.promise().Take();
    }

private:
    friend class Scheduler;

    explicit Sequence(std::coroutine_handle<promise_type> coroutine) : handle(coroutine) {}

    std::coroutine_handle<promise_type> handle;
};

/// Calls `step` once a frame with a progress that rises to exactly 1 over `seconds`; with no time, once and at once.
Sequence<> Ramp(float seconds, TimeBase base, std::function<void(float progress)> step);

}  // namespace gorvane
