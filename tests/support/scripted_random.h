/*
 * Lets a test dictate random outcomes, with fractions and whole numbers queued apart so that one
 * kind can be scripted while the other stays seeded.
 */
#pragma once

#include <deque>

#include "platform/base/random.h"

namespace gorvane::testing {

/// Answers with the queued draws first, then with seeded ones.
class ScriptedRandom : public Random {
public:
    using Random::Random;

    std::deque<float> values;
    std::deque<int> integers;

    float Value() override { return values.empty() ? Random::Value() : Take(values); }
    int Range(int min, int maxExclusive) override {
        // A queued number ignores min and maxExclusive, so the test must queue one in range.
        return integers.empty() ? Random::Range(min, maxExclusive) : Take(integers);
    }

private:
    template <class T>
    static T Take(std::deque<T>& queue) {
        const T front = queue.front();
        queue.pop_front();
        return front;
    }
};

}  // namespace gorvane::testing
