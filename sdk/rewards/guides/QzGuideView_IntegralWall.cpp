/*
 * Has a hand point at one button inside the host page's offer list. ShowView opens the guide one
 * order above the host and stores the host in it. Start only hides the hand and starts a
 * coroutine, which looks the button up after a delay. A tap ends the guide through Finish with the
 * seen key; a missing button closes it without that call.
 */
#include "sdk/rewards/guides/QzGuideView_IntegralWall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "engine/core/Transform.h"
#include "sdk/rewards/guides/GuideLayout.h"

namespace Zorvik::Marlo::QzSDK {

QzGuideView_IntegralWall* QzGuideView_IntegralWall::ShowView(const IntegralWallHost& integralWallView) {
    int c = OrderAbove(kSeenKey, integralWallView.page.get());
    // An order of 0 means the guide must not open; any other value is raised by one, so 5 opens
    // the guide at 6.
    if (c == 0) return nullptr;
    auto* guide = Open<QzGuideView_IntegralWall>(SceneCommonType::GuideView_IntegralWall, c + 1);
    if (guide) {
        guide->integralWallView = integralWallView;
        guide->SetHost(integralWallView.page.get());
    }
    return guide;
}

engine::GameObject* QzGuideView_IntegralWall::TargetButton(const IntegralWallHost& host) {
    auto* content = host.GameItemContent.get();
    // Counts are tested before GetChild: index 1 needs at least two entries, index 3 at least four
    // children.
    if (!content || content->gameObject()->childCount() <= kEntryIndex) return nullptr;
    engine::GameObject* entry = content->gameObject()->GetChild(kEntryIndex);
    if (entry->childCount() <= kChildIndex) return nullptr;
    return entry->GetChild(kChildIndex)->FindChild(kButtonName);
}

void QzGuideView_IntegralWall::Start() {
    HideHand();
    StartCoroutine(PointLater());
}

engine::Task QzGuideView_IntegralWall::PointLater() {
    co_await engine::Seconds(kHandDelaySeconds);
    // Looked up only after the wait, since the list may fill in the meantime.
    engine::GameObject* button = TargetButton(integralWallView);
    if (!button) {
        // Nothing to point at: the guide goes and opens again next time.
        engine::Log::Info("[QzGuideView_IntegralWall] no offer button to point at");
        CloseView();
        co_return;
    }
    PointHandAt(button, 1);
}

void QzGuideView_IntegralWall::OnNextGuideClick() { Finish(kSeenKey); }

void QzGuideView_IntegralWall::RegisterTemplate() { RegisterTemplateOnce<QzGuideView_IntegralWall>(); }

void QzGuideView_IntegralWall::BuildTemplate(engine::GameObject& root) {
    BuildGuidePage<QzGuideView_IntegralWall>(root, SceneCommonType::GuideView_IntegralWall, true, std::nullopt);
}

}  // namespace Zorvik::Marlo::QzSDK
