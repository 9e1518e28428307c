#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace gorvane {

// Every conversion here stops at the 32-bit limits and reads NaN as 0, so no input is undefined behaviour.

constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}
constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}
constexpr int SaturatingSubtract(int a, int b) {
    return Saturate(std::int64_t{a} - b);
}
constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

inline int TruncateToInt(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}
inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}
/// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}
/// From `from` to `to` as `t` goes from 0 to 1, and no further.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// `index` brought into 0..count-1 by going round; 0 when there is nothing to count.
constexpr int Wrap(int index, int count) {
    if (count <= 0) return 0;
    const int rest = index % count;
    return rest < 0 ? rest + count : rest;
}

/// A container's size as the `int` that cursors and rules count in.
template <class Container>
constexpr int Count(const Container& container) {
    return static_cast<int>(std::size(container));
}

}  // namespace gorvane
