/*
 * Runs toasts on one registered page: Show opens the page if needed and passes the text to PopUp,
 * which sets the target and starts a fade, and Update steps the phase from In through Stay and Out
 * back to Idle. Awake registers the page, so Show looks the instance up again after opening it.
 * `running` stays true from PopUp until the fade-out ends or the page is disabled, and decides
 * whether the next text starts afresh or continues from the box's present place.
 */
#include "sdk/core/pages/QzToastView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/pages/SDKUIManager.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

engine::Ref<QzToastView>& Registered() {
    static engine::Ref<QzToastView> instance;
    return instance;
}
engine::StaticReset resetToast([] { Registered().reset(); });

// The tween library's default ease (out-quad), kept here so the page needs no tween engine.
float EaseOut(float k) { return 1 - (1 - k) * (1 - k); }

void ShowKey(const char* key, float duration) {
    QzToastView::Show(LanguageManager::Ins().GetTextByKey(key), false, duration);
}

}  // namespace

QzToastView* QzToastView::Instance() { return Registered().get(); }

void QzToastView::Show(const std::string& str, bool flip, float duration) {
    auto& manager = SDKUIManager::Instance();
    // A page object may exist while its page is hidden, so both are tested; a hidden page has to
    // be opened again before it can run a toast.
    if (!Instance() || !manager.IsShow(SceneType::Toast)) manager.ShowView(SceneType::Toast, nullptr);
    QzToastView* view = Instance();
    if (!view || !view->isActiveAndEnabled()) {
        engine::Log::Warning("[QzToastView] no toast page; dropped: {}", str);
        return;
    }
    view->PopUp(str, flip, duration);
}

void QzToastView::ShowLimitTips() { ShowKey(kLimitTipsKey, 2); }
void QzToastView::ShowWithdrawLimit() { ShowKey(kWithdrawLimitKey, 5); }
void QzToastView::ShowWithdrawTotalLimit() { ShowKey(kWithdrawTotalLimitKey, 5); }
void QzToastView::ShowEmailFail() { ShowKey(kEmailFailKey, 2); }
void QzToastView::ShowWithdrawSuccess() { ShowKey(kWithdrawSuccessKey, 5); }
void QzToastView::ShowBindLimit() { ShowKey(kBindLimitKey, 5); }
void QzToastView::ShowWithdrawFailed() { ShowKey(kWithdrawFailedKey, 2); }
void QzToastView::ShowNetworkError() { ShowKey(kNetworkErrorKey, 2); }

void QzToastView::Awake() { Registered() = this; }

void QzToastView::OnEnable() {
    // Taken once, while the box still stands at its template height. A later reading could catch
    // it in the middle of a fade and shift the resting place of each toast after it.
    if (yPos == kUnread) yPos = CurrentHeight();
}

void QzToastView::OnDisable() {
    // A hidden page ends its toast rather than resuming it half-way later.
    phase_ = Phase::Idle;
    running = false;
    // Leaves the box as a finished fade-out does, transparent and 30 units above its target.
    if (toast) Apply(0, target_ + kMove);
}

float QzToastView::CurrentHeight() const {
    auto* box = toast.get();
    return box ? box->anchoredPosition().y : 0;
}

float QzToastView::CurrentAlpha() const {
    auto* group = canvasGroup.get();
    return group ? group->alpha() : 0;
}

void QzToastView::Apply(float alpha, float height) {
    if (auto* group = canvasGroup.get()) group->SetAlpha(alpha);
    if (auto* box = toast.get()) box->SetAnchoredPosition({box->anchoredPosition().x, height});
}

