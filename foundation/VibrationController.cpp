/*
 * Publishes the component that awoke last as the shared instance, and sends its short tap only
 * while its own flag is set.
 */
#include "foundation/VibrationController.h"

#include "engine/audio/Haptics.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"

namespace {
engine::Ref<VibrationController>& Current() {
    static engine::Ref<VibrationController> current;
    static engine::StaticReset reset([] { current = engine::Ref<VibrationController>(); });
    return current;
}
}  // namespace

VibrationController* VibrationController::instance() { return Current().get(); }

void VibrationController::Awake() { Current() = engine::Ref<VibrationController>(this); }

void VibrationController::OnDestroy() {
    // Only the published component clears the reference; destroying an older one leaves its
    // successor in place.
    if (Current().get() == this) Current() = engine::Ref<VibrationController>();
}

void VibrationController::Impact() {
    if (vibrate_) engine::audio::Haptics::Vibrate(kLightImpactMs);
}
