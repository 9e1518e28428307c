#pragma once

#include <string>

#include "platform/scene/sequence.h"
#include "platform/ui/label.h"

namespace gorvane {

/// The hint at the foot of the screen names the keys of `key` while `step` runs, and then again those it named
/// before: a question or a strip borrows it from the screen behind, and answers with what the step answered.
template <class T>
Sequence<T> WithHint(ui::Ref<ui::Label> hint, std::string key, Sequence<T> step) {
    const std::string before = hint->Key();
    hint->SetKey(key);
    T answer = co_await std::move(step);
    hint->SetKey(before);
    co_return answer;
}

}  // namespace gorvane
