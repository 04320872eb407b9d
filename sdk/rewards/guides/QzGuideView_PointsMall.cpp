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
    if (guide) guide->pointsMallView = pointsMallView;
    return guide;
}

void QzGuideView_PointsMall::Start() {
    SetStepText(kStepKey);
    HideHand();
    auto* cash = pointsMallView.cash.get();
    Lift(cash ? cash->gameObject()->parent() : nullptr);
    SetTextBoxAt({0, -100});
    RefreshLayoutRebuilder();
}

void QzGuideView_PointsMall::OnNextGuideClick() {
    Unlift();
    Finish(kSeenKey);
}

void QzGuideView_PointsMall::RegisterTemplate() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) { BuildTemplate(root); });
}

void QzGuideView_PointsMall::BuildTemplate(engine::GameObject& root) {
    auto* advance = GuideLayout::Page(root, true);
    auto* page = root.AddComponent<QzGuideView_PointsMall>();
    page->sceneType = SceneCommonType::GuideView_PointsMall;
    BindAdvance(advance, page);
    auto box = GuideLayout::StepText(&root, {0, -100});
    page->guideTextBg = box.box->rectTransform();
    page->guideText = box.text;
    page->guideHand = GuideLayout::Hand(&root, "GuideHand");
}

}  // namespace Zorvik::Marlo::QzSDK
