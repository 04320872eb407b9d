/*
 * Turns elapsed or requested time into a loop and a position, has the subclass write that to the
 * target, then runs the callbacks. Advance spends frame time on the delay and hands the rest to
 * GotoFull, which Goto, Rewind and Complete use as well. GotoFull doesn't auto-kill by itself: it
 * returns true and its caller must then call Kill. The kill methods clear active_ and move serial_
 * before OnKill runs, and Release waits until busy_ is back at zero.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <limits>

namespace engine::tween::detail {

// Keeps the tween alive and its values in place for the length of a call into it.
struct TweenCore::Busy {
    explicit Busy(TweenCore& t) : self(t.shared_from_this()) { ++t.busy_; }
    ~Busy() {
        if (--self->busy_ == 0 && !self->active_) self->Release();
    }
    std::shared_ptr<TweenCore> self;
};

TweenCore::~TweenCore() = default;

float TweenCore::FullDuration() const {
    int n = EffectiveLoops();
    if (n < 0) return std::numeric_limits<float>::infinity();
    return duration * static_cast<float>(n);
}

float TweenCore::Elapsed(bool includeLoops) const {
    return includeLoops ? static_cast<float>(FullPosition()) : cursor_.position;
}

int TweenCore::CompletedLoops() const {
    if (!startupDone_) return 0;
    if (duration <= 0) return complete_ ? 1 : 0;
    return cursor_.position >= duration ? cursor_.loop + 1 : cursor_.loop;
}

float TweenCore::EasedFraction(const Cursor& c) const {
    // The fraction is mirrored before easing: with duration 2, position 0.5 in yoyo loop 1 gives
    // 0.25, then 0.75. A zero-length tween counts as fully run.
    float u = duration > 0 ? c.position / duration : 1.0f;
    if (Backwards(c)) u = 1 - u;
    if (customEase) return customEase(u);
    return EvaluateEase(ease, u, overshootOrAmplitude, period);
}

bool TweenCore::Call(const std::function<void()>& fn, unsigned serial) {
    if (fn) fn();
    return active_ && serial == serial_;
}

void TweenCore::Advance(float dt) {
    if (!active_ || !playing_ || complete_ || parent_) return;
    if (!targetAlive()) {
        KillSilently();
        return;
    }
    Busy busy(*this);
    if (!delayComplete_) {
        elapsedDelay_ += dt;
        if (elapsedDelay_ < delay) return;
        // The overshoot goes into the tween so no time is lost: with a delay of 0.5, 0.4 already
        // waited and a dt of 0.3 leave 0.2 to play.
        dt = elapsedDelay_ - delay;
        elapsedDelay_ = delay;
        delayComplete_ = true;
    }
    if (GotoFull(FullPosition() + dt, UpdateMode::Update)) Kill(false);
}

bool TweenCore::GotoFull(double to, UpdateMode mode) {
    if (!active_) return false;
    if (!targetAlive()) {
        KillSilently();
        return false;
    }
    Busy busy(*this);
    locked_ = true;
    if (!startupDone_) {
        // Set before the call, so a getter that jumps this tween doesn't capture a second time.
        startupDone_ = true;
        if (!Startup()) {
            KillSilently();
            return false;
        }
    }
    unsigned serial = ++serial_;
    if (!started_ && mode == UpdateMode::Update) {
        started_ = true;
        if (!Call(onStart, serial)) return false;
    }

    Cursor from = cursor_;
    int completedBefore = CompletedLoops();
    bool wasComplete = complete_;
    int n = EffectiveLoops();
    if (to < 0) to = 0;
    if (duration <= 0) {
        cursor_ = {0, 0};
        complete_ = true;
    } else if (n > 0 && to >= static_cast<double>(duration) * n) {
        cursor_ = {n - 1, duration};
        complete_ = true;
    } else {
        // A time on a loop boundary stays with the loop that ends there: with duration 2, a `to`
        // of 4 gives k 2 and pos 0, which becomes loop 1 at position 2, while 5 gives loop 2 at
        // position 1.
        double k = std::floor(to / duration);
        float pos = static_cast<float>(to - k * duration);
        int loop = static_cast<int>(k);
        if (pos <= 0 && loop > 0) {
            --loop;
            pos = duration;
        }
        cursor_ = {loop, std::min(pos, duration)};
        complete_ = false;
    }
    if (complete_) playing_ = false;

    Apply(from, cursor_, mode);
    if (!active_ || serial != serial_) return false;
    if (mode != UpdateMode::Silent && !Call(onUpdate, serial)) return false;
    // A step across several loops reports each of them: with duration 1, going from 0.5 to 2.5
    // runs OnStepComplete twice. A backward move gives a negative count and runs none.
    if (mode == UpdateMode::Update)
        for (int steps = CompletedLoops() - completedBefore; steps > 0; --steps)
            if (!Call(onStepComplete, serial)) return false;
    // Only the change to complete counts. If OnComplete restarts the tween, the serial moves,
    // false is returned and the auto-kill is skipped.
    if (complete_ && !wasComplete && mode != UpdateMode::Silent && !Call(onComplete, serial)) return false;
    return complete_ && !wasComplete && autoKill && !parent_;
}

void TweenCore::Goto(float to, bool andPlay) {
    if (!active_ || parent_) return;
    Busy busy(*this);
    delayComplete_ = true;
    elapsedDelay_ = delay;
    // GotoFull moves the serial by one itself; any other value afterwards means a callback jumped,
    // rewound or killed the tween, and andPlay must not override that.
    unsigned serial = serial_ + 1;
    bool ended = GotoFull(to, UpdateMode::Goto);
    if (serial_ != serial) return;  // a callback took over
    if (ended) {
        Kill(false);
        return;
    }
    if (active_) playing_ = andPlay && !complete_;
}

void TweenCore::Rewind(bool includeDelay) {
    if (!active_ || parent_) return;
    Busy busy(*this);
    playing_ = false;
    if (includeDelay) {
        elapsedDelay_ = 0;
        delayComplete_ = false;
    }
    if (startupDone_) {
        GotoFull(0, UpdateMode::Silent);
        cursor_ = {0, 0};
    }
    // A zero-length tween comes out of the jump to 0 complete, so the flag is cleared to let it
    // play again.
    complete_ = false;
    ++serial_;
    Rewound();
}

// Without includeDelay the delay state is left alone, so a tween still waiting only waits for the
// remainder.
void TweenCore::Restart(bool includeDelay) {
    if (!active_ || parent_) return;
    Rewind(includeDelay);
    if (active_) playing_ = true;
}

void TweenCore::Complete(bool withCallbacks) {
    if (!active_ || parent_ || complete_ || Infinite()) return;
    Busy busy(*this);
    delayComplete_ = true;
    elapsedDelay_ = delay;
    if (GotoFull(FullDuration(), withCallbacks ? UpdateMode::Update : UpdateMode::Goto)) Kill(false);
}

void TweenCore::ForceInit() {
    if (!active_ || startupDone_) return;
    if (!targetAlive()) {
        KillSilently();
        return;
    }
    Busy busy(*this);
    startupDone_ = true;
    if (!Startup()) KillSilently();
}

void TweenCore::Kill(bool complete) {
    if (!active_ || parent_) return;
    Busy busy(*this);
    if (complete) {
        Complete(false);
        if (!active_) return;  // auto-killed on completion, or killed by OnComplete
    }
    active_ = false;
    playing_ = false;
    ++serial_;
    // The tween is already inactive here, so a Kill made from OnKill returns at once.
    if (onKill) onKill();
    EndNested(true);
}

void TweenCore::KillSilently() {
    if (!active_) return;
    active_ = false;
    playing_ = false;
    ++serial_;
    EndNested(false);
    if (busy_ == 0) Release();
}

void TweenCore::EndAsChild(bool withCallbacks) {
    if (!active_) return;
    active_ = false;
    playing_ = false;
    ++serial_;
    if (withCallbacks && onKill) onKill();
    EndNested(withCallbacks);
    if (busy_ == 0) Release();
}

void TweenCore::Nest(SequenceCore* parent) {
    parent_ = parent;
    autoKill = false;
    if (loops < 0) loops = 1;  // a sequence must know where its children end
    // The delay is wiped, so a caller that needs it must read it before nesting.
    delay = 0;
    elapsedDelay_ = 0;
    delayComplete_ = true;
    playing_ = true;
}

void TweenCore::Release() {
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
    customEase = nullptr;
    ReleaseValues();
}

}  // namespace engine::tween::detail
