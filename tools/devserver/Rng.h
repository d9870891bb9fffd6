#pragma once
#include <cstdint>

namespace devserver {

// SplitMix64: the same numbers on every platform and compiler for a seed (the standard distributions are not
// portable), so the world's tests can rely on them.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // [0, 1)
    double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    // [0, n) for n > 0
    std::uint64_t Below(std::uint64_t n) { return n ? Next() % n : 0; }
    // [low, high]
    std::int64_t Between(std::int64_t low, std::int64_t high) {
        return low + static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(high - low) + 1));
    }

private:
    std::uint64_t state;
};

}  // namespace devserver
