#pragma once
#include <functional>

namespace Zorvik::Marlo::QzSDK {

// The draws of the mini-games (card pictures, the slot's award), from the app's one seeded
// generator (engine::Random), so draws made within one clock tick are not alike and --seed
// replays them; a test scripts the draws by range with SetSource.
class MiniGameRandom {
public:
    // Answers an integer in [minInclusive, maxExclusive).
    using Source = std::function<int(int minInclusive, int maxExclusive)>;

    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Draws come from `source` until it is cleared (an empty source). A scripted answer outside
    // the range is clamped into it.
    static void SetSource(Source source);
};

}  // namespace Zorvik::Marlo::QzSDK
