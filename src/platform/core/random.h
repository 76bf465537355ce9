// The one seedable random generator: integers in [a, b) (a when b <= a) and
// reals in [a, b]. Deterministic for a seed on every platform (no std
// distributions, whose output differs between standard libraries).
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { set_seed(seed); }
    void set_seed(uint64_t seed) {
        seed_ = seed;
        gen_.seed(seed);
    }
    uint64_t seed() const { return seed_; }

    /// A whole number in [a, b); a when b <= a.
    int range(int a, int b) {
        if (b <= a) return a;
        uint64_t span = uint64_t(int64_t(b) - int64_t(a));
        return int(int64_t(a) + int64_t(gen_() % span));
    }
    /// A real number in [a, b] (either end possible).
    float range(float a, float b) { return a + (b - a) * value(); }
    /// A real number in [0, 1].
    float value() { return float(double(gen_() >> 11) / double((1ull << 53) - 1)); }

private:
    uint64_t seed_ = 1;
    std::mt19937_64 gen_;
};

}  // namespace engine
