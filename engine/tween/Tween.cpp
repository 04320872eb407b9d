/*
 * Forwards calls on a handle to the shared tween core, after checking whether the core's present
 * state lets them count. An empty handle answers queries with neutral values and ignores the rest.
 * Settings fall into two groups: those that shape timing pass through Editable(), which refuses a
 * dead, locked or nested tween, while ease, callbacks, id, target and update need just a live one.
 * A refused setter still returns the handle, so chains go on without an error.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {

bool Tween::IsActive() const { return core_ && core_->active(); }
bool Tween::IsPlaying() const { return IsActive() && core_->playing() && !core_->complete(); }
// Doesn't ask for an active core, so a handle can still report completion after the tween was
// killed.
bool Tween::IsComplete() const { return core_ && core_->complete(); }
bool Tween::IsInitialized() const { return core_ && core_->startupDone(); }
bool Tween::IsNested() const { return core_ && core_->parent(); }
float Tween::Elapsed(bool includeLoops) const { return core_ ? core_->Elapsed(includeLoops) : 0; }
float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    return includeLoops ? core_->FullDuration() : core_->duration;
}
float Tween::Delay() const { return core_ ? core_->delay : 0; }
float Tween::ElapsedDelay() const { return core_ ? core_->ElapsedDelay() : 0; }
int Tween::Loops() const { return core_ ? core_->loops : 0; }
int Tween::CompletedLoops() const { return core_ ? core_->CompletedLoops() : 0; }

// -1 covers an empty handle, a tween without a path, and a path not yet built because the tween
// hasn't started.
float Tween::PathLength() const {
    const TweenPath* p = core_ ? core_->path() : nullptr;
    return p ? p->length() : -1;
}

Vector3 Tween::PathGetPoint(float percentage) const {
    const TweenPath* p = core_ ? core_->path() : nullptr;
    return p ? p->PointAtPercentage(percentage) : Vector3{};
}

void Tween::Kill(bool complete) { if (core_) core_->Kill(complete); }
void Tween::Complete(bool withCallbacks) { if (core_) core_->Complete(withCallbacks); }
// Pause and Play stop here for a nested tween, whose parent sequence drives it; TogglePause goes
// through them and so does too.
void Tween::Pause() { if (core_ && !core_->parent()) core_->Pause(); }
void Tween::Play() { if (core_ && !core_->parent()) core_->Play(); }
void Tween::TogglePause() { IsPlaying() ? Pause() : Play(); }
void Tween::Rewind(bool includeDelay) { if (core_) core_->Rewind(includeDelay); }
void Tween::Restart(bool includeDelay) { if (core_) core_->Restart(includeDelay); }
void Tween::Goto(float seconds, bool andPlay) { if (core_) core_->Goto(seconds, andPlay); }
void Tween::ForceInit() { if (core_) core_->ForceInit(); }

detail::TweenCore* Tween::Editable() const {
    return core_ && core_->active() && !core_->locked() && !core_->parent() ? core_.get() : nullptr;
}

Tween& Tween::SetEase(Ease ease) { return SetEase(ease, kDefaultOvershoot, 0); }
Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude) { return SetEase(ease, overshootOrAmplitude, 0); }

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    if (IsActive()) {
        core_->ease = ease;
        core_->overshootOrAmplitude = amplitude;
        core_->period = period;
        // Dropped so that a named ease set later replaces an earlier custom curve.
        core_->customEase = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (IsActive()) core_->customEase = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* c = Editable()) c->delay = seconds < 0 ? 0 : seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* c = Editable()) {
        // Any negative count means endless and is stored as -1; 0 becomes 1, and 4 stays 4.
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool isIndependentUpdate) {
    if (IsActive()) core_->unscaled = isIndependentUpdate;
    return *this;
}

Tween& Tween::SetUpdate(UpdateType type, bool isIndependentUpdate) {
    if (IsActive()) {
        core_->updateType = type;
        core_->unscaled = isIndependentUpdate;
    }
    return *this;
}

Tween& Tween::SetRelative(bool isRelative) {
    // Startup reads `relative` to work out end values, as RotationTweener and PathTweener do, so a
    // change after it would come too late. ForceInit therefore closes this setting even before the
    // tween plays.
    if (auto* c = Editable(); c && !c->startupDone()) c->relative = isRelative;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (IsActive() && !core_->parent()) core_->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetId(int id) {
    // Number and text ids share one field, so the later SetId replaces the earlier of either kind.
    if (IsActive()) core_->id = id;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (IsActive()) core_->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (IsActive()) {
        core_->target = target;
        // Recorded apart from the pointer; passing null clears both and unlinks the tween.
        core_->hasTarget = target != nullptr;
    }
    return *this;
}

Tween& Tween::From(bool isRelative) {
    // Unlike Editable(), the test above has no parent check, so a nested tween can still be turned
    // round until it is locked.
    if (core_ && core_->active() && !core_->locked()) core_->From(isRelative);
    return *this;
}

namespace {
template <typename T>
void ChangeEnd(detail::TweenCore* core, T value, bool snapStartValue) {
    if (!core || !core->active()) return;
    // The cast needs the exact value type: a float does nothing to a Vector3 tweener. Rotation,
    // punch, shake and path tweens derive straight from TweenCore, so no type matches them.
    if (auto* tweener = dynamic_cast<detail::Tweener<T>*>(core)) tweener->ChangeEndValue(value, snapStartValue);
}
}  // namespace

Tween& Tween::ChangeEndValue(float value, bool snapStartValue) {
    ChangeEnd(core_.get(), value, snapStartValue);
    return *this;
}
Tween& Tween::ChangeEndValue(Vector2 value, bool snapStartValue) {
    ChangeEnd(core_.get(), value, snapStartValue);
    return *this;
}
Tween& Tween::ChangeEndValue(Vector3 value, bool snapStartValue) {
    ChangeEnd(core_.get(), value, snapStartValue);
    return *this;
}
Tween& Tween::ChangeEndValue(Color value, bool snapStartValue) {
    ChangeEnd(core_.get(), value, snapStartValue);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (IsActive()) core_->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (IsActive()) core_->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (IsActive()) core_->onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (IsActive()) core_->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (IsActive()) core_->onKill = std::move(fn);
    return *this;
}

engine::detail::WaitAwaiter Tween::WaitForCompletion() const {
    // The condition holds its own share of the core, so the wait doesn't depend on this handle
    // living on. An empty handle satisfies it at once.
    auto c = core_;
    return Until([c] { return !c || !c->active() || c->complete(); });
}

engine::detail::WaitAwaiter Tween::WaitForKill() const {
    auto c = core_;
    // Completion alone doesn't end this wait: a tween kept with auto-kill off stays active until
    // it is killed.
    return Until([c] { return !c || !c->active(); });
}

}  // namespace engine::tween
