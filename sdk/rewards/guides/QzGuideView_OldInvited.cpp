/*
 * Walks two buttons of the invitation page, filling each step's text with a value read at that
 * moment. OnNextGuideClick runs Step with guideIndex unless a forced tap is pending. Step 0 waits
 * for the invite button, whose callback moves on to step 1; step 1 lifts the friend button and
 * waits for an ordinary tap. The tap after that reaches Finish.
 */
#include "sdk/rewards/guides/QzGuideView_OldInvited.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/rewards/guides/GuideHooks.h"
#include "sdk/rewards/guides/GuideLayout.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

std::optional<GuideHooks::OldInvitedData> CommonData() {
    // An unset hook and a hook without data both give nullopt, so Step needs one test for the two.
    const auto& read = GuideHooks::Get().oldInvitedData;
    return read ? read() : std::nullopt;
}

// Without login info the symbol is empty and the amount stands alone.
std::string CurrencySymbol() { return FrameConst::loginInfo ? FrameConst::loginInfo->accountDto.symbol : std::string(); }

}  // namespace

QzGuideView_OldInvited* QzGuideView_OldInvited::ShowView(const OldInvitedHost& rebateView) {
    int c = OrderAbove(kSeenKey, rebateView.page.get());
    if (c == 0) return nullptr;
    auto* guide = Open<QzGuideView_OldInvited>(SceneCommonType::QzGuideView_OldInvited, c + 1);
    if (guide) {
        guide->rebateView = rebateView;
        guide->SetHost(rebateView.page.get());
    }
    return guide;
}

void QzGuideView_OldInvited::Start() {
    // The base is named because this class's two-argument SetStepText hides the base's
    // one-argument form.
    QzFeatureGuideView::SetStepText(kStepKeys[0]);
    HideHand();
    StartCoroutine(AdvanceLater());
}

engine::Task QzGuideView_OldInvited::AdvanceLater() {
    co_await engine::Seconds(kHandDelaySeconds);
    OnNextGuideClick();
}

void QzGuideView_OldInvited::OnNextGuideClick() {
    if (isBreakClick) return;
    Step(guideIndex);
}

void QzGuideView_OldInvited::SetStepText(const char* key, const std::string& value) {
    std::string text = LanguageManager::Ins().GetTextByKey(key);
    const std::string highlighted = kHighlightPrefix + value + kHighlightSuffix;
    // Only the first {0} is replaced, 3 being its length: "Watch {0} ads" with the value 5 becomes
    // "Watch [5] ads". A text without the mark is shown unchanged.
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, highlighted);
    if (auto* t = guideText.get()) t->SetText(text);
}

void QzGuideView_OldInvited::Step(int index) {
    // Takes back the lift of step 1 when the next tap brings index 2, before the guide ends.
    Unlift();
    if (index >= 2) {
        Finish(kSeenKey);
        RefreshLayoutRebuilder();
        ++guideIndex;
        return;
    }
    // The model's reply or the host's buttons missing: nothing to walk, and the guide comes
    // again next time.
    auto data = CommonData();
    auto* button = (index == 0 ? rebateView.InvitedBtn : rebateView.FriendBtn).get();
    // Checked afresh in both steps, so data or a button lost after step 0 also closes the guide,
    // without marking it seen.
    if (!data || !button) {
        engine::Log::Info("[QzGuideView_OldInvited] no invitation data or button to point at");
        CloseView();
        return;
    }
    if (index == 0) {
        isBreakClick = true;
        SetStepText(kStepKeys[1], CurrencySymbol() + DoubleExtensions::ToCurrencyString(data->singleInviteAmount, true));
        SetTextBoxAt({0, 230});
        PointHandAt(button->gameObject(), 1);
        // The callback sets the index to 1 itself, and step 1 then counts it to 2. Counting here
        // as well would skip the friend button.
        ShowButton(button, [this] {
            HideHand();
            isBreakClick = false;
            guideIndex = 1;
            OnNextGuideClick();
        });
        return;  // neither the rebuild nor the count: the forced tap goes on
    }
    SetStepText(kStepKeys[2], std::to_string(data->needAdNum));
    PointHandAt(button->gameObject(), 2);
    SetTextBoxAt({0, -230});
    Lift(button->gameObject());
    RefreshLayoutRebuilder();
    ++guideIndex;
}

void QzGuideView_OldInvited::RegisterTemplate() { RegisterTemplateOnce<QzGuideView_OldInvited>(); }

void QzGuideView_OldInvited::BuildTemplate(engine::GameObject& root) {
    BuildGuidePage<QzGuideView_OldInvited>(root,
        SceneCommonType::QzGuideView_OldInvited, true, engine::Vector2{0, 230});
}

}  // namespace Zorvik::Marlo::QzSDK
