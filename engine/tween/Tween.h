#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine::tween {

namespace detail {
class TweenCore;
}

// A shared handle to a running tween or sequence. Copies name the same tween; a default or
// dead handle is safe to use (every call does nothing). Setters return the handle so they
// chain: `DOMove(t, {1, 2}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(fn);`
//
// Defaults: ease OutQuad for tweens (Linear for sequences), one loop, auto-kill on completion,
// scaled time, plays at once (it first moves in the tween phase of the frame it was made in,
// or the next frame when made from a tween callback). Start values are read when the tween
// starts (after its delay), so a tween made now picks up whatever moves its target before.
//
// Timing settings (SetDelay, SetLoops, SetRelative, From) count only before the tween first
// plays; ease, callbacks, id, target and update settings can change any time. A tween nested
// in a sequence is driven by it: its own Play/Pause/Goto/Kill do nothing.
//
// A tween with a target (every shortcut sets one; SetTarget for DOTween::To) dies silently when
// the target is destroyed: no OnComplete, no OnKill, no other callback, and the target is left
// where the tween last put it.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // ---- state ----
    // Alive (not killed; a completed tween with auto-kill off stays active).
    bool IsActive() const;
    bool IsPlaying() const;  // active, not paused, not complete
    bool IsComplete() const;
    bool IsInitialized() const;  // start values captured
    bool IsNested() const;
    // Seconds played, loops included unless asked otherwise (the delay is never counted).
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all of them (infinity for endless loops).
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    float ElapsedDelay() const;
    int Loops() const;
    int CompletedLoops() const;
    // Path tweens: the length of the path (-1 before the tween starts; see ForceInit) and a
    // point at a fraction of that length.
    float PathLength() const;
    Vector3 PathGetPoint(float percentage) const;

    // ---- control ----
    void Kill(bool complete = false);
    // Jumps to the end; OnComplete runs and the tween is killed (auto-kill). Endless loops
    // can't complete. Inner sequence callbacks run only withCallbacks.
    void Complete(bool withCallbacks = false);
    void Pause();
    void Play();
    void TogglePause();
    // Back to the start (paused), keeping the captured start values.
    void Rewind(bool includeDelay = true);
    void Restart(bool includeDelay = true);
    // Jumps to `seconds` (loops included, skipping any delay). Pauses unless andPlay. Reaching
    // the end completes the tween (OnComplete, auto-kill).
    void Goto(float seconds, bool andPlay = false);
    // Captures the start values now instead of when the tween first plays.
    void ForceInit();

    // ---- settings ----
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshootOrAmplitude);
    Tween& SetEase(Ease ease, float amplitude, float period);
    // A custom curve: normalised time (0..1) to eased fraction (0 at the start, 1 at the end).
    Tween& SetEase(std::function<float(float)> curve);
    // Anything with `float Evaluate(float) const` (an AnimationCurve); copied.
    template <typename Curve, typename = decltype(std::declval<const Curve&>().Evaluate(0.0f))>
    Tween& SetEase(const Curve& curve) {
        return SetEase(std::function<float(float)>([curve](float t) { return curve.Evaluate(t); }));
    }
    Tween& SetDelay(float seconds);
    // loops: -1 forever (a nested tween plays endless loops once); 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: unscaled time (keeps moving while Time::timeScale is 0).
    Tween& SetUpdate(bool isIndependentUpdate);
    Tween& SetUpdate(UpdateType type, bool isIndependentUpdate = false);
    // The end value is added to the start value.
    Tween& SetRelative(bool isRelative = true);
    Tween& SetAutoKill(bool autoKill = true);
    Tween& SetId(int id);
    Tween& SetId(std::string id);
    // Links the tween's life to an object (and lets DOTween::Kill(target) find it).
    Tween& SetTarget(Object* target);
    // Value tweens only: the target jumps to the end value now and tweens back to where it
    // is (relative: to the current value plus the end value).
    Tween& From(bool isRelative = false);
    // Value tweens of that type: a new end value for the next play (with snapStartValue, the
    // target's value now as the start), so a tween kept with auto-kill off is played again by
    // Restart instead of a new tween being made. Other tweens are left as they are.
    Tween& ChangeEndValue(float value, bool snapStartValue = false);
    Tween& ChangeEndValue(Vector2 value, bool snapStartValue = false);
    Tween& ChangeEndValue(Vector3 value, bool snapStartValue = false);
    Tween& ChangeEndValue(Color value, bool snapStartValue = false);

    // ---- callbacks (one of each; setting again replaces) ----
    Tween& OnStart(std::function<void()> fn);          // first play, after the delay
    Tween& OnUpdate(std::function<void()> fn);         // every step that moved it
    Tween& OnStepComplete(std::function<void()> fn);   // each loop's end
    Tween& OnComplete(std::function<void()> fn);       // the end of the last loop
    Tween& OnKill(std::function<void()> fn);           // killed (or auto-killed)

    // For coroutines: `co_await tween.WaitForCompletion();` resumes once the tween completed
    // or died.
    engine::detail::WaitAwaiter WaitForCompletion() const;
    engine::detail::WaitAwaiter WaitForKill() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween& o) const { return core_ == o.core_; }
    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

protected:
    detail::TweenCore* Editable() const;

    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine::tween
