/*
 * Carries the steps that one-time guides have in common: checking the stored seen flag, opening
 * the page, lifting one host object at a time over the dim, moving hand and text, and recording
 * the end. FillPage sets the references while the template is built, and a subclass then calls the
 * helpers from its steps. A helper whose object is missing leaves that part out.
 */
#include "sdk/rewards/guides/QzFeatureGuideView.h"

#include "sdk/rewards/guides/GuideLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/pages/SDKUIManager.h"

namespace Zorvik::Marlo::QzSDK {

// A key that was never stored reads as 0, so the guide counts as unseen.
bool QzFeatureGuideView::Seen(const char* seenKey) { return engine::Prefs::GetInt(seenKey, 0) == 1; }

int QzFeatureGuideView::OrderAbove(const char* seenKey, const engine::GameObject* host) {
    // Callers must test for 0 before adding to the order, or a seen guide would open at order 1.
    if (Seen(seenKey)) return 0;
    return SortingOrderAbove(host);
}

engine::GameObject* QzFeatureGuideView::OpenPage(SceneCommonType type, int sortingOrder) {
    return SDKUIManager::Instance().ShowView(type, nullptr, sortingOrder);
}

void QzFeatureGuideView::CloseView() {
    if (!isLockView) Destroy();
}

void QzFeatureGuideView::RefreshLayoutRebuilder() {
    if (auto* box = guideTextBg.get()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
}

void QzFeatureGuideView::SetStepText(const std::string& key) {
    if (auto* text = guideText.get()) text->SetText(LanguageManager::Ins().GetTextByKey(key));
}

void QzFeatureGuideView::SetTextBoxAt(engine::Vector2 position) {
    if (auto* box = guideTextBg.get()) box->SetAnchoredPosition(position);
}

void QzFeatureGuideView::Lift(engine::GameObject* go) {
    // Only one lifted object is remembered: call Unlift before lifting another, or the earlier one
    // keeps its canvas above the dim.
    showItem = go;
    ShowObject(go, 1);
}

// Only the canvas and raycaster go. The object stays active if Lift switched it on, and showItem
// still refers to it.
void QzFeatureGuideView::Unlift() { RemoveCanvasComponent(showItem.get()); }

void QzFeatureGuideView::PointHandAt(engine::GameObject* target, int layer) {
    auto* hand = guideHand.get();
    if (!hand) return;
    ShowObject(hand, layer);
    if (target) hand->transform()->SetPosition(target->transform()->position());
    // The pulse runs on the picture, so the hand node keeps its scale and position.
    if (hand->childCount() > 0) StartHandPulse(hand->GetChild(0)->transform());
}

void QzFeatureGuideView::HideHand() {
    if (auto* hand = guideHand.get()) hand->SetActive(false);
}

void QzFeatureGuideView::Finish(const char* seenKey) {
    // Stored before closing, so a guide whose page is locked and stays open still counts as seen.
    engine::Prefs::SetInt(seenKey, 1);
    CloseView();
}

void QzFeatureGuideView::BindAdvance(engine::ui::Button* advance, QzFeatureGuideView* page) {
    // The listener holds a plain pointer, which relies on the button and the page component
    // belonging to the same root.
    if (advance) advance->onClick().AddListener([page] { page->OnNextGuideClick(); });
}

engine::ui::Button* QzFeatureGuideView::PageOf(engine::GameObject& root, bool advances) {
    return GuideLayout::Page(root, advances);
}

void QzFeatureGuideView::FillPage(engine::GameObject& root, SceneCommonType type, engine::ui::Button* advance,
                                  std::optional<engine::Vector2> textAt) {
    sceneType = type;
    if (advance) BindAdvance(advance, this);
    if (textAt) {
        auto box = GuideLayout::StepText(&root, *textAt);
        guideTextBg = box.box->rectTransform();
        guideText = box.text;
    }
    guideHand = GuideLayout::Hand(&root, "GuideHand");
}

}  // namespace Zorvik::Marlo::QzSDK
