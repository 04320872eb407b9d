/*
 * Shows three gifts and leads the chosen one to the reward page. A tap passes through GiftItem to
 * Pick, which locks the page and starts the move; the opening and the reward request follow
 * through delayed callbacks. The same lock makes CloseView do nothing, so "No, thanks" cannot
 * interrupt an opening gift. The callbacks hold references they check first, because the page may
 * be gone by then.
 */
#include "sdk/rewards/boxes/QzOfflineBoxView.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ButtonCustom.h"
#include "foundation/LanguageText.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/rewards/ads/AdModel.h"
#include "sdk/rewards/boxes/BoxGate.h"
#include "sdk/rewards/boxes/BoxSound.h"
#include "sdk/rewards/boxes/BoxesLayout.h"
#include "sdk/rewards/boxes/GiftItem.h"
#include "sdk/rewards/boxes/OfflineBoxModel.h"

namespace Zorvik::Marlo::QzSDK {

void GiftItem::Start() {
    // The callback is looked up at tap time, so Init may run before or after this.
    if (auto* b = close.get()) b->onClick().AddListener([this] { OpenGift(); });
}

void QzOfflineBoxView::Start() {
    if (auto* b = noThankBtn.get()) {
        b->onClick().AddListener([this] { CloseView(true); });
        // Invisible at first, the button starts growing after 1.5 s and reaches full size at 2 s.
        b->transform()->SetLocalScale({0, 0, 0});
        engine::tween::DOScale(b->transform(), 1.0f, 0.5f).SetDelay(1.5f);
    }
    for (int i = 0; i < kGifts; ++i)
        if (auto* gift = items[i].get()) gift->Init(i, [this](int32_t index) { Pick(index); });
}

void QzOfflineBoxView::Pick(int32_t index) {
    if (isLockView) return;
    auto& model = OfflineBoxModel::Instance();
    // Reported before the cap check, so a pick refused at the cap is counted too.
    model.ReportEvent_spinClick();
    // Leaves the page unlocked, so the player can still close it.
    if (model.IsUpLimit()) {
        QzToastView::ShowLimitTips();
        return;
    }
    // Valid indexes are 0 to 2; a slot without a gift is ignored before the lock is taken, which
    // would otherwise never be released.
    if (index < 0 || index >= kGifts || !items[index]) return;
    isLockView = true;
    PlayMove(*items[index]);
}

void QzOfflineBoxView::PlayMove(GiftItem& gift) {
    for (auto& item : items)
        if (auto* other = item.get()) other->gameObject()->SetActive(other == &gift);
    // The idle shake and the background panel stop here, leaving just the box to travel to the
    // open position.
    if (auto* a = gift.idle.get()) a->Stop();
    if (auto* b = gift.bg.get()) b->SetEnabled(false);
    engine::Ref<QzOfflineBoxView> self(this);
    engine::Ref<GiftItem> chosen(&gift);
    // One second of movement and one second showing the open box put the reward request about 2 s
    // after the tap.
    engine::tween::DOLocalMove(gift.transform(), openAwardPos, 1.0f).OnComplete([self, chosen] {
        if (!self || !chosen) return;
        if (auto* open = chosen->open.get()) open->gameObject()->SetActive(true);
        if (auto* close = chosen->close.get()) close->gameObject()->SetActive(false);
        self->Invoke([self] {
            if (self) self->OpenSettle();
        }, 1.0f);
    });
}

void QzOfflineBoxView::OpenSettle() {
    BoxGate::OpenReward(OfflineBoxModel::Instance(), SceneTypeName(SceneType::OfflineBox));
    // Must come before CloseView, which returns without closing while the lock is held.
    isLockView = false;
    CloseView(false);
}

void QzOfflineBoxView::CloseView(bool isClickQuit) {
    if (isLockView) return;
    Destroy();
    // After a gift the page closes without a cancel report or an interstitial; both belong to "No,
    // thanks".
    if (!isClickQuit) return;
    ReportEvent_buttomClickCancel();
    if (OfflineBoxModel::Instance().IsShowInterstitialAd())
        AdModel::Play(std::string(SceneTypeName(SceneType::OfflineBox)), AdType::Interstitial, BannerType::size_smart);
}

void QzOfflineBoxView::RegisterTemplate() {
    if (engine::Resources::HasTemplate(kTemplatePath)) return;
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) { BuildTemplate(root); });
}

void QzOfflineBoxView::BuildTemplate(engine::GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzOfflineBoxView>();
    page->sceneType = SceneType::OfflineBox;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kBackdrop, true);
    // The gifts, the title and "No, thanks" on one opaque card, clear of the screen below.
    QzViewLayout::Panel(&root, "Card", {1040, 1180}, {0, 90}, QzViewLayout::kPanelSolid, 64)->SetRaycastTarget(false);
    auto* title = QzViewLayout::Label(&root, "Title", "", 64, QzViewLayout::kAccent, {960, 120}, {0, 520});
    title->SetFontStyle(engine::ui::FontStyle::Bold);
    title->gameObject()->AddComponent<LanguageText>()->LanguageKey = kTitleKey;
    // The slots stand at x = -320, 0 and 320; being 300 wide, they leave gaps of 20. Their y of 51
    // matches openAwardPos, so a side gift slides level to the middle and the middle one stays in
    // place.
    for (int i = 0; i < kGifts; ++i) {
        engine::GameObject* slot =
            QzViewLayout::Node(&root, fmt::format("Gift{}", i), {300, 360}, {static_cast<float>((i - 1) * 320), 51});
        auto* gift = slot->AddComponent<GiftItem>();
        gift->bg = QzViewLayout::Panel(slot, "Bg", {290, 340}, {}, QzViewLayout::kPanel, 40);
        gift->bg->SetRaycastTarget(false);
        auto box = BoxesLayout::GiftBox(slot, "Close", 220, {0, 0});
        gift->close = box.button;
        gift->idle = BoxSound::IdleShake(box.root, kIdleClip);
        engine::GameObject* open = BoxesLayout::OpenBox(slot, "Open", 220, {0, 20});
        // Hidden until PlayMove swaps it with the closed box.
        open->SetActive(false);
        gift->open = open->transform();
        page->items[i] = gift;
    }
    auto* no = QzViewLayout::Label(&root, "NoThankBtn", "", 42, QzViewLayout::kTextSoft, {500, 90}, {0, -360});
    // The label itself is the tap area of this button.
    no->SetRaycastTarget(true);
    no->gameObject()->AddComponent<LanguageText>()->LanguageKey = kNoThanksKey;
    page->noThankBtn = no->gameObject()->AddComponent<ButtonCustom>();
}

}  // namespace Zorvik::Marlo::QzSDK
