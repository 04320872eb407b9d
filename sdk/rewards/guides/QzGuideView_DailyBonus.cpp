/*
 * Shows a single text over the daily bonus page once per player data; any tap on the dim stores
 * the seen flag and closes it.
 */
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

void QzGuideView_DailyBonus::RegisterTemplate() { RegisterTemplateOnce<QzGuideView_DailyBonus>(); }

void QzGuideView_DailyBonus::BuildTemplate(engine::GameObject& root) {
    auto* page = BuildGuidePage<QzGuideView_DailyBonus>(root,
        SceneCommonType::GuideView_DailyBonus, true, kTextBoxAt);
    // Set while the template is built, as this guide has no Start and no later steps.
    page->SetStepText(kStepKey);
    // The shared template brings a hand, but nothing here is pointed at.
    page->guideHand->SetActive(false);
}

}  // namespace Zorvik::Marlo::QzSDK
