/*
 * Points a hand at any given button, in one of two modes. ShowView opens the page and hands over
 * button and mode, Start picks the matching cover layer, and after a short delay PointAtButton
 * shows the hand. In forced mode the button is lifted and its tap ends the guide; otherwise a tap
 * on the clear layer does.
 */
#include "sdk/rewards/guides/QzGuideView_ButtonClick.h"

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/rewards/guides/GuideLayout.h"

namespace Zorvik::Marlo::QzSDK {

QzGuideView_ButtonClick* QzGuideView_ButtonClick::ShowView(engine::ui::Button* guideButton, bool isForce) {
    if (!guideButton) return nullptr;
    int c = SortingOrderAbove(guideButton->gameObject());
    if (c == 0) return nullptr;
    RegisterTemplate();
    // With the button's canvas at 10 the page opens at 11; a forced button is then lifted to 12
    // and the hand to 13.
    auto* go = SDKUIManager::Instance().ShowView(SceneCommonType::GuideView_ButtonClick, nullptr, c + 1);
    auto* page = go ? go->GetComponent<QzGuideView_ButtonClick>() : nullptr;
    if (!page) return nullptr;
    page->guideButton = guideButton;
    page->isForce = isForce;
    page->SetHost(guideButton->gameObject());
    return page;
}

// Start, not Awake: ShowView sets the button and the mode after the page object exists.
void QzGuideView_ButtonClick::Start() {
    // Exactly one of the two covers is active: the dim mask when forced, the clear dismiss layer
    // when not.
    if (auto* mask = LockMask.get()) mask->SetActive(isForce);
    if (auto* dismiss = gameObject()->FindChild(kDismissName)) dismiss->SetActive(!isForce);
    if (auto* hand = guideHand.get()) hand->SetActive(false);
    StartCoroutine(WaitToDo([this] { PointAtButton(); }, kHandDelaySeconds));
}

void QzGuideView_ButtonClick::PointAtButton() {
    // Read after the delay, since the button may be gone by now. The host check in Update then
    // ends the guide.
    auto* button = guideButton.get();
    if (auto* hand = guideHand.get()) {
        ShowObject(hand, 1);
        if (button) hand->transform()->SetPosition(button->transform()->position());
    }
    // Unforced, the button stays beneath the clear layer: the first tap only ends the guide, and
    // the button needs another.
    if (!isForce || !button) return;
    ShowButton(button, [this] {
        // The hand is hidden separately because a locked page stays open after the tap.
        if (auto* hand = guideHand.get()) hand->SetActive(false);
        if (!isLockView) Destroy();
    });
}

// The action is taken by value so that the coroutine owns it across the wait.
engine::Task QzGuideView_ButtonClick::WaitToDo(std::function<void()> action, float time) {
    co_await engine::Seconds(time);
    if (action) action();
}

void QzGuideView_ButtonClick::OnNextGuideClick() {
    if (!isLockView) Destroy();
}

void QzGuideView_ButtonClick::CloseView() {
    if (!isLockView) Destroy();
}

void QzGuideView_ButtonClick::RegisterTemplate() { RegisterTemplateOnce<QzGuideView_ButtonClick>(); }

void QzGuideView_ButtonClick::BuildTemplate(engine::GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzGuideView_ButtonClick>();
    page->sceneType = SceneCommonType::GuideView_ButtonClick;
    // Forced mode dims and blocks all but the lifted button. Otherwise a clear layer takes the
    // first tap anywhere and ends the guide, so the hand never stays over a page for good.
    auto* dismiss = QzViewLayout::Cover(&root, kDismissName, engine::Color(0, 0, 0, 0), true);
    dismiss->gameObject()->AddComponent<engine::ui::Button>()->onClick().AddListener(
        [page] { page->OnNextGuideClick(); });
    // Both covers are built into the template because the mode is not known until ShowView sets
    // it.
    page->LockMask = QzViewLayout::Cover(&root, "LockMask", QzViewLayout::kDim, true)->gameObject();
    engine::GameObject* hand = GuideLayout::Hand(&root, "GuideHand");
    page->guideHand = hand;
}

}  // namespace Zorvik::Marlo::QzSDK
