/*
 * Runs the pop-up box page from tap to exit and builds the template it is made from. BuildTemplate
 * creates the nodes and fills the page's references, which Start then wires to OpenBox and
 * CloseView. OpenBox sets isLockView and starts PlayOpen, whose completion opens the reward,
 * unlocks the page and closes it. CloseView does nothing while the lock is set, so the unlock has
 * to come first.
 */
#include "sdk/rewards/boxes/QzPopupBoxView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageText.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/rewards/ads/AdModel.h"
#include "sdk/rewards/boxes/BoxGate.h"
#include "sdk/rewards/boxes/BoxSound.h"
#include "sdk/rewards/boxes/BoxesLayout.h"
#include "sdk/rewards/boxes/PopupBoxModel.h"

namespace Zorvik::Marlo::QzSDK {

void QzPopupBoxView::Start() {
    if (auto* b = boxBtn.get()) b->onClick().AddListener([this] { OpenBox(); });
    if (auto* b = boxTextBtn.get()) b->onClick().AddListener([this] { OpenBox(); });
    if (auto* b = noThanksBtn.get()) b->onClick().AddListener([this] { CloseView(true); });
}

// The sound plays on each tap, even a locked one. The click is reported before the limit check, so
// taps refused for the limit are counted too, and such a tap leaves the page unlocked and
// closable.
void QzPopupBoxView::OpenBox() {
    BoxSound::PlayEnsure();
    if (isLockView) return;
    auto& model = PopupBoxModel::Instance();
    model.ReportEvent_spinClick();
    if (model.IsUpLimit()) {
        QzToastView::ShowLimitTips();
        return;
    }
    isLockView = true;
    PlayOpen();
}

void QzPopupBoxView::PlayOpen() {
    if (auto* a = boxAni.get()) a->Stop(kIdleClip);
    auto* box = boxBtn ? boxBtn->transform() : nullptr;
    if (!box) return;
    engine::Ref<QzPopupBoxView> self(this);
    // The three scalings run one after another for 0.2 + 0.3 + 0.3 = 0.8 seconds. The sequence is
    // tied to the box's transform, which is what the Kill calls on that transform go by.
    engine::tween::DOTween::Sequence()
        .Append(engine::tween::DOScale(box, 1.05f, 0.2f))
        .Append(engine::tween::DOScale(box, 0.7f, 0.3f))
        .Append(engine::tween::DOScale(box, 1.2f, 0.3f))
        .SetTarget(box)
        .OnComplete([self] {
            // The page may be gone by now; then no reward is opened.
            if (!self) return;
            const auto& model = PopupBoxModel::Instance();
            BoxGate::OpenReward(model, SceneTypeName(model.source));
            if (auto* b = self->boxBtn.get()) engine::tween::DOTween::Kill(b->transform());
            self->isLockView = false;
            self->CloseView(false);
        });
}

// Both ways out mark the box as shown. The cancel report and the possible interstitial follow only
// when the player declined, so an opened box ends without them.
void QzPopupBoxView::CloseView(bool isClickQuit) {
    if (isLockView) return;
    if (auto* b = boxBtn.get()) engine::tween::DOTween::Kill(b->transform());
    Destroy();
    auto& model = PopupBoxModel::Instance();
    model.MarkShown();
    if (!isClickQuit) return;
    ReportEvent_buttomClickCancel();
    if (model.IsShowInterstitialAd())
        AdModel::Play(std::string(SceneTypeName(SceneType::PopupBox)), AdType::Interstitial, BannerType::size_smart);
}

void QzPopupBoxView::RegisterTemplate() {
    if (engine::Resources::HasTemplate(kTemplatePath)) return;
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) { BuildTemplate(root); });
}

void QzPopupBoxView::BuildTemplate(engine::GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzPopupBoxView>();
    page->sceneType = SceneType::PopupBox;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    auto box = BoxesLayout::GiftBox(&root, "Box", 420, {0, 160});
    page->boxBtn = box.button;
    page->openBox = BoxesLayout::OpenBox(&root, "OpenBox", 420, {0, 160})->transform();
    // Starts hidden, at the same size and place as the closed box.
    page->openBox->gameObject()->SetActive(false);
    page->boxAni = BoxSound::IdleShake(box.root, kIdleClip);

    auto* open = QzViewLayout::Panel(&root, "BoxTextBtn", {600, 140}, {0, -200}, QzViewLayout::kAccent, 70);
    page->boxTextBtn = open->gameObject()->AddComponent<engine::ui::Button>();
    auto* openLabel = QzViewLayout::Label(open->gameObject(), "Label", "", 54, QzViewLayout::kPanel, {560, 120});
    openLabel->SetFontStyle(engine::ui::FontStyle::Bold);
    openLabel->gameObject()->AddComponent<LanguageText>()->LanguageKey = kOpenKey;
    auto* no = QzViewLayout::Label(&root, "NoThanksBtn", "", 42, QzViewLayout::kTextSoft, {500, 90}, {0, -360});
    // The text itself is the tap area, so it must take raycasts for its button to work.
    no->SetRaycastTarget(true);
    no->gameObject()->AddComponent<LanguageText>()->LanguageKey = kNoThanksKey;
    page->noThanksBtn = no->gameObject()->AddComponent<engine::ui::Button>();
}

}  // namespace Zorvik::Marlo::QzSDK
