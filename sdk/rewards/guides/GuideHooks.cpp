/*
 * Keeps one process-wide set of hooks in a function-local static; Set replaces it whole and a
 * static reset empties it.
 */
#include "sdk/rewards/guides/GuideHooks.h"

#include "engine/core/Statics.h"

namespace Zorvik::Marlo::QzSDK {

namespace {
GuideHooks& Slot() {
    static GuideHooks hooks;
    return hooks;
}
engine::StaticReset resetGuideHooks([] { Slot() = {}; });
}  // namespace

void GuideHooks::Set(GuideHooks hooks) { Slot() = std::move(hooks); }
const GuideHooks& GuideHooks::Get() { return Slot(); }

}  // namespace Zorvik::Marlo::QzSDK
