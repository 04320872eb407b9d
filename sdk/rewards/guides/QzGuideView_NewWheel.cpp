/*
 * Leads a player without coins to one forced tap on the wheel's play button. AdvanceLater makes
 * the first call to OnNextGuideClick, which arms the button. The button's callback makes the
 * second, which ends the guide. guideIndex tells the two apart, and isBreakClick holds off other
 * calls in between.
 */
#include "sdk/rewards/guides/QzGuideView_NewWheel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/rewards/guides/GuideHooks.h"
#include "sdk/rewards/guides/GuideLayout.h"

namespace Zorvik::Marlo::QzSDK {

bool QzGuideView_NewWheel::ShowView(const NewWheelHost& wheelView) {
    const auto& coins = GuideHooks::Get().playerCoins;
    // Only a known, positive balance refuses the guide: 1 coin refuses, while 0 coins, an unset
    // hook or no answer lets it go on.
    if (auto coin = coins ? coins() : std::nullopt; coin && *coin > 0) return false;
    int c = OrderAbove(kSeenKey, wheelView.page.get());
    if (c == 0) return false;
    auto* guide = Open<QzGuideView_NewWheel>(SceneCommonType::QzGuideView_NewWheel, c + 1);
    if (!guide) return false;
    guide->wheelView = wheelView;
    guide->SetHost(wheelView.page.get());
    return true;
}

void QzGuideView_NewWheel::Start() {
    HideHand();
    StartCoroutine(AdvanceLater());
}

engine::Task QzGuideView_NewWheel::AdvanceLater() {
    co_await engine::Seconds(kHandDelaySeconds);
    OnNextGuideClick();
}

void QzGuideView_NewWheel::OnNextGuideClick() {
    if (isBreakClick) return;
    if (guideIndex >= 1) {
        Finish(kSeenKey);
        return;
    }
    auto* play = wheelView.playBtn.get();
    if (!play) {
        engine::Log::Info("[QzGuideView_NewWheel] no play button to point at");
        CloseView();
        return;
    }
    // Until the button's callback clears this, page taps return at the top and cannot skip the
    // forced tap.
    isBreakClick = true;
    SetStepText(kStepKey);
    SetTextBoxAt({0, 230});
    PointHandAt(play->gameObject(), 1);
    // Both fields change before the call: with the flag still set it would return at once, and
    // with index 0 it would arm the button again.
    ShowButton(play, [this] {
        HideHand();
        isBreakClick = false;
        guideIndex = 1;
        OnNextGuideClick();
    });
    RefreshLayoutRebuilder();
}

void QzGuideView_NewWheel::RegisterTemplate() { RegisterTemplateOnce<QzGuideView_NewWheel>(); }

void QzGuideView_NewWheel::BuildTemplate(engine::GameObject& root) {
    BuildGuidePage<QzGuideView_NewWheel>(root, SceneCommonType::QzGuideView_NewWheel, true, engine::Vector2{0, 230});
}

}  // namespace Zorvik::Marlo::QzSDK
