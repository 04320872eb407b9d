/*
 * Builds the novice-task page and runs its one interaction. A tap on the cover or the box goes
 * through OpenBox, which takes the lock and starts the scale sequence. When that completes, the
 * lock is released, the page closes and the reward page is shown. CloseView obeys the same lock,
 * so the close button does nothing while the box opens.
 */
#include "sdk/extends/tasks/QzNoviceTaskView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteFactory.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/tasks/NoviceTaskModel.h"
#include "sdk/rewards/boxes/BoxSound.h"
#include "sdk/rewards/boxes/BoxesLayout.h"
#include "sdk/rewards/claims/QzNoviceTaskRewardView.h"

namespace Zorvik::Marlo::QzSDKExtends {

using engine::GameObject;
using QzSDK::QzViewLayout;

void QzNoviceTaskView::Start() {
    engine::Ref<QzNoviceTaskView> self(this);
    if (root) root->onClick().AddListener([self] { if (self) self->OpenBox(); });
    // The box itself takes taps over the page's cover: it opens too.
    if (auto* b = boxBtn ? boxBtn->gameObject()->GetComponent<engine::ui::Button>() : nullptr)
        b->onClick().AddListener([self] { if (self) self->OpenBox(); });
    if (close) close->onClick().AddListener([self] { if (self) self->CloseView(true); });
    // Country ID gets its own title sprite and all others the English one. SetNativeSize comes
    // second because it sizes the image from the sprite.
    if (title) {
        bool indonesian = LanguageManager::Ins().GetCountryCode() == ECountryCode::ID;
        title->SetSprite(indonesian ? titleImgId : titleImgEn);
        title->SetNativeSize();
    }
    SDKExtendsReport::Report(SDKExtendsReportEvent::novice_task_page_show);
}

void QzNoviceTaskView::OpenBox() {
    if (isLockView) return;
    isLockView = true;
    QzSDK::BoxSound::PlayEnsure();
    PlayScaleAni();
}

void QzNoviceTaskView::PlayScaleAni() {
    if (auto* a = boxAni.get()) a->Stop(kIdleClip);
    engine::Transform* box = boxBtn.get();
    engine::Transform* opened = openBox.get();
    if (!box || !opened) return;
    engine::Ref<QzNoviceTaskView> self(this);
    using engine::tween::DOScale;
    // The steps run in turn for 2.4 seconds: 1.1 for the closed box to swell, dip, swell and
    // vanish, 0.3 for the open box to grow, and a last step from 1 to 1 that just holds it in
    // view. SetTarget ties the sequence to the box, so Kill(box) can find it.
    engine::tween::DOTween::Sequence()
        .Append(DOScale(box, 1.05f, 0.2f))
        .Append(DOScale(box, 0.7f, 0.3f))
        .Append(DOScale(box, 1.2f, 0.3f))
        .Append(DOScale(box, 0.0f, 0.3f))
        .Append(DOScale(opened, 1.0f, 0.3f))
        .Append(DOScale(opened, 1.0f, 1.0f))
        .SetTarget(box)
        .OnComplete([self] {
            if (!self) return;
            if (auto* b = self->boxBtn.get()) engine::tween::DOTween::Kill(b);
            // The lock must go before CloseView, which would otherwise return early and leave the
            // page open.
            self->isLockView = false;
            self->CloseView(false);
            // Without an envelope in the model the page just closes and no reward page follows.
            const auto& envelope = NoviceTaskModel::Instance().commonData;
            if (envelope) QzSDK::QzNoviceTaskRewardView::Show(*envelope);
        });
}

// The flag tells the player's own close, which is reported as a cancel, from the close after the
// opening, which is not.
void QzNoviceTaskView::CloseView(bool isClickQuit) {
    if (isLockView) return;
    if (auto* b = boxBtn.get()) engine::tween::DOTween::Kill(b);
    Destroy();
    if (isClickQuit) ReportEvent_buttomClickCancel();
}

void QzNoviceTaskView::BuildTemplate(GameObject& rootGo) {
    QzViewLayout::PageCanvas(rootGo);
    auto* page = rootGo.AddComponent<QzNoviceTaskView>();
    page->sceneType = ExtendsSceneType::NoviceTask;
    auto* cover = QzViewLayout::Cover(&rootGo, "Root", QzViewLayout::kDim, true);
    page->root = cover->gameObject()->AddComponent<engine::ui::Button>();
    auto* titleImage = QzViewLayout::Node(&rootGo, "Title", {600, 160}, {0, 520})->AddComponent<engine::ui::Image>();
    // With raycasts off, a tap on the title reaches the cover beneath it and opens the box.
    titleImage->SetRaycastTarget(false);
    page->title = titleImage;
    page->titleImgEn = engine::render::SpriteFactory::MakeIcon(engine::render::SpriteFactory::Icon::Star, 160);
    page->titleImgId = engine::render::SpriteFactory::MakeIcon(engine::render::SpriteFactory::Icon::Heart, 160);
    auto box = QzSDK::BoxesLayout::GiftBox(&rootGo, "Box", 460, {0, 60});
    page->boxBtn = box.root->transform();
    page->boxAni = QzSDK::BoxSound::IdleShake(box.root, kIdleClip);
    GameObject* opened = QzSDK::BoxesLayout::OpenBox(&rootGo, "OpenBox", 460, {0, 60});
    // Scale 0 hides the open box at the same spot as the closed one until the fifth tween brings
    // it to 1.
    opened->transform()->SetLocalScale({0, 0, 1});
    page->openBox = opened->transform();
    auto* closeButton = QzViewLayout::Panel(&rootGo, "CloseButton", {96, 96}, {420, 760}, QzViewLayout::kCardButton, 48);
    page->close = closeButton->gameObject()->AddComponent<engine::ui::Button>();
}

}  // namespace Zorvik::Marlo::QzSDKExtends
