/*
 * Keeps one process-wide hook set in a function-local static; Set replaces it whole, and the
 * statics reset empties it again.
 */
#include "sdk/rewards/coins/ScoreHooks.h"

#include "engine/core/Statics.h"

namespace Zorvik::Marlo::QzSDK {

namespace {
ScoreHooks& Hooks() {
    static ScoreHooks hooks;
    return hooks;
}
engine::StaticReset resetScoreHooks([] { Hooks() = {}; });
}  // namespace

void ScoreHooks::Set(ScoreHooks hooks) { Hooks() = std::move(hooks); }
const ScoreHooks& ScoreHooks::Get() { return Hooks(); }

}  // namespace Zorvik::Marlo::QzSDK
