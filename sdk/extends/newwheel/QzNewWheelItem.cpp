/*
 * Lays out and colours one slice of the wheel. Layout places it for its index and prize,
 * AwardEffect lights it up after a win, and ResetColor gives it back its alternating colour before
 * the next spin.
 */
#include "sdk/extends/newwheel/QzNewWheelItem.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/SdkUtil.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzNewWheelItem::QzNewWheelItem()
    : rewardColor(SdkUtil::HexToColor(kRewardColor)),
      xColor(SdkUtil::HexToColor(kXColor)),
      yColor(SdkUtil::HexToColor(kYColor)) {}

// A rate of 0.25 becomes "25"; decimals are rounded away.
std::string QzNewWheelItem::RateText(double rate) { return fmt::format("{:.0f}", rate * 100); }

void QzNewWheelItem::Layout(float angle, int itemIndex, const QzNewWheelInfo& itemInfo) {
    index = itemIndex;
    data = itemInfo;
    if (auto* bg = bgImage.get()) bg->SetFillAmount(angle / 360.0f);
    // The slice is turned half a segment too far and its content half a segment back, so the
    // content sits at itemIndex * angle. With six segments, index 1 turns 90 and its content -30,
    // which makes 60 degrees. The view's TargetAngle counts on this.
    transform()->SetLocalEulerAngles({0, 0, (static_cast<float>(itemIndex) + 0.5f) * angle});
    if (auto* content = containerTrans.get()) content->SetLocalEulerAngles({0, 0, -angle / 2});
    // Twelve segments give 30 degrees and a scale of 0.5.
    if (angle < kFullScaleAngle) {
        const float s = angle / kFullScaleAngle;
        if (auto* icon = iconImage.get()) icon->transform()->SetLocalScale({s, s, 1});
        if (auto* text = awardText.get()) text->transform()->SetLocalScale({s, s, 1});
    }
    ResetColor();
    if (auto* text = awardText.get()) text->SetText(kLabelPrefix + RateText(itemInfo.rate) + kLabelSuffix);
    // A type outside the icon list keeps the template's picture.
    if (auto* icon = iconImage.get(); icon && itemInfo.type >= 1 && static_cast<size_t>(itemInfo.type) <= icons.size())
        icon->SetSprite(icons[static_cast<size_t>(itemInfo.type - 1)]);
}

void QzNewWheelItem::ResetColor() {
    if (auto* bg = bgImage.get()) bg->SetColor(index % 2 != 0 ? yColor : xColor);
}

void QzNewWheelItem::AwardEffect() {
    auto* bg = bgImage.get();
    if (!bg) return;
    bg->SetColor(rewardColor);
    engine::Ref<QzNewWheelItem> self(this);
    // Start and end colour are the same, so this step merely holds the highlight for 0.3 seconds.
    // The slice then fades to its own colour and back, and stays highlighted until ResetColor.
    // Each callback looks the item up again, as it may be gone by then.
    engine::tween::DOColor(bg, rewardColor, 0.3f).OnComplete([self] {
        auto* item = self.get();
        if (!item || !item->bgImage) return;
        engine::tween::DOColor(item->bgImage.get(), item->index % 2 != 0 ? item->yColor : item->xColor, 0.7f)
            .OnComplete([self] {
                auto* again = self.get();
                if (again && again->bgImage) engine::tween::DOColor(again->bgImage.get(), again->rewardColor, 0.3f);
            });
    });
}

}  // namespace Zorvik::Marlo::QzSDKExtends
