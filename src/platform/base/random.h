#pragma once

#include <cstdint>
#include <string>

namespace gorvane {

/// A seeded source of uniform draws, the same on every machine. A test overrides the two virtual draws.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}
    virtual ~Random() = default;

    /// In [0, 1], both ends included.
    virtual float Value();
    /// In [min, maxExclusive); `min` when that range is empty.
    virtual int Range(int min, int maxExclusive);
    /// In [min, max], both ends included.
    float Between(float min, float max) { return min + (max - min) * Value(); }
    /// In [0, 1), with a double's full precision.
    double Fraction();
    std::uint64_t Bits();
    /// 32 hexadecimal digits.
    std::string Guid();

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(list.size()))];
    }

private:
    std::uint64_t state;
};

/// A seed from the system's cryptographic source.
std::uint64_t EntropySeed();

}  // namespace gorvane
