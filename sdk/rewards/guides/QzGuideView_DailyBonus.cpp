#include "sdk/rewards/guides/QzGuideView_DailyBonus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/rewards/guides/GuideLayout.h"

namespace Zorvik::Marlo::QzSDK {

QzGuideView_DailyBonus* QzGuideView_DailyBonus::ShowView(int sortingOrder) {
    if (Seen(kSeenKey)) return nullptr;
    return Open<QzGuideView_DailyBonus>(SceneCommonType::GuideView_DailyBonus, sortingOrder);
}

void QzGuideView_DailyBonus::OnNextGuideClick() { Finish(kSeenKey); }

void QzGuideView_DailyBonus::Start() {
    EndAtFirstPress([this] { OnNextGuideClick(); });
}

void QzGuideView_DailyBonus::RegisterTemplate() { RegisterTemplateOnce<QzGuideView_DailyBonus>(); }

void QzGuideView_DailyBonus::BuildTemplate(engine::GameObject& root) {
    auto* page = BuildGuidePage<QzGuideView_DailyBonus>(root, SceneCommonType::GuideView_DailyBonus, false,
                                                        kTextBoxAt);
    // The dim only shades the page: the tap goes through to it.
    if (auto* dim = root.FindChild("Dim"))
        if (auto* image = dim->GetComponent<engine::ui::Image>()) image->SetRaycastTarget(false);
    page->SetStepText(kStepKey);
    page->guideHand->SetActive(false);
}

}  // namespace Zorvik::Marlo::QzSDK
