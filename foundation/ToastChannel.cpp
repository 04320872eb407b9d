/*
 * Shows message toasts and free-floating objects by taking pooled copies, tweening them and
 * scheduling their later stages through ToastManager's services. A message toast passes through
 * Take, a rise step, a fade step and a release step, and it stays in shown_ from its start until
 * Release or Clear removes it. The fade and release steps test their reference first, because the
 * object can be destroyed while they wait. Pooled objects come back in whatever state they were
 * left, so Take and the ShowToast methods set position, scale and alpha anew.
 */
#include "foundation/ToastChannel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ToastManager.h"

using engine::tween::Ease;

namespace {
// Relies on the template's shape: the background is the root's first child. Gives null when that
// child or its Image is missing, and callers then skip the background.
engine::ui::Image* BackgroundOf(engine::GameObject* toast) {
    return toast && toast->childCount() > 0 ? toast->GetChild(0)->GetComponent<engine::ui::Image>() : nullptr;
}
engine::ui::Text* TextOf(engine::GameObject* toast) {
    if (!toast || toast->childCount() == 0) return nullptr;
    engine::GameObject* bg = toast->GetChild(0);
    return bg->childCount() > 0 ? bg->GetChild(0)->GetComponent<engine::ui::Text>() : nullptr;
}
float HeightOf(engine::GameObject* toast) {
    auto* rect = toast ? toast->rectTransform() : nullptr;
    return rect ? rect->rect().height : 0;
}
// The instance number keeps the steps of toasts shown at the same time apart, so stopping one
// toast's step leaves the others running.
std::string StepName(const char* prefix, engine::GameObject* toast) {
    return prefix + std::to_string(toast->GetInstanceID());
}
}  // namespace

ToastChannel::ToastChannel(std::string name, std::string templatePath, engine::Transform* parent)
    : name_(std::move(name)), template_(std::move(templatePath)), parent_(parent) {}

engine::GameObject* ToastChannel::Take() {
    engine::GameObject* toast = ToastManager::services().spawn(template_);
    if (!toast) return nullptr;
    // Copies of one template can be shared by channels with different parents, so the parent is
    // checked on every take.
    if (parent_ && toast->parent() != parent_->gameObject()) toast->SetParent(parent_->gameObject(), false);
    // A pooled toast may still carry the tweens of its last showing.
    engine::tween::DOKill(toast->transform());
    if (auto* bg = BackgroundOf(toast)) engine::tween::DOKill(bg);
    if (auto* text = TextOf(toast)) engine::tween::DOKill(text);
    toast->SetActive(true);
    toast->transform()->SetLocalScale({1, 1, 1});
    toast->transform()->SetLocalPosition({0, 0, 0});
    // The index grows with each take, which places a newer toast after the older ones among its
    // siblings.
    toast->transform()->SetSiblingIndex(siblingIndex++);
    return toast;
}

// Also drops entries whose object is already gone, so they no longer count as waiting toasts.
void ToastChannel::Release(engine::GameObject* toast) {
    // The toast that ended leaves, not whichever is oldest: display times differ.
    shown_.erase(std::remove_if(shown_.begin(), shown_.end(),
                                [toast](const engine::Ref<engine::GameObject>& t) { return !t || t.get() == toast; }),
                 shown_.end());
    ToastManager::services().despawn(toast);
}

