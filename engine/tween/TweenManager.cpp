/*
 * Steps root tweens from two frame hooks and keeps them alive through shared pointers. Update
 * walks tweens_ while Add puts newcomers in added_; Purge then merges the two and drops what died
 * or was nested. Nothing is erased from tweens_ while updating_ is set, so the index in Update
 * stays valid across callbacks.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

TweenManager::TweenManager() : world_(&World::Current()) {
    normalHook_ = world_->AddFrameHook(World::Phase::Tweens, [this] {
        Update(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime());
    });
    lateHook_ = world_->AddFrameHook(World::Phase::EndOfFrame, [this] {
        Update(UpdateType::Late, Time::deltaTime(), Time::unscaledDeltaTime());
    });
}

TweenManager::~TweenManager() {
    // The hooks capture this, so they must be gone before the members are.
    world_->RemoveFrameHook(normalHook_);
    world_->RemoveFrameHook(lateHook_);
    // Copies: a dying tween must not touch the lists being torn down.
    auto all = std::move(tweens_);
    all.insert(all.end(), added_.begin(), added_.end());
    added_.clear();
    for (auto& t : all) t->KillSilently();
}

TweenManager& TweenManager::Current() { return World::Current().Service<TweenManager>(); }

void TweenManager::Add(const std::shared_ptr<detail::TweenCore>& tween) {
    // The defaults overwrite what the tween carried, so individual settings must be made after
    // Add. Sequences keep their own ease.
    if (!tween->isSequence()) tween->ease = defaultEase;
    tween->autoKill = defaultAutoKill;
    (updating_ ? added_ : tweens_).push_back(tween);
}

void TweenManager::Update(UpdateType type, float deltaTime, float unscaledDeltaTime) {
    // The refused pass isn't queued, so its delta time is dropped.
    if (updating_) return;  // a callback asking for a manual pass during a pass
    ++updating_;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        auto t = tweens_[i];  // a callback may drop every other reference
        if (!t->active() || t->parent() || t->updateType != type) continue;
        t->Advance(t->unscaled ? unscaledDeltaTime : deltaTime);
    }
    --updating_;
    Purge();
}

void TweenManager::Purge() {
    // A nested tween is dropped as well, so its sequence has to hold its own reference.
    std::erase_if(tweens_, [](const auto& t) { return !t->active() || t->parent(); });
    for (auto& t : added_)
        if (t->active() && !t->parent()) tweens_.push_back(t);
    added_.clear();
}

int TweenManager::ForEach(const std::function<bool(const detail::TweenCore&)>& match,
                          const std::function<void(const std::shared_ptr<detail::TweenCore>&)>& act) {
    // The matches first: `act` may kill, complete or create tweens.
    std::vector<std::shared_ptr<detail::TweenCore>> picked;
    // `match` runs while the lists are being walked, so it must not create tweens: outside a pass,
    // Add would grow tweens_ in the middle of the loop.
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (t->active() && !t->parent() && match(*t)) picked.push_back(t);
    for (auto& t : picked)
        if (t->active() && !t->parent()) act(t);
    if (!updating_) Purge();
    return static_cast<int>(picked.size());
}

// A tween still in its delay counts as playing; a paused one doesn't.
int TweenManager::PlayingCount() const {
    int n = 0;
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (t->active() && !t->parent() && t->playing() && !t->complete()) ++n;
    return n;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (t->active() && !t->parent()) ++n;
    return n;
}

}  // namespace engine::tween
