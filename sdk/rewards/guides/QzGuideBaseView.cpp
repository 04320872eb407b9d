/*
 * Lifts objects of a host page over a guide's dim by giving them canvases with a higher sorting
 * order, and undoes that when a step ends. ShowButton also swaps the button's click event for a
 * one-time handler that later puts the former event back. Update watches the host and removes the
 * guide once the host is gone or hidden.
 */
#include "sdk/rewards/guides/QzGuideBaseView.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Zorvik::Marlo::QzSDK {

void QzGuideBaseView::AddCanvasComponent(engine::GameObject* go, int canvasLayer) {
    if (!go) return;
    auto* canvas = AddMissingComponent<engine::ui::Canvas>(go);
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(canvasLayer + 1);
}

void QzGuideBaseView::AddRaycaster(engine::GameObject* go) { AddMissingComponent<engine::ui::GraphicRaycaster>(go); }

void QzGuideBaseView::RemoveCanvasComponent(engine::GameObject* go) {
    if (!go) return;
    if (auto* raycaster = go->GetComponent<engine::ui::GraphicRaycaster>()) {
        // Disabled before it is destroyed, so it stops taking taps here, whenever the destruction
        // itself takes effect.
        raycaster->SetEnabled(false);
        engine::Destroy(raycaster);
    }
    if (auto* canvas = go->GetComponent<engine::ui::Canvas>()) {
        canvas->SetEnabled(false);
        engine::Destroy(canvas);
    }
}

int QzGuideBaseView::SortingOrderAbove(const engine::GameObject* go) {
    auto* canvas = go ? go->GetComponentInParent<engine::ui::Canvas>() : nullptr;
    // 0 can mean no canvas or a canvas at order 0; callers can't tell the two apart.
    return canvas ? canvas->sortingOrder() : 0;
}

void QzGuideBaseView::StartHandPulse(engine::Transform* hand) {
    if (!hand) return;
    // Shrinks to 0.75 in 0.8 seconds and grows back in the same time, without end.
    engine::tween::DOScale(hand, kHandScale, kHandPulseSeconds)
        .SetLoops(-1, engine::tween::LoopType::Yoyo)
        .SetEase(engine::tween::Ease::Linear);
}

int QzGuideBaseView::PageOrder() const {
    auto* canvas = GetComponent<engine::ui::Canvas>();
    return canvas ? canvas->sortingOrder() : 0;
}

void QzGuideBaseView::ShowObject(engine::GameObject* go, int addLayer) {
    if (!go) return;
    go->SetActive(true);
    AddCanvasComponent(go, PageOrder() + addLayer);
}

void QzGuideBaseView::ShowButton(engine::ui::Button* btn, std::function<void()> onClick) {
    if (!btn) return;
    engine::GameObject* go = btn->gameObject();
    AddCanvasComponent(go, PageOrder());
    AddRaycaster(go);
    // SetOnClick hands back the former event, so the button's own handlers are parked here. The
    // shared pointer keeps the listener copyable and lets the event be moved out again later.
    auto kept = std::make_shared<engine::ui::Button::ButtonClickedEvent>(btn->SetOnClick({}));
    engine::Ref<QzGuideBaseView> self(this);
    engine::Ref<engine::ui::Button> button(btn);
    btn->onClick().AddListener([kept, self, button, onClick = std::move(onClick)] {
        // These handlers may close the guide or destroy the button, so both references are tested
        // only afterwards.
        kept->Invoke();
        // The guide may have been closed by other means; its own step then has nothing to act on.
        if (self && onClick) onClick();
        if (!button) return;
        RemoveCanvasComponent(button->gameObject());
        // Must stay the last statement, since it replaces the event that holds this very listener.
        button->SetOnClick(std::move(*kept));
    });
}

void QzGuideBaseView::SetHost(engine::GameObject* host) {
    host_ = host;
    // An empty host_ looks the same whether no host was set or the host was destroyed; this flag
    // tells them apart.
    hasHost_ = host != nullptr;
}

void QzGuideBaseView::Update() {
    if (!hasHost_ || (host_ && host_->activeInHierarchy())) return;
    // Cleared first so that a further Update does not ask for destruction again. This path does
    // not look at isLockView.
    hasHost_ = false;
    Destroy();
}

}  // namespace Zorvik::Marlo::QzSDK