ToastChannel* ToastChannel::ShowToast(const std::string& msg, float time) {
    // Counted before this toast joins shown_, so it does not lengthen its own display. With time 2
    // and five toasts showing, min(5, 3) * 0.3 adds 0.9, giving 2.9 seconds before the fade
    // starts.
    int waiting = static_cast<int>(shown_.size());
    float display = time + static_cast<float>(std::min(waiting, kMaxWaitingCounted)) * kExtraPerWaiting;
    engine::GameObject* toast = Take();
    if (!toast) return this;
    auto* bg = BackgroundOf(toast);
    auto* text = TextOf(toast);
    if (text) text->SetText(msg);

    // On the still channel the new toast stays at the zero position set by Take; the rise step
    // below still lifts the older ones.
    if (name_ != ToastManager::kStillChannelName)
        engine::tween::DOLocalMoveY(toast->transform(), kRiseTarget, moveTime).SetEase(Ease::OutCubic);
    if (bg) {
        bg->SetAlpha(0);
        engine::tween::DOFade(bg, kBackgroundAlpha, kFadeIn).SetEase(Ease::OutCubic);
    }
    if (text) {
        text->SetAlpha(0);
        engine::tween::DOFade(text, 1, kFadeIn).SetEase(Ease::OutCubic);
    }
    shown_.push_back(engine::Ref<engine::GameObject>(toast));

    const auto& svc = ToastManager::services();
    engine::Ref<engine::GameObject> self(toast);
    // Starts 0.1 seconds before the new toast's rise ends and lasts 0.1 seconds, so both movements
    // finish together. An older toast resting at y 100 with height 190 moves to 290.
    svc.schedule(StepName(kRiseStep, toast), moveTime - 0.1f, [this, self] {
        // Older toasts make room above this one, each by its own height.
        for (auto& older : shown_) {
            // The deque runs oldest first, so this toast and the newer ones after it are left
            // where they are.
            if (older == self) break;
            if (!older) continue;
            float y = older->transform()->localPosition().y;
            engine::tween::DOLocalMoveY(older->transform(), y + HeightOf(older.get()), 0.1f).SetEase(Ease::OutCubic);
        }
    });
    std::string releaseStep = StepName(kReleaseStep, toast);
    svc.schedule(StepName(kFadeStep, toast), display, [this, self, releaseStep] {
        if (!self) return;
        if (auto* b = BackgroundOf(self.get())) engine::tween::DOFade(b, 0, kFadeOut).SetEase(Ease::OutCubic);
        if (auto* t = TextOf(self.get())) engine::tween::DOFade(t, 0, kFadeOut).SetEase(Ease::OutCubic);
        // Scheduled only when the fade begins, so the object returns to the pool kFadeOut seconds
        // later, once the fade has had its time.
        ToastManager::services().schedule(releaseStep, kFadeOut, [this, self] {
            if (self) Release(self.get());
        });
    });
    return this;
}

// Works in two stages: up to offsetY over tsUp, then on to one and a half times offsetY in half
// that time while the text fades. With offsetY 80 and tsUp 1 it reaches 80 after 1 second and 120
// after 1.5. The object is not entered in shown_, so it neither extends other display times nor is
// touched by Clear.
ToastChannel* ToastChannel::ShowToast(engine::Vector3 localPos, bool moveUp, float tsUp, float offsetY) {
    engine::GameObject* item = Take();
    if (!item) return this;
    item->transform()->SetLocalPosition(localPos);
    auto* text = item->GetComponent<engine::ui::Text>();
    if (moveUp) engine::tween::DOLocalMoveY(item->transform(), offsetY, tsUp).SetEase(Ease::OutCubic);
    if (text) {
        text->SetAlpha(0);
        engine::tween::DOFade(text, 1, tsUp).SetEase(Ease::OutCubic);
    }
    engine::Ref<engine::GameObject> self(item);
    ToastManager::services().scheduleUnnamed(tsUp, [self, moveUp, tsUp, offsetY] {
        if (!self) return;
        auto* t = self->GetComponent<engine::ui::Text>();
        if (t) engine::tween::DOFade(t, 0, tsUp / 2).SetEase(Ease::OutCubic);
        if (moveUp) {
            engine::tween::DOLocalMoveY(self->transform(), offsetY * 1.5f, tsUp / 2)
                .SetEase(Ease::OutCubic)
                .OnComplete([self] {
                    if (self) ToastManager::services().despawn(self.get());
                });
        } else {
            ToastManager::services().despawn(self.get());
        }
    });
    return this;
}

void ToastChannel::Clear() {
    const auto& svc = ToastManager::services();
    while (!shown_.empty()) {
        engine::Ref<engine::GameObject> toast = shown_.front();
        shown_.pop_front();
        if (!toast) continue;
        // All three steps are stopped before the object goes back; one left pending could fade or
        // release it during its next showing.
        svc.stopSchedule(StepName(kRiseStep, toast.get()));
        svc.stopSchedule(StepName(kFadeStep, toast.get()));
        svc.stopSchedule(StepName(kReleaseStep, toast.get()));
        svc.despawn(toast.get());
    }
}
