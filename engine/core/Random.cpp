/*
 * Holds one twister and an optional scripted source in a single State, and sends each draw through
 * Next(), so integer ranges, float ranges and GUIDs all consume the same sequence. Adding or
 * reordering draws therefore changes what later callers get from a given seed. Next() asks the
 * source first, and seeds the twister only when it is really needed.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Statics.h"

namespace engine {

namespace {
struct State {
    std::mt19937 twister;
    uint32_t seed = 0;
    bool seeded = false;
    Random::Source source;
};

State& Shared() {
    static State state;
    return state;
}

StaticReset resetRandom([] { Shared() = State{}; });

void EnsureSeeded() {
    if (!Shared().seeded) Random::SeedFromClock();
}
}  // namespace

void Random::SetSeed(uint32_t seed) {
    State& s = Shared();
    s.twister.seed(seed);
    s.seed = seed;
    s.seeded = true;
    s.source = nullptr;
}

uint32_t Random::SeedFromClock() {
    auto ticks = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // Folds the high half into the low one, so both halves of the tick count affect the 32-bit
    // seed.
    auto seed = static_cast<uint32_t>(ticks ^ (ticks >> 32));
    SetSeed(seed);
    return seed;
}

uint32_t Random::seed() {
    EnsureSeeded();
    return Shared().seed;
}

void Random::SetSource(Source source) { Shared().source = std::move(source); }

uint32_t Random::Next() {
    State& s = Shared();
    if (s.source) return s.source();
    EnsureSeeded();
    return static_cast<uint32_t>(s.twister());
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
    // The distribution needs a named generator to call; this one holds no state, so the copy still
    // advances the shared sequence.
    auto g = generator();
    return pick(g);
}

std::string Random::NewGuid() {
    static constexpr char hex[] = "0123456789abcdef";
    uint8_t bytes[16];
    for (int i = 0; i < 16; i += 4) {
        uint32_t v = Next();
        for (int j = 0; j < 4; ++j) bytes[i + j] = static_cast<uint8_t>(v >> (8 * j));
    }
    // Fixes the version and variant bits and leaves the rest as drawn: 0xAB in byte 6 becomes
    // 0x4B, 0xFF in byte 8 becomes 0xBF.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(hex[bytes[i] >> 4]);
        text.push_back(hex[bytes[i] & 0x0F]);
    }
    return text;
}

float Random::Range(float min, float max) {
    // Written as a negation so that a NaN bound also answers min instead of reaching the
    // distribution.
    if (!(max > min)) return min;
    // Both ends included: draw over the closed range by nudging the open end.
    std::uniform_real_distribution<float> dist(min, std::nextafter(max, max + 1.0f));
    auto g = generator();
    return std::min(dist(g), max);
}

}  // namespace engine
