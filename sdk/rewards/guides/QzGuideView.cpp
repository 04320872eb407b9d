/*
 * Opens a page that dims everything and leaves one button usable, with a pulsing hand on it.
 * ShowView creates the page, then the caller passes the button to ShowButton, which lifts it, ties
 * the guide to it and closes the guide after its tap.
 */
#include "sdk/rewards/guides/QzGuideView.h"

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/rewards/guides/GuideLayout.h"

namespace Zorvik::Marlo::QzSDK {

QzGuideView* QzGuideView::ShowView(int sortingOrder) {
    RegisterTemplate();
    auto* go = SDKUIManager::Instance().ShowView(SceneCommonType::GuideView, nullptr, sortingOrder);
    return go ? go->GetComponent<QzGuideView>() : nullptr;
}

void QzGuideView::ShowButton(engine::ui::Button* btn) {
    if (!btn) return;
    int order = PageOrder();
    // The button itself is the host, so hiding or destroying it ends the guide too.
    SetHost(btn->gameObject());
    StartCoroutine(ShowHand(btn->transform()->position(), order));
    QzGuideBaseView::ShowButton(btn, [this] { CloseView(); });
}

engine::Task QzGuideView::ShowHand(engine::Vector3 position, int canvasLayer) {
    // The position and order were read before this wait; a button that moves during the frame is
    // not followed.
    co_await engine::EndOfFrame();
    if (auto* t = target.get()) t->SetPosition(position);
    if (auto* h = hand.get()) {
        StartHandPulse(h);
        // One layer above the button: with the page at 10 the button gets 11 and the hand 12.
        AddCanvasComponent(h->gameObject(), canvasLayer + 1);
    }
}

void QzGuideView::CloseView() {
    if (!isLockView) Destroy();
}

void QzGuideView::RegisterTemplate() {
    if (engine::Resources::HasTemplate(kTemplatePath)) return;
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) { BuildTemplate(root); });
}

void QzGuideView::BuildTemplate(engine::GameObject& root) {
    // No tap-to-advance: a tap on the dim does nothing, and only the lifted button goes on.
    GuideLayout::Page(root, false);
    auto* page = root.AddComponent<QzGuideView>();
    page->sceneType = SceneCommonType::GuideView;
    engine::GameObject* target = GuideLayout::Hand(&root, "Target");
    page->target = target->transform();
    // The outer node is moved to the button, while its picture is what pulses and gets the canvas.
    page->hand = target->GetChild(0)->transform();
}

}  // namespace Zorvik::Marlo::QzSDK
