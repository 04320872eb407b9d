/*
 * Drops the page to 0.85 scale on each enable, then tweens it to full size in half a second.
 */
#include "foundation/QzViewAni.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

void QzViewAni::OnEnable() {
    if (viewType != ViewAniType::Scale_Outback) return;
    transform()->SetLocalScale({0.85f, 0.85f, 0.85f});
    engine::tween::DOScale(transform(), 1.0f, 0.5f).SetEase(engine::tween::Ease::OutBack);
}
