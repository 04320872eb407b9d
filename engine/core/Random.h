#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>

namespace engine {

// The app's one random generator. The host seeds it from --seed (or the clock) before the
// first scene; until something seeds it, the first draw seeds it from the clock. A test sets a
// seed to replay a sequence, or a source to script the draws outright. Main thread only.
//
// Draws go through std distributions on a 32-bit Mersenne twister, so a seed gives the same
// sequence as a std::mt19937 seeded with it.
class Random {
public:
    // Each draw answers the next 32-bit value; in place of the twister while set.
    using Source = std::function<uint32_t()>;

    // A UniformRandomBitGenerator over the app's generator, for std distributions and algorithms.
    struct Generator {
        using result_type = uint32_t;
        static constexpr result_type min() { return 0; }
        static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
        result_type operator()() const { return Random::Next(); }
    };

    static void SetSeed(uint32_t seed);
    // Seeds from the clock; answers the seed, so that a run can be replayed with it.
    static uint32_t SeedFromClock();
    // The last seed set (seeding from the clock on first use).
    static uint32_t seed();
    // Draws come from `source` until it is cleared (an empty source, or SetSeed).
    static void SetSource(Source source);

    static uint32_t Next();
    static Generator generator() { return {}; }

    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [min, max], both ends included; min when max <= min.
    static float Range(float min, float max);
    // A random (version 4, RFC 4122 variant) GUID from the app's generator, in its standard
    // text form: 8-4-4-4-12 lower-case hexadecimal digits.
    static std::string NewGuid();
};

}  // namespace engine
