/*
 * Places, colours and fills one wheel segment from its index and award, and flashes it when it
 * wins.
 */
#include "sdk/rewards/wheel/QzTurntableItem.h"

#include "engine/core/Transform.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/startup/DoubleExtensions.h"

namespace Zorvik::Marlo::QzSDK {

QzTurntableItem::QzTurntableItem()
    : rewardColor(SdkUtil::HexToColor(kRewardColor)),
      xColor(SdkUtil::HexToColor(kXColor)),
      yColor(SdkUtil::HexToColor(kYColor)) {}

void QzTurntableItem::Layout(float angle, int itemIndex, const VyAward& itemInfo) {
    index = itemIndex;
    data = itemInfo;
    if (auto* bg = bgImage.get()) bg->SetFillAmount(angle / 360.0f);
    // With eight segments the angle is 45: slice 2 turns by 112.5 degrees and its content back by
    // 22.5, so the content ends at 90, on the slice's middle line.
    transform()->SetLocalEulerAngles({0, 0, (static_cast<float>(itemIndex) + 0.5f) * angle});
    if (auto* content = containerTrans.get()) content->SetLocalEulerAngles({0, 0, -0.5f * angle});
    // At 45 degrees the scale is 0.75. A slice of 60 degrees or more leaves the scales untouched.
    if (angle < kFullScaleAngle) {
        const float s = angle / kFullScaleAngle;
        if (auto* icon = iconImage.get()) icon->transform()->SetLocalScale({s, s, 1});
        if (auto* text = awardText.get()) text->transform()->SetLocalScale({s, s, 1});
    }
    const bool odd = itemIndex % 2 != 0;
    if (auto* bg = bgImage.get()) bg->SetColor(odd ? yColor : xColor);
    if (auto* text = awardText.get()) {
        text->SetColor(odd ? yTextColor : xTextColor);
        text->SetText(DoubleExtensions::ToCurrencyString(itemInfo.amount, true));
    }
    if (auto* icon = iconImage.get()) SdkUtil::SetCurrencyIcon(icon, itemInfo.sysCode, itemInfo.sysIcon);
}

void QzTurntableItem::AwardEffect() {
    auto* bg = bgImage.get();
    if (!bg) return;
    bg->SetColor(rewardColor);
    engine::Ref<QzTurntableItem> self(this);
    // The colour is already set, so this tween just holds it for 0.3 seconds before the fade back
    // to the colour Layout chose by parity. The reference is checked because the item may be
    // destroyed meanwhile.
    engine::tween::DOColor(bg, rewardColor, 0.3f).OnComplete([self] {
        auto* item = self.get();
        if (!item || !item->bgImage) return;
        engine::tween::DOColor(item->bgImage.get(), item->index % 2 != 0 ? item->yColor : item->xColor, 0.7f);
    });
}

}  // namespace Zorvik::Marlo::QzSDK
