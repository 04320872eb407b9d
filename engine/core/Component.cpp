/*
 * Carries out what a component asks for on its own behalf: switching itself on and off, running
 * coroutines and making delayed calls. Coroutines and invokes are handed to a World together with
 * the component as their owner, so they can later be found and stopped by owner. SetEnabled shares
 * enableCalled_ with GameObject's activation walk, and the flag keeps OnEnable and OnDisable
 * paired whichever of the two makes the change.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() { World::NoteStructureChange(); }

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
RectTransform* Component::rectTransform() const { return gameObject_ ? gameObject_->rectTransform() : nullptr; }
const std::string& Component::name() const {
    // The result is a reference, so a component without an object needs a string that outlives the
    // call.
    static const std::string none;
    return gameObject_ ? gameObject_->name : none;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on || destroying_) return;
    enabled_ = on;
    // On an inactive object just the flag changes; GameObject::Activate reads it later and calls
    // OnEnable then.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    Ref<Component> alive(this);
    World::NoteStructureChange();
    if (on && !enableCalled_) {
        // Set before the callback, so a SetEnabled(false) inside OnEnable finds it and runs the
        // matching OnDisable.
        enableCalled_ = true;
        OnEnable();
        // OnEnable may have destroyed this component, so alive is tested before a member is read.
        if (alive && !started_ && gameObject_->world()) gameObject_->world()->QueueStart(this);
    } else if (!on && enableCalled_) {
        enableCalled_ = false;
        if (auto* w = gameObject_->world()) w->StopCoroutinesOf(this);
        OnDisable();
    }
}

Coroutine Component::StartCoroutine(Task task) {
    World* world = gameObject_ ? gameObject_->world() : nullptr;
    if (!world || !isActiveAndEnabled() || destroying_) {
        Log::Warning("StartCoroutine: '{}' is inactive; the coroutine was not started", name());
        return {};
    }
    return world->StartCoroutine(this, std::move(task));
}

void Component::StopCoroutine(const Coroutine& coroutine) {
    if (!coroutine || !gameObject_ || !gameObject_->world()) return;
    // A handle to another component's coroutine is ignored.
    if (coroutine.record()->owner.get() != this) return;
    gameObject_->world()->StopCoroutine(coroutine.record());
}

void Component::StopAllCoroutines() {
    if (gameObject_ && gameObject_->world()) gameObject_->world()->StopCoroutinesOf(this);
}

void Component::Invoke(std::function<void()> fn, float delaySeconds) { Invoke(std::string(), std::move(fn), delaySeconds); }

void Component::Invoke(std::string name, std::function<void()> fn, float delaySeconds) {
    InvokeRepeating(std::move(name), std::move(fn), delaySeconds, -1);
}

void Component::InvokeRepeating(std::string name, std::function<void()> fn, float delaySeconds, float repeatSeconds) {
    World* world = gameObject_ ? gameObject_->world() : World::CurrentOrNull();
    if (!world || destroying_ || !fn) return;
    detail::InvokeRecord r;
    r.owner = this;
    r.name = std::move(name);
    r.fn = std::move(fn);
    // A negative delay counts as 0: at time 10, a delay of -2 is due at 10, not 8.
    r.due = Time::time() + std::max(0.0f, delaySeconds);
    r.repeat = repeatSeconds;
    world->AddInvoke(std::move(r));
}

void Component::CancelInvoke() {
    if (World* w = World::CurrentOrNull()) w->CancelInvokes(this, {}, true);
}
void Component::CancelInvoke(std::string_view name) {
    if (World* w = World::CurrentOrNull()) w->CancelInvokes(this, name, false);
}
bool Component::IsInvoking(std::string_view name) const {
    World* w = World::CurrentOrNull();
    return w && w->IsInvoking(this, name);
}

bool Component::ReceiveMessage(std::string_view, const std::string&) { return false; }

}  // namespace engine
