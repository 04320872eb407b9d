/*
 * Keeps one set of card hooks in a function-local static, created on first use, replaced whole by
 * Set and emptied by the statics reset.
 */
#include "sdk/rewards/card/CardHooks.h"

#include "engine/core/Statics.h"

namespace Zorvik::Marlo::QzSDK {

namespace {
CardHooks& Slot() {
    static CardHooks hooks;
    return hooks;
}
engine::StaticReset resetCardHooks([] { Slot() = {}; });
}  // namespace

void CardHooks::Set(CardHooks hooks) { Slot() = std::move(hooks); }
const CardHooks& CardHooks::Get() { return Slot(); }

}  // namespace Zorvik::Marlo::QzSDK
