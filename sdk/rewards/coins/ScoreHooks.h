#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Seam.h"

namespace Zorvik::Marlo::QzSDK {

// What the advert rebate needs of the shared user score state (UserScoreInfo), which lives in
// the extensions' layer above this one: that layer registers the hook at start-up. An unset
// hook does nothing. Reset with the statics.
struct ScoreHooks : engine::Seam<ScoreHooks> {
    // UpdateScore(coinAmount, bonus): also tells the score listeners.
    std::function<void(double coinAmount, double bonus)> updateScore;
};

}  // namespace Zorvik::Marlo::QzSDK
