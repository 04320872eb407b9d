#include "sdk/rewards/guides/QzGuideView_DailyBonus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "sdk/rewards/guides/GuideLayout.h"

namespace Zorvik::Marlo::QzSDK {

QzGuideView_DailyBonus* QzGuideView_DailyBonus::ShowView(int sortingOrder) {
    if (Seen(kSeenKey)) return nullptr;
    return Open<QzGuideView_DailyBonus>(SceneCommonType::GuideView_DailyBonus, sortingOrder);
}

void QzGuideView_DailyBonus::OnNextGuideClick() { Finish(kSeenKey); }

void QzGuideView_DailyBonus::RegisterTemplate() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) { BuildTemplate(root); });
}

void QzGuideView_DailyBonus::BuildTemplate(engine::GameObject& root) {
    auto* advance = GuideLayout::Page(root, true);
    auto* page = root.AddComponent<QzGuideView_DailyBonus>();
    page->sceneType = SceneCommonType::GuideView_DailyBonus;
    BindAdvance(advance, page);
    auto box = GuideLayout::StepText(&root, {0, 0});
    page->guideTextBg = box.box->rectTransform();
    page->guideText = box.text;
    page->SetStepText(kStepKey);
    page->guideHand = GuideLayout::Hand(&root, "GuideHand");
    page->guideHand->SetActive(false);
}

}  // namespace Zorvik::Marlo::QzSDK
