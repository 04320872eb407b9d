#pragma once
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine::tween {

class TweenPath;

namespace detail {

class SequenceCore;

// How much of a jump in time is reported to callbacks.
//  Update: everything (normal stepping).
//  Goto: OnUpdate and OnComplete only (jumps made through the handle, Complete()).
//  Silent: nothing (rewinding).
enum class UpdateMode { Update, Goto, Silent };

// Where a tween stands: the loop it is in and the time inside that loop. The end of a loop
// belongs to that loop (position == duration), so a loop counts as done the moment it ends.
struct Cursor {
    int loop = 0;
    float position = 0;
};

using TweenId = std::variant<std::monostate, int, std::string>;

// The state and time keeping shared by every tween and sequence. The Tween handle, the
// TweenManager and a parent sequence drive it; subclasses only capture their start values
// (Startup) and write the target for a point in time (Apply).
//
// Re-entrancy: any callback may kill, restart, jump or create tweens. Each jump bumps a serial
// number, and a jump that sees the serial move under it (because a callback started another
// one) stops at once, leaving the newer jump in charge. Callbacks and values are released when
// the tween dies, but never while one of its own calls is still on the stack.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore();

    // ---- settings ----
    float duration = 0;  // one loop
    float delay = 0;
    int loops = 1;       // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshootOrAmplitude = kDefaultOvershoot;
    float period = 0;
    std::function<float(float)> customEase;
    UpdateType updateType = UpdateType::Normal;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    Ref<Object> target;
    bool hasTarget = false;  // a target was given: the tween lives only as long as it does
    TweenId id;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // ---- state (read by the handle and the manager) ----
    bool active() const { return active_; }
    bool playing() const { return playing_; }
    bool complete() const { return complete_; }
    bool startupDone() const { return startupDone_; }
    // True once the tween has been stepped or jumped: timing settings are fixed from then on.
    bool locked() const { return locked_; }
    SequenceCore* parent() const { return parent_; }
    bool targetAlive() const { return !hasTarget || static_cast<bool>(target); }
    virtual bool isSequence() const { return false; }
    virtual const TweenPath* path() const { return nullptr; }
    // Value tweens turn into FROM tweens (see Tween::From); others ignore it.
    virtual void From(bool isRelative) { (void)isRelative; }

    // Loops that count (a zero-length tween plays once).
    int EffectiveLoops() const { return duration <= 0 ? 1 : loops; }
    bool Infinite() const { return EffectiveLoops() < 0; }
    // The whole length, loops included (infinity for endless loops), without the delay.
    float FullDuration() const;
    double FullPosition() const { return static_cast<double>(cursor_.loop) * duration + cursor_.position; }
    float Elapsed(bool includeLoops) const;
    int CompletedLoops() const;
    float ElapsedDelay() const { return elapsedDelay_; }

    // ---- control ----
    // One frame of time (manager stepping of a root tween): delay first, then the tween.
    void Advance(float dt);
    // Jumps to `to` seconds (loops included, delay excluded). True when the tween reached its
    // end by this jump and should die (auto-kill).
    bool GotoFull(double to, UpdateMode mode);
    void Goto(float to, bool andPlay);
    void Pause() { if (active_) playing_ = false; }
    void Play() { if (active_ && !complete_) playing_ = true; }
    void Rewind(bool includeDelay);
    void Restart(bool includeDelay);
    void Complete(bool withCallbacks);
    void ForceInit();
    // Ends the tween: OnKill (and those of nested tweens) run. With `complete` the tween first
    // jumps to its end and OnComplete runs (not for endless loops).
    void Kill(bool complete);
    // Ends the tween without any callback (its target died, or the world is going away).
    void KillSilently();

    // Links this tween into a sequence: it no longer runs on its own.
    void Nest(SequenceCore* parent);

protected:
    TweenCore() = default;

    // Captures start values when the tween first plays. False when the target is gone.
    virtual bool Startup() = 0;
    // Writes the target for a move from `from` to `to` (`to` is the current cursor).
    virtual void Apply(const Cursor& from, const Cursor& to, UpdateMode mode) = 0;
    // Drops getters, setters and children (breaks cycles of handles captured in lambdas).
    virtual void ReleaseValues() {}
    virtual void Rewound() {}
    virtual void EndNested(bool withCallbacks) { (void)withCallbacks; }

    // The eased fraction for a cursor: backwards on the return leg of a yoyo.
    float EasedFraction(const Cursor& c) const;
    bool Backwards(const Cursor& c) const { return loopType == LoopType::Yoyo && c.loop % 2 == 1; }
    // Runs a callback; false when the tween died or another jump began during it.
    bool Call(const std::function<void()>& fn, unsigned serial);
    void MarkStarted() { startupDone_ = true; }
    // Ends a nested tween along with its sequence.
    void EndAsChild(bool withCallbacks);

    Cursor cursor_;

private:
    friend class SequenceCore;
    struct Busy;
    void Release();

    bool active_ = true;
    bool playing_ = true;
    bool complete_ = false;
    bool startupDone_ = false;
    bool started_ = false;  // OnStart ran
    bool locked_ = false;
    bool delayComplete_ = false;
    float elapsedDelay_ = 0;
    unsigned serial_ = 0;
    int busy_ = 0;
    SequenceCore* parent_ = nullptr;
};

}  // namespace detail
}  // namespace engine::tween
