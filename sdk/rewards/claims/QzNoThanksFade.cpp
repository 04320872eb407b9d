/*
 * Starts one delayed colour tween when the component is first enabled and kills it on disable;
 * enabling it again does not restart the fade.
 */
#include "sdk/rewards/claims/QzNoThanksFade.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "foundation/SdkUtil.h"

namespace Zorvik::Marlo::QzSDK {

void QzNoThanksFade::OnEnable() {
    if (started_) return;  // once, when it first becomes active
    started_ = true;
    if (!image) image = GetComponent<engine::ui::Image>();
    auto* target = image.get();
    if (!target) return;
    // Set at once, so the image is already clear while the delay runs.
    target->SetColor(SdkUtil::HexToColor(kFromColor));
    engine::tween::DOColor(target, SdkUtil::HexToColor(kToColor), kFadeSeconds)
        .SetDelay(static_cast<float>(noThankDelayTime));
}

void QzNoThanksFade::OnDisable() {
    if (auto* target = image.get()) engine::tween::DOTween::Kill(target, false);
}

}  // namespace Zorvik::Marlo::QzSDK
