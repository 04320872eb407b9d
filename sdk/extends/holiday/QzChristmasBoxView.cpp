/*
 * Runs the reward box page: the box grows in, a tap plays a squash animation, then the reward view
 * is asked to pay and its callback closes the page. isLockView is held from the tap to the end of
 * the animation and blocks both a second tap and closing. Callbacks that run later hold a Ref to
 * the page and check it, since the page may be gone by then.
 */
#include "sdk/extends/holiday/QzChristmasBoxView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteFactory.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/rewards/claims/QzRewardView.h"
#include "sdk/rewards/minigames/MiniGameArt.h"

namespace Zorvik::Marlo::QzSDKExtends {

using engine::Color;
using engine::GameObject;
using engine::render::SpriteFactory;

// Refuses when the entrance is off or the box is already up, and tells the caller through OnFail.
// The caller may be null, as it is when the tree page opens the box after a shake.
void QzChristmasBoxModel::Show(Listener caller) {
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::ChristmasReward) || ViewIsShow(ExtendsSceneType::ChristmasReward)) {
        if (caller) caller->OnFail(kBlank);
        return;
    }
    listener = std::move(caller);
    sceneType = ExtendsSceneType::ChristmasReward;
    ShowView();
}

void QzChristmasBoxView::Start() {
    if (auto* b = boxBtn.get()) b->onClick().AddListener([this] { OpenBox(); });
    if (auto* b = noThanksBtn.get()) {
        b->onClick().AddListener([this] { CloseView(true); });
        // Zero size hides the button until the box tween below completes and schedules its growth.
        b->transform()->SetLocalScale({0, 0, 1});
    }
    // The template's dimming is cleared for the entry and set back to 0.6 in one step once the box
    // has grown.
    if (auto* m = mask.get()) m->SetColor({0, 0, 0, 0});
    if (auto* box = boxAni.get()) {
        box->transform()->SetLocalScale({0, 0, 1});
        engine::Ref<QzChristmasBoxView> self(this);
        engine::tween::DOScale(box->transform(), 1.0f, 0.5f).OnComplete([self] {
            auto* page = self.get();
            if (!page) return;
            if (auto* b = page->noThanksBtn.get()) engine::tween::DOScale(b->transform(), 1.0f, 0.2f).SetDelay(3);
            if (auto* m = page->mask.get()) m->SetColor({0, 0, 0, 0.6f});
        });
    }
    // With no pictures the template's stays.
    if (auto* img = image.get(); img && !Sprites.empty()) {
        img->SetSprite(Sprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Sprites.size())))]);
        img->SetNativeSize();
    }
    SDKExtendsReport::Report(SDKExtendsReportEvent::tree_reward_pageshow);
}

// The lock is taken before the animation starts, so a second tap neither restarts the sequence nor
// reports another click.
void QzChristmasBoxView::OpenBox() {
    if (isLockView) return;
    isLockView = true;
    PlayScaleAni();
    SDKExtendsReport::Report(SDKExtendsReportEvent::tree_reward_click);
}

void QzChristmasBoxView::PlayScaleAni() {
    auto* box = boxBtn.get();
    if (!box) return;
    engine::Ref<QzChristmasBoxView> self(this);
    auto* t = box->transform();
    // The steps take 0.2, 0.3 and 0.3 s, so the reward view is asked 0.8 s after the tap.
    engine::tween::DOTween::Sequence()
        .Append(engine::tween::DOScale(t, 1.05f, 0.2f))
        .Append(engine::tween::DOScale(t, 0.7f, 0.3f))
        .Append(engine::tween::DOScale(t, 1.2f, 0.3f))
        .OnComplete([self] {
            auto* page = self.get();
            if (!page) return;
            QzSDK::QzRewardView::ShowChristmasReward([self] {
                if (auto* p = self.get()) p->CloseView(false);
            });
            if (auto* b = page->boxBtn.get()) engine::tween::DOKill(b->transform());
            // Without this release CloseView would keep returning early, and neither the reward
            // callback nor the no-thanks button could close the page.
            page->isLockView = false;
        });
}

// The no-thanks button passes true and a cancel is reported; the reward callback passes false and
// none is. The button's tween is killed before Destroy so that it doesn't go on scaling a
// transform that is being removed.
void QzChristmasBoxView::CloseView(bool isClickQuit) {
    if (isLockView) return;
    if (auto* b = boxBtn.get()) engine::tween::DOKill(b->transform());
    Destroy();
    if (isClickQuit) ReportEvent_buttomClickCancel();
}

void QzChristmasBoxView::BuildTemplate(GameObject& root) {
    using QzSDK::QzViewLayout;
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzChristmasBoxView>();
    page->sceneType = ExtendsSceneType::ChristmasReward;
    page->mask = QzViewLayout::Cover(&root, "Mask", {0, 0, 0, 0.6f}, true);
    GameObject* holder = QzViewLayout::Node(&root, "BoxAni", {520, 520}, {0, 80});
    // The entry tween scales this holder and the tap tween scales the box inside it, so the two
    // don't write the same scale.
    page->boxAni = holder;
    GameObject* boxGo = QzViewLayout::Node(holder, "Box", {520, 520});
    auto* img = boxGo->AddComponent<engine::ui::Image>();
    img->SetSprite(SpriteFactory::RoundedRect(128, 128, 24));
    img->SetColor(Color::FromRGB(0xD32F2F));
    page->image = img;
    auto* ribbon = QzViewLayout::Node(boxGo, "Ribbon", {90, 520})->AddComponent<engine::ui::Image>();
    ribbon->SetColor(QzViewLayout::kAccent);
    // Ribbon and band lie over the box, so they must let taps through to its button.
    ribbon->SetRaycastTarget(false);
    auto* band = QzViewLayout::Node(boxGo, "Band", {520, 90})->AddComponent<engine::ui::Image>();
    band->SetColor(QzViewLayout::kAccent);
    band->SetRaycastTarget(false);
    page->boxBtn = boxGo->AddComponent<engine::ui::Button>();
    QzViewLayout::Label(&root, "Title", "Open your gift", 72, QzViewLayout::kAccent, {900, 120}, {0, 520});
    GameObject* noThanks = QzViewLayout::Node(&root, "NoThanks", {420, 100}, {0, -420});
    QzViewLayout::Label(noThanks, "Label", "No, thanks", 48, QzViewLayout::kText, {420, 100}, {0, 0});
    auto* hit = noThanks->AddComponent<engine::ui::Image>();
    // A fully transparent picture gives the text-only button its hit area.
    hit->SetColor({0, 0, 0, 0});
    page->noThanksBtn = noThanks->AddComponent<engine::ui::Button>();
}

}  // namespace Zorvik::Marlo::QzSDKExtends