void QzToastView::PopUp(const std::string& str, bool flip, float duration) {
    // Covers a call that comes before OnEnable has read the height; the sentinel must not reach
    // the arithmetic below.
    if (yPos == kUnread) yPos = CurrentHeight();
    if (auto* label = contentText.get()) {
        label->SetText(str);
        // The box follows the new text's height.
        if (auto* go = label->gameObject()->parent()) {
            if (auto* group = go->GetComponent<engine::ui::VerticalLayoutGroup>()) group->SetDirty();
            if (auto* fitter = go->GetComponent<engine::ui::ContentSizeFitter>()) fitter->SetDirty();
        }
    }
    // With the template's -560, a flipped toast rests at 560, as far above the centre as the usual
    // one is below it.
    target_ = flip ? -yPos : yPos;
    // A negative duration counts as 0, which makes the toast start leaving on its first Update.
    duration_ = std::max(0.0f, duration);
    shownFor_ = 0;
    phaseTime_ = 0;
    if (running) {
        // Replaced: back in from wherever the box is, with the full time of the new text.
        fromAlpha_ = CurrentAlpha();
        fromHeight_ = CurrentHeight();
    } else {
        running = true;
        fromAlpha_ = 0;
        fromHeight_ = target_ - kMove;
        // Applied at once, so the box does not show at the spot where the last toast ended. For a
        // target of -560 it starts at -590, fully transparent.
        Apply(fromAlpha_, fromHeight_);
    }
    phase_ = Phase::In;
}

void QzToastView::Update() {
    if (phase_ == Phase::Idle) return;
    float dt = engine::Time::unscaledDeltaTime();
    shownFor_ += dt;
    phaseTime_ += dt;
    // Capped at 1 so that a long frame cannot carry the box past its target. At 0.15 s of the 0.3
    // s fade k is 0.5, eased to 0.75, which puts a box rising from -590 to -560 at -567.5.
    float k = std::min(1.0f, phaseTime_ / kFadeSeconds);
    float e = EaseOut(k);
    switch (phase_) {
        case Phase::In:
            Apply(fromAlpha_ + (1 - fromAlpha_) * e, fromHeight_ + (target_ - fromHeight_) * e);
            if (k >= 1) phase_ = Phase::Stay;
            break;
        case Phase::Stay:
            break;
        case Phase::Out:
            Apply(1 - e, target_ + kMove * e);
            if (k >= 1) {
                phase_ = Phase::Idle;
                running = false;
            }
            // Out must not reach the duration test below: the time is already up, so each frame
            // would set phaseTime_ back to 0 and the fade would never end.
            return;
        case Phase::Idle:
            return;
    }
    // The leave starts `duration` after the latest text, fade-in included.
    if (shownFor_ >= duration_) {
        // Out starts from full alpha at the target, so a toast whose time runs out during its
        // fade-in is put there first.
        if (phase_ == Phase::In) Apply(1, target_);
        phase_ = Phase::Out;
        phaseTime_ = 0;
    }
}

void QzToastView::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        QzViewLayout::PageCanvas(root);
        auto* box = QzViewLayout::Panel(&root, "Toast", {880, 120}, {0, kRestHeight}, QzViewLayout::kToast, 40);
        box->SetRaycastTarget(false);
        auto* boxGo = box->gameObject();
        auto* layout = boxGo->AddComponent<engine::ui::VerticalLayoutGroup>();
        // The side padding leaves 880 - 112 = 768 units, the label's width; 34 + 52 + 34 gives the
        // 120 height of a one-line box.
        layout->padding = {56, 56, 34, 34};
        layout->childAlignment = engine::ui::TextAnchor::MiddleCenter;
        layout->childControlWidth = true;
        layout->childControlHeight = true;
        layout->childForceExpandWidth = true;
        layout->childForceExpandHeight = false;
        auto* fitter = boxGo->AddComponent<engine::ui::ContentSizeFitter>();
        // Only the height follows the text, so a long message wraps and makes the box taller,
        // never wider.
        fitter->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
        auto* group = boxGo->AddComponent<engine::ui::CanvasGroup>();
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
        group->SetInteractable(false);
        auto* text = QzViewLayout::Label(boxGo, "Content", "", 40, QzViewLayout::kText, {768, 52});
        text->SetLineSpacing(1.1f);
        auto* view = root.AddComponent<QzToastView>();
        view->sceneType = SceneType::Toast;
        view->toast = boxGo->rectTransform();
        view->contentText = text;
        view->canvasGroup = group;
    });
}

}  // namespace Zorvik::Marlo::QzSDK
