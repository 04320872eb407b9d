#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace engine::tween {

namespace detail {
class SequenceCore;
}

// A handle to a sequence (made by DOTween::Sequence()): a timeline of tweens, intervals and
// callbacks that plays as one tween, with its own ease (Linear unless set), loops (Restart or
// Yoyo; Incremental plays as Restart), delay and callbacks.
//
// Building: Append puts a tween after everything so far, Join runs it alongside the last one
// added, Insert places it at a time; a nested tween's own delay shifts it further along, and
// its endless loops become one loop. Building stops when the sequence starts playing.
// Callbacks placed on the timeline fire when playing passes them, in either direction (the
// return leg of a yoyo too), but not on jumps (Goto, Complete without callbacks).
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atPosition, const Tween& tween);
    // Puts the tween first and moves everything else later by its length.
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& PrependCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

    // The Tween setters, returning the sequence so building can carry on after them.
    Sequence& SetEase(Ease ease) { Tween::SetEase(ease); return *this; }
    Sequence& SetEase(Ease ease, float overshoot) { Tween::SetEase(ease, overshoot); return *this; }
    Sequence& SetEase(Ease ease, float amplitude, float period) { Tween::SetEase(ease, amplitude, period); return *this; }
    Sequence& SetEase(std::function<float(float)> curve) { Tween::SetEase(std::move(curve)); return *this; }
    template <typename Curve, typename = decltype(std::declval<const Curve&>().Evaluate(0.0f))>
    Sequence& SetEase(const Curve& curve) { Tween::SetEase(curve); return *this; }
    Sequence& SetDelay(float seconds) { Tween::SetDelay(seconds); return *this; }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { Tween::SetLoops(loops, type); return *this; }
    Sequence& SetUpdate(bool isIndependentUpdate) { Tween::SetUpdate(isIndependentUpdate); return *this; }
    Sequence& SetUpdate(UpdateType type, bool isIndependentUpdate = false) { Tween::SetUpdate(type, isIndependentUpdate); return *this; }
    Sequence& SetAutoKill(bool autoKill = true) { Tween::SetAutoKill(autoKill); return *this; }
    Sequence& SetId(int id) { Tween::SetId(id); return *this; }
    Sequence& SetId(std::string id) { Tween::SetId(std::move(id)); return *this; }
    Sequence& SetTarget(Object* target) { Tween::SetTarget(target); return *this; }
    Sequence& OnStart(std::function<void()> fn) { Tween::OnStart(std::move(fn)); return *this; }
    Sequence& OnUpdate(std::function<void()> fn) { Tween::OnUpdate(std::move(fn)); return *this; }
    Sequence& OnStepComplete(std::function<void()> fn) { Tween::OnStepComplete(std::move(fn)); return *this; }
    Sequence& OnComplete(std::function<void()> fn) { Tween::OnComplete(std::move(fn)); return *this; }
    Sequence& OnKill(std::function<void()> fn) { Tween::OnKill(std::move(fn)); return *this; }

private:
    detail::SequenceCore* sequence() const;
};

}  // namespace engine::tween
