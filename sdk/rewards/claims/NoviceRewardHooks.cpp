/*
 * Holds the one shared set of novice-reward hooks: Set replaces the whole set, Get reads it, and a
 * statics reset empties it.
 */
#include "sdk/rewards/claims/NoviceRewardHooks.h"

#include "engine/core/Statics.h"

namespace Zorvik::Marlo::QzSDK {

namespace {
NoviceRewardHooks& Hooks() {
    static NoviceRewardHooks hooks;
    return hooks;
}
engine::StaticReset resetNoviceRewardHooks([] { Hooks() = {}; });
}  // namespace

void NoviceRewardHooks::Set(NoviceRewardHooks hooks) { Hooks() = std::move(hooks); }
const NoviceRewardHooks& NoviceRewardHooks::Get() { return Hooks(); }

}  // namespace Zorvik::Marlo::QzSDK
