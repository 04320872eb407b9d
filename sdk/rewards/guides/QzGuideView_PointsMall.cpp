/*
 * Lifts the host's cash display and explains it with one text. Everything is set up in Start, with
 * no delay or coroutine, and the first tap undoes the lift and finishes.
 */
#include "sdk/rewards/guides/QzGuideView_PointsMall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "sdk/rewards/guides/GuideLayout.h"

namespace Zorvik::Marlo::QzSDK {

QzGuideView_PointsMall* QzGuideView_PointsMall::ShowView(const PointsMallHost& pointsMallView) {
    if (pointsMallView.groupCount == 0) return nullptr;
    int c = OrderAbove(kSeenKey, pointsMallView.page.get());
    if (c == 0) return nullptr;
    auto* guide = Open<QzGuideView_PointsMall>(SceneCommonType::GuideView_PointsMall, c + 1);
    if (guide) {
        // Start reads the cash from this copy, so it has to be set before Start runs.
        guide->pointsMallView = pointsMallView;
        guide->SetHost(pointsMallView.page.get());
    }
    return guide;
}

void QzGuideView_PointsMall::Start() {
    SetStepText(kStepKey);
    HideHand();
    auto* cash = pointsMallView.cash.get();
    // The parent is lifted, so what surrounds the cash comes along. Without a cash object Lift
    // gets nullptr and the text is still set.
    Lift(cash ? cash->gameObject()->parent() : nullptr);
    SetTextBoxAt({0, -100});
    RefreshLayoutRebuilder();
}

void QzGuideView_PointsMall::OnNextGuideClick() {
    Unlift();
    Finish(kSeenKey);
}

void QzGuideView_PointsMall::RegisterTemplate() { RegisterTemplateOnce<QzGuideView_PointsMall>(); }

void QzGuideView_PointsMall::BuildTemplate(engine::GameObject& root) {
    BuildGuidePage<QzGuideView_PointsMall>(root,
        SceneCommonType::GuideView_PointsMall, true, engine::Vector2{0, -100});
}

}  // namespace Zorvik::Marlo::QzSDK
