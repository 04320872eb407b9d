#include "sdk/rewards/minigames/MiniGameRandom.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "engine/core/Statics.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

struct State {
    std::mt19937 generator{static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count())};
    MiniGameRandom::Source source;
};

State& S() {
    static State state;
    static engine::StaticReset reset([] { state.source = nullptr; });
    return state;
}

}  // namespace

int MiniGameRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto& s = S();
    if (s.source) return std::clamp(s.source(minInclusive, maxExclusive), minInclusive, maxExclusive - 1);
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(s.generator);
}

void MiniGameRandom::SetSource(Source source) { S().source = std::move(source); }

}  // namespace Zorvik::Marlo::QzSDK
