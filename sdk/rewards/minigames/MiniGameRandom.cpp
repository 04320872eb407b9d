/*
 * Draws integers from a scripted source if one is set, else from the engine's generator.
 */
#include "sdk/rewards/minigames/MiniGameRandom.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Statics.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

MiniGameRandom::Source& Scripted() {
    static MiniGameRandom::Source source;
    static engine::StaticReset reset([] { source = nullptr; });
    return source;
}

}  // namespace

int MiniGameRandom::Range(int minInclusive, int maxExclusive) {
    // Comes before the clamp, whose upper bound would otherwise lie below the lower one.
    if (maxExclusive <= minInclusive) return minInclusive;
    // A scripted 9 for the range 0 to 8 becomes 7.
    if (auto& source = Scripted())
        return std::clamp(source(minInclusive, maxExclusive), minInclusive, maxExclusive - 1);
    // The app's one seeded generator (--seed replays a run's draws).
    return engine::Random::Range(minInclusive, maxExclusive);
}

void MiniGameRandom::SetSource(Source source) { Scripted() = std::move(source); }

}  // namespace Zorvik::Marlo::QzSDK
