/*
 * Finds live tweens by target or id and applies one action to the ones found. A control call
 * builds a Match predicate, passes it with the action to Visit, and returns the count that the
 * current TweenManager reports. New tweens and sequences enter that same manager through Register
 * and Sequence. No state is kept here: the tweens and the defaults belong to whichever manager is
 * current at the time of the call.
 */
#include "engine/tween/DOTween.h"

#include <string>
#include <variant>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

namespace {

using Core = std::shared_ptr<detail::TweenCore>;
using Match = std::function<bool(const detail::TweenCore&)>;

int Visit(const Match& match, const std::function<void(const Core&)>& act) {
    return TweenManager::Current().ForEach(match, act);
}

// A null target matches nothing, so Kill(nullptr) returns 0 and leaves tweens without a target
// running.
Match ByTarget(const Object* target) {
    return [target](const detail::TweenCore& t) { return target && t.hasTarget && t.target.get() == target; };
}

// The id is a variant, and get_if yields null when it holds another type. Integer id 7 therefore
// does not match a tween whose id is the string "7".
Match ById(int id) {
    return [id](const detail::TweenCore& t) {
        auto* v = std::get_if<int>(&t.id);
        return v && *v == id;
    };
}

// The lambda keeps the view, not a copy of the text, so the caller's string must outlive the
// Match. The callers here use it up within the same call.
Match ById(std::string_view id) {
    return [id](const detail::TweenCore& t) {
        auto* v = std::get_if<std::string>(&t.id);
        return v && *v == id;
    };
}

// Counts matches by visiting them with an action that does nothing.
bool Any(const Match& match, bool playing) {
    // With `playing` set, a tween that has completed but is still alive does not count. Capturing
    // by reference is enough because `both` is used only inside this call.
    Match both = [&](const detail::TweenCore& t) { return match(t) && (!playing || (t.playing() && !t.complete())); };
    return Visit(both, [](const Core&) {}) > 0;
}

}  // namespace

// The manager gets its own reference first; only then is `core` moved into the returned handle.
// Moving it earlier would hand the manager a null pointer.
Tween DOTween::Register(std::shared_ptr<detail::TweenCore> core) {
    TweenManager::Current().Add(core);
    return Tween(std::move(core));
}

// Builds a SequenceCore because Sequence::sequence() casts to that type without a check.
tween::Sequence DOTween::Sequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    TweenManager::Current().Add(core);
    return tween::Sequence(core);
}

int DOTween::Kill(const Object* target, bool complete) {
    return Visit(ByTarget(target), [complete](const Core& t) { t->Kill(complete); });
}

int DOTween::Kill(int id, bool complete) {
    return Visit(ById(id), [complete](const Core& t) { t->Kill(complete); });
}

int DOTween::Kill(std::string_view id, bool complete) {
    return Visit(ById(id), [complete](const Core& t) { t->Kill(complete); });
}

int DOTween::KillAll(bool complete) {
    return Visit([](const detail::TweenCore&) { return true; }, [complete](const Core& t) { t->Kill(complete); });
}

int DOTween::Complete(const Object* target, bool withCallbacks) {
    return Visit(ByTarget(target), [withCallbacks](const Core& t) { t->Complete(withCallbacks); });
}

int DOTween::Pause(const Object* target) {
    return Visit(ByTarget(target), [](const Core& t) { t->Pause(); });
}

int DOTween::Play(const Object* target) {
    return Visit(ByTarget(target), [](const Core& t) { t->Play(); });
}

int DOTween::Restart(const Object* target) {
    return Visit(ByTarget(target), [](const Core& t) { t->Restart(true); });
}

bool DOTween::IsTweening(const Object* target, bool alsoCheckIfIsPlaying) {
    return Any(ByTarget(target), alsoCheckIfIsPlaying);
}

bool DOTween::IsTweening(int id, bool alsoCheckIfIsPlaying) { return Any(ById(id), alsoCheckIfIsPlaying); }

bool DOTween::IsTweening(std::string_view id, bool alsoCheckIfIsPlaying) {
    return Any(ById(id), alsoCheckIfIsPlaying);
}

int DOTween::TotalPlayingTweens() { return TweenManager::Current().PlayingCount(); }
int DOTween::TotalActiveTweens() { return TweenManager::Current().ActiveCount(); }

void DOTween::ManualUpdate(float deltaTime, float unscaledDeltaTime) {
    TweenManager::Current().Update(UpdateType::Manual, deltaTime, unscaledDeltaTime);
}

// The default is a field of the current manager, so another manager keeps its own.
void DOTween::SetDefaultEase(Ease ease) { TweenManager::Current().defaultEase = ease; }
Ease DOTween::DefaultEase() { return TweenManager::Current().defaultEase; }
void DOTween::SetDefaultAutoKill(bool autoKill) { TweenManager::Current().defaultAutoKill = autoKill; }

int DOKill(Object* target, bool complete) { return DOTween::Kill(target, complete); }
int DOComplete(Object* target, bool withCallbacks) { return DOTween::Complete(target, withCallbacks); }
int DOPause(Object* target) { return DOTween::Pause(target); }
int DOPlay(Object* target) { return DOTween::Play(target); }
int DORestart(Object* target) { return DOTween::Restart(target); }

}  // namespace engine::tween
